// The list view: system, genre and presence filters and the total line.
#include "catalogue/juegos.h"
#include "catalogue/vista.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "vista_prueba.h"

#include <gtest/gtest.h>

namespace {

QStringList nombres(const tipo_lista_juegos& l) {
    QStringList r;
    for (const tipo_fila_juego& f : l.filas) {
        EXPECT_EQ(games_final[f.indice].nombre, f.nombre);
        r << f.nombre;
    }
    return r;
}

struct caso_vista {
    int motor;
    int generos; // bits of the checked genre boxes
    bool solo_presentes;
    QStringList filas;
    const char* total;
};

TEST_F(Vista, SystemGenreAndPresenceFilters) {
    const caso_vista casos[] = {
        // No genre box checked lets every genre through; tipo 0 never passes.
        {0, 0, false, {"Alt ausente", "Carreras", "Doom", "Monkey"}, "TOTAL: 1/5"},
        {0, 255, false, {"Alt ausente", "Carreras", "Doom", "Monkey"}, "TOTAL: 1/5"},
        {0, 1, false, {"Alt ausente", "Monkey"}, "TOTAL: 0/5"},
        {0, 128 | 4, false, {"Carreras", "Doom"}, "TOTAL: 1/5"},
        // Only present: a game whose own files are missing is listed and counted
        // when one of its versions is present.
        {0, 255, true, {"Doom", "Monkey"}, "TOTAL: 2/5"},
        // ScummVM: genres do not filter; MS-DOS games marked scumm join.
        {1, 128, false, {"Loom", "Monkey"}, "TOTAL: 1/3"},
        {255, 0, false, {"Arkanoid", "NES", "Pacman"}, "TOTAL: 2/3"},
        {255, 1, true, {"Arkanoid", "NES"}, "TOTAL: 2/3"},
        {4, 2, false, {"Amiga"}, "TOTAL: 1/1"},
        {2, 255, false, {}, "TOTAL: 0/0"},
        {42, 255, false, {}, "TOTAL: 0/"},
    };
    for (const caso_vista& c : casos) {
        SCOPED_TRACE(std::string(c.total) + " system " + std::to_string(c.motor) + " genres " +
                     std::to_string(c.generos) + (c.solo_presentes ? " present" : ""));
        main_config.motor = c.motor;
        main_config.mostrar_funcionan = c.solo_presentes;
        for (size_t k = 0; k < bits_genero.size(); ++k)
            opciones.generos[k] = (c.generos & bits_genero[k]) != 0;
        const auto lista = calcular_lista_juegos();
        ASSERT_TRUE(lista);
        EXPECT_EQ(nombres(*lista), c.filas);
        EXPECT_EQ(lista->total, c.total);
    }
}

} // namespace
