// Stand-in until the download workflow is in: it answers as an unreachable
// server does, so the loader offers no update and a list download fetches
// nothing. Weak, so that the real functions replace it.
#include "download/version_lista.h"

__attribute__((weak)) QString comprobar_version_lista() {
    return QStringLiteral("0");
}

__attribute__((weak)) bool descargar_juego(int, int) {
    return false;
}
