// Which catalogue entries and alternative versions are on disk, and in which
// form. All file access of the catalogue happens here; the list view only
// reads the results.
#pragma once

#include <QString>
#include <cstdint>

// Presence of one version of entry i: dir is the folder and archive name to
// test, v the slot whose start file is looked for (0 = the entry itself).
// The unpacked folder wins over a ZIP archive, a ZIP over a RAR; zip is set
// to 0, 1 or 2 accordingly (0 when nothing is found).
bool comprobar_si_existe(int i, const QString& dir, uint8_t& zip, int v);

// Recomputes mal and zip of entries 0 .. total_juegos - 1 and of their filled
// slots. A QMX machine needs dir_qmx + "roms\" + dir + ".zip", or no dir.
void comprobar_juegos();
