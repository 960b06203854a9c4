// Reading the game list ahead of its load. The list is loaded when the main
// window is first shown, after every window is built; reading and parsing a
// full list takes about as long as building them and needs none of it, so the
// program starts the read first thing, on a thread of its own, and the load
// (pillar_juegos) takes the result.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class TCarpetaLeida;
struct tipo_lectura_lista;

// Starts reading "games.json" of the base folder dir_base (Windows form, with
// its trailing "\") on a thread of its own, then listing the folders the
// availability check reads where a first run puts them (the base folder, its
// archive folder and the QMX ROM folder) and checking the list's games in
// them (tipo_lectura_lista::comprobada_base). The working folder "TEMP"
// that start-up makes is made first. Nothing happens when the file does not
// exist. A read started before and not taken is discarded first.
void anticipar_lista_juegos(const QString& dir_base);

// The read started for the file ruta, once it has ended, when that file has
// not changed since it was read (same size and time of change); nothing
// otherwise, or when no read was started. The result is handed over once.
std::optional<tipo_lectura_lista> recoger_lista_anticipada(const QString& ruta);

// The listing of this folder (Windows form) made ahead, once the thread has
// made it, when it was one of those folders and nothing in it has changed
// since (TCarpetaLeida::vigente); nothing otherwise. Each listing is handed
// over once: a later check reads the folder afresh.
std::unique_ptr<TCarpetaLeida> tomar_carpeta_anticipada(const QString& carpeta);
// Whether the folders the list's games were checked in ahead are as they
// were then (before their listings are taken).
bool comprobacion_anticipada_vigente();
// Forgets the listings made ahead (the disk changed since, by the list's
// clean-up say).
void descartar_carpetas_anticipadas();
