// What the game list loader asks of the download subsystem.
#pragma once

#include <QString>

// The server's game-list version as decimal text; "0" when the server cannot
// be asked.
QString comprobar_version_lista();

// Downloads what is offered: a game (n its catalogue index) or, with n = -1,
// the game list and its preview pictures. kind 0 fetches at once, 1 to 3 ask
// first; true when an accepted game download completed (never for the list).
bool descargar_juego(int n, int kind);
