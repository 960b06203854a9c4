// A player's saved games: what a game wrote into its unpacked folder under
// "TEMP" is kept below "saves\" before that folder goes, and put back over
// each fresh unpacking of the game before its emulator starts.
//
// After an unpacking the folder's files are noted down (name, size, time of
// last change) in a record beside the folder, "TEMP\.huellas\"; before the
// folder goes, what differs from that record is what the game did: a new
// file or one of another size is copied to "saves\<game folder>\" (same
// relative path), one of the same size but another time is compared by its
// CRC-32 with the archive's member, and a file that is gone is written down
// in "saves\<game folder>.borrados" so that it stays gone. Only archived games
// have such a folder; a game kept unpacked writes into its own folder.
//
// Every procedure takes the base folder (dir_base) and the game's folder
// name as the game list gives it, and touches no global: the long ones run
// on the worker (interaccion/trabajo.h) and take its job for the cancel.
#pragma once

#include "platform/procesos.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class tipo_trabajo;

// The folders and files of game folder d below base folder b (Windows form,
// b ending with "\"). Empty when d would leave its folder (the one
// containment rule): such a game has no saves.
QString carpeta_juego_temp(const QString& b, const QString& d);
QString carpeta_partidas(const QString& b, const QString& d);
QString fichero_borrados(const QString& b, const QString& d);

// What a take or a restore could not do: the files (relative, "\"
// separated) that could not be copied or deleted. Empty: all done.
struct tipo_resultado_partidas {
    QStringList fallidos;
    int copiados = 0; // files copied (kept, or put back)
    bool ok() const { return fallidos.isEmpty(); }
};

// Puts the kept saves of game d over its freshly unpacked folder (files the
// game deleted are deleted again), then notes the folder down, with the
// archive it came from. Names that would leave the folder are skipped.
tipo_resultado_partidas devolver_partidas(const QString& b, const QString& d,
                                          const QString& archivo, tipo_trabajo* t = nullptr);

// Whether game d has an unpacked folder that was noted down, so that a take
// has something to compare.
bool hay_carpeta_anotada(const QString& b, const QString& d);

// Keeps what the game changed in its unpacked folder since it was noted
// down. A folder that was never noted down (unpacked by an older program)
// has nothing to compare with and keeps nothing. Until it returns ok(), the
// folder must stay: something the player made could not be kept.
tipo_resultado_partidas guardar_partidas(const QString& b, const QString& d,
                                         tipo_trabajo* t = nullptr);

// Notes that the game's emulator was started as process p, so that a close
// while it runs leaves its folder alone.
void anotar_proceso(const QString& b, const QString& d, const tipo_proceso& p);

// Whether the emulator last started for game d is still running.
bool juego_en_marcha(const QString& b, const QString& d);

// Removes game d's unpacked folder and its record.
void quitar_carpeta_juego(const QString& b, const QString& d);

// The games whose unpacked folders are noted down in "TEMP" (folder names as
// the game list gives them).
QStringList juegos_desempaquetados(const QString& b);

// At the close: every unpacked game whose emulator has ended has its saves
// kept and its folder removed; one still running keeps its folder and its
// record (the next start or launch takes its saves), and so does one whose
// saves could not be kept. The rest of "TEMP" goes. Gives back the games
// whose saves could not be kept.
QStringList recoger_al_cerrar(const QString& b, tipo_trabajo* t = nullptr);

// At the start: the folders left by a close while their game ran, or by a
// program that did not close, have their saves kept and are removed, unless
// their game still runs. Gives back the games whose saves could not be kept.
QStringList recoger_al_arrancar(const QString& b, tipo_trabajo* t = nullptr);

// What the details panel says of a game's saves: the files kept and the
// time of the newest; hay also when the game only deleted files.
struct tipo_resumen_partidas {
    bool hay = false;
    int ficheros = 0;
    QDateTime ultima; // local time; invalid when nothing is kept
};
tipo_resumen_partidas resumen_partidas(const QString& b, const QString& d);

// Deletes the saves of game d (its kept files and its list of deleted ones);
// the next unpacking starts from the archive alone. False when something
// stayed.
bool borrar_partidas(const QString& b, const QString& d);
