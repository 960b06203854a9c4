// The list view: system, genre and presence filters, the total line, and the
// grid of the main window (a real table widget, offscreen).
#include "catalogue/juegos.h"
#include "catalogue/vista.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "support/guion.h"
#include "ui/lista_juegos.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

void aplicacion() {
    static int argc = 1;
    static char nombre[] = "test_catalogue";
    static char* argv[] = {nombre, nullptr};
    static QApplication app(argc, argv);
}

struct tipo_entrada {
    const char* nombre;
    int motor, tipo;
    bool scumm, mal;
    int32_t nref1 = 0;
    bool mal1 = false;
};

// Catalogue order; the display order sorts them by name.
const tipo_entrada entradas[] = {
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

TEST_F(Vista, TheGridShowsTheListAndKeepsRowZeroForNone) {
    aplicacion();
    QTableWidget StringGrid1(3, 2);
    QLabel Label5("TOTAL: antes");
    guion.mostrar_lista = [&](const std::optional<tipo_lista_juegos>& l) {
        poner_lista_en_rejilla(StringGrid1, Label5, l);
    };

    // Empty catalogue: row 0 selects nothing, the label keeps its text.
    const int32_t guardado = total_juegos;
    total_juegos = 0;
    mostrar_juegos();
    EXPECT_EQ(StringGrid1.item(0, 0)->text(), "");
    EXPECT_EQ(StringGrid1.item(0, 1)->text(), "-1");
    EXPECT_EQ(Label5.text(), "TOTAL: antes");
    total_juegos = guardado;

    StringGrid1.setCurrentCell(1, 0);
    mostrar_juegos();
    ASSERT_EQ(StringGrid1.rowCount(), 4);
    const QStringList esperado = {"Alt ausente", "Carreras", "Doom", "Monkey"};
    const std::vector<int> indices = {7, 5, 0, 1}; // catalogue order of the entries above
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(StringGrid1.item(r, 0)->text(), esperado[r]);
        EXPECT_EQ(indice_de_fila(StringGrid1, r), indices[r]);
    }
    EXPECT_EQ(Label5.text(), "TOTAL: 1/5");
    EXPECT_EQ(numero_juego(), 5); // "Carreras" on the current row

    // Nothing matches: one row with an empty name and "-1".
    main_config.motor = motor_apple;
    mostrar_juegos();
    EXPECT_EQ(StringGrid1.rowCount(), 1);
    EXPECT_EQ(StringGrid1.item(0, 0)->text(), "");
    EXPECT_EQ(StringGrid1.item(0, 1)->text(), "-1");
    EXPECT_EQ(Label5.text(), "TOTAL: 0/0");
    EXPECT_EQ(numero_juego(), -1);

    guion.mostrar_lista = nullptr;
}

} // namespace
