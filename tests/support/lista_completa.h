// A full game list for the benchmarks: 1552 games (the most a list may hold
// beside the QMX machines), every third with two versions (Spanish, German),
// half of them on disk as folders, ZIP or RAR archives, and some QMX ROMs.
#pragma once

#include <QByteArray>

struct base_temporal;

struct tipo_lista_completa {
    QByteArray datos; // the "games.json" written
    int juegos = 0;   // games of the list (without the QMX machines)
};

// Writes "games.json" and the files on disk into the base folder.
tipo_lista_completa escribir_lista_completa(const base_temporal& base);
