// A small catalogue for the list view's tests: every system, genre and
// presence case the filters tell apart, in an order the display sorts.
#pragma once

#include "catalogue/juegos.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <gtest/gtest.h>

struct tipo_entrada {
    const char* nombre;
    int motor, tipo;
    bool scumm, mal;
    int32_t nref1 = 0;
    bool mal1 = false;
};

// Catalogue order; the display order sorts them by name.
inline const tipo_entrada entradas[] = {
    {"Doom", 0, 4, false, false},
    {"Monkey", 0, 1, true, true, 1, false}, // own files missing, a version present
    {"Loom", 1, 1, false, false},
    {"Sam", 1, 1, true, false}, // ScummVM game marked scumm: never listed
    {"Sin genero", 0, 0, false, false},
    {"Carreras", 0, 128, false, true},
    {"Amiga", 4, 2, false, false},
    {"Alt ausente", 0, 1, false, true, 1, true},
    {"NES", 255, 0, false, false},
    {"Pacman", 255, 0, false, true},
    {"Arkanoid", 255, 0, false, false},
};

class Vista : public ::testing::Test {
protected:
    void SetUp() override {
        vaciar_catalogo();
        opciones = tipo_opciones{};
        main_config = tipo_config{};
        for (const tipo_entrada& e : entradas) {
            tipo_final& g = games_final[total_juegos++];
            g.nombre = e.nombre;
            g.motor = static_cast<uint8_t>(e.motor);
            g.tipo = e.tipo;
            g.scumm = e.scumm;
            g.mal = e.mal;
            g.ref[1] = {e.nref1, e.mal1, 0};
        }
        total_msdos = 5;
        total_scumm = 3;
        total_amiga = 1;
        total_qmx = 3;
        ordenar_juegos();
    }
};
