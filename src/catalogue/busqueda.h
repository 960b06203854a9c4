// One search over the whole catalogue, every system and the QMX machines
// included, by name: case and accents do not count, the words may come in
// any order and each typed word need only be the start of a word of the
// name. A game is also found by the name of one of its versions.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The words of a text as the search compares them: lower case, without
// accents, split at anything that is not a letter or a digit. An apostrophe
// joins ("Don't" is "dont"), so that both spellings of a word find it.
std::vector<QString> palabras_busqueda(const QString& texto);

// One name that the search can find: a game's own name (version 0) or the
// name of one of its versions (slot 1 to 4).
struct tipo_nombre_buscable {
    int32_t indice = -1;
    int version = 0;
    std::vector<QString> palabras;
};

// The names of the catalogue that some list can show, built from the store
// once it is loaded and ordered (the names do not change during a run).
struct tipo_indice_busqueda {
    std::vector<tipo_nombre_buscable> nombres;
    // Position of each catalogue index in the display order.
    std::vector<int32_t> posicion;
    int32_t total = 0; // total_juegos when built
};

tipo_indice_busqueda indice_busqueda();

struct tipo_resultado_busqueda {
    int32_t indice = -1;
    int version = 0; // the slot whose name matched, 0 for the game's own name
    int puntos = 0;  // higher first
};

// The games whose name (or a version's) holds every word of the query, each
// game once, best first: the name itself, then whole words and a match at
// the start of the name, then words in the typed order, then the shorter
// name, then the display order. An empty query finds nothing.
std::vector<tipo_resultado_busqueda> buscar_juegos(const tipo_indice_busqueda& indice,
                                                   const QString& consulta);

// Whether a game can appear in any list at all (a game of no genre, or a
// ScummVM game marked as an MS-DOS one, never does).
bool juego_listable(int32_t i);

// The system whose list the search goes to for a game: its own, but for an
// MS-DOS game that ScummVM runs while ScummVM's list, which shows it too, is
// the one chosen.
int sistema_de_juego(int32_t i);

// Why the list of that system, with the filters as they are now, would not
// show the game.
enum class tipo_oculto {
    visible,
    generos,     // none of its genre boxes is checked
    disponibles, // "only available games" is on and none of its versions is on disk
    ambos,
};
tipo_oculto motivo_oculto(int32_t i);

// Whether the game, or one of its versions, is on disk.
bool juego_en_disco(int32_t i);
