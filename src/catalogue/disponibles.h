// Which catalogue entries and alternative versions are on disk, and in which
// form. All file access of the catalogue happens here; the list view only
// reads the results.
#pragma once

#include "catalogue/lista_json.h"

#include <QString>
#include <cstdint>

class TCarpetaLeida;

// Presence of one version of entry i: dir is the folder and archive name to
// test, v the slot whose start file is looked for (0 = the entry itself).
// The unpacked folder wins over a ZIP archive, a ZIP over a RAR; zip is set
// to 0, 1 or 2 accordingly (0 when nothing is found).
bool comprobar_si_existe(int i, const QString& dir, uint8_t& zip, int v);

// Recomputes mal and zip of entries 0 .. total_juegos - 1 and of their filled
// slots. A QMX machine needs dir_qmx + "roms\" + dir + ".zip", or no dir.
void comprobar_juegos();
// The QMX machines alone (the list's games checked already).
void comprobar_maquinas();

// Checks the games of a list not yet in the store in these folders, with
// their listings: what comprobar_juegos gives them once they are in it. It
// touches nothing global, so the list's reading thread may run it.
void comprobar_lista(tipo_lista_leida& lista, const QString& dir_base, const QString& dir_zip,
                     const TCarpetaLeida& base, const TCarpetaLeida& zips);
