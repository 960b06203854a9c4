// The download workflow: what is fetched from the server, where it goes and
// what follows (unpacking, the catalogue re-check). One file at a time:
// log in, download, log out. Every failed step shows one error dialog.
//
// The offer dialog TForm5 is a window; the workflow reaches it only through
// dialogo_descarga_mostrar / dialogo_descarga_cerrar (ui/interaccion.h), and
// the dialog's Accept button calls aceptar_descarga.
#pragma once

#include <QString>
#include <cstdint>
#include <exception>

class TApiClient;

// The one server client, alive from the dialog's creation to its end so a
// token survives from one download to the next.
extern TApiClient* cliente_api;
void crear_cliente_api();
void liberar_cliente_api();

// What is being offered: a catalogue index, or -1 for the game list.
extern int32_t juego_descarga;
// Kind of offer: 0 fetch at once, 1 game missing, 2 extras missing, 3 game
// archive changed.
extern int32_t tipo_descarga;
// True once an accepted download has completed.
extern bool descarga_ok;

// Offers (kinds 1 to 3) or performs (kind 0) a download; returns descarga_ok.
// Any other kind does nothing. The game list (n = -1) never returns true.
bool descargar_juego(int n, int tipo);

// The Accept procedure (TForm5.Button1Click). It throws nothing: an archive
// that cannot be unpacked, or any other failure, is reported to the user.
void aceptar_descarga();

// Logs in, fetches one file to a local path and logs out. A refused file is
// reported only when mostrar_error is true; a failed login, transfer or
// logout always is. A password the server refuses is reported as such and
// asked for again until it is accepted or the prompt is cancelled (which
// ends the fetch quietly). The local path is left as it was unless the whole
// file arrived; a transfer cut by a fault is resumed by the next call for the
// same file. falta, when given, names in the error dialog what the file would
// have brought. desempaquetar_en, when given, is the folder the file will be
// unpacked in: the free-space check counts room for that too, and a file
// that does not fit is reported in the interface language, with nothing
// written.
bool descargar_fichero(const QString& remoto, const QString& local, bool mostrar_error,
                       const QString& falta = QString(),
                       const QString& desempaquetar_en = QString());

// Whether the last descargar_fichero ended because the user stopped its
// transfer (the busy window's Cancel): the workflow then stops without a
// word.
bool descarga_cancelada();

// Fetches the extras of juego_descarga and unpacks them into "extras"; an
// archive that cannot be unpacked is reported.
void descargar_extras();

// The server's game-list version ("0" when it gives none) and the CRC-32 of
// an emulator package (0 when it gives none; trabajo_cancelado when the user
// cancels the query).
QString comprobar_version_lista();
uint32_t comprobar_crc_emu(const QString& emulador);

// The download error dialog, with the support contact, and its text.
void mostrar_mensaje();
QString texto_error_descarga();

// Reports, in the interface language, an archive that could not be unpacked.
void informar_descompresion(const QString& archivo, const std::exception& e);

// Whether a folder name from the catalogue stays below the folder it is
// appended to: not absolute, no drive, no parent-folder component.
bool carpeta_contenida(const QString& nombre);
