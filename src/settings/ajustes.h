// Start-up and shut-down of the program, and the settings file "tarnyx.ini".
#pragma once

#include <QString>
#include <cstdint>

// Sets main_config, the options record and the start-up globals to the state
// of a first run (no settings file) on the given base folder.
void config_por_defecto(const QString& dir_base);

// The settings file, in the program folder.
inline const QString fichero_ajustes = QStringLiteral("tarnyx.ini");

// Reads and writes the settings file of dir_base, in the system's own
// encoding (a file that is not valid in it, carried over from Windows, reads
// as Windows-1252). A write that fails leaves the old file as it was and
// returns false, the system's words in error when given.
void leer_ajustes();
bool escribir_ajustes(QString* error = nullptr);

// Deletes what the game list marks as obsolete (ficheros_clean, dirs_clean),
// refusing any name that would leave the program folder.
void limpieza_ficheros();
// True when a "$"-list name may be used: not empty, relative, no "..".
bool nombre_relativo_seguro(const QString& nombre);

QString cambiar_path(const QString& ruta);
int64_t tamano_fichero(const QString& ruta);

// Set by the game list loader (catalogue).
extern QString ficheros_clean;
extern QString dirs_clean;
