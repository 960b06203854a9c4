// Version-aware accessors and the display order.
#include "catalogue/juegos.h"
#include "settings/opciones.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// What every accessor returns for one game and one selector slot.
struct tipo_vista_juego {
    // The field order matches the brace lists in leer and in the three constants below, so adding
    // or moving a field means changing all of them together.
    bool mal;
    uint8_t zip;
    QString dir, setup, mapper, mensaje, segundo, manual, guia;
    uint32_t crc;
    QString exec, exec_pre, grafica, imagen;
    int32_t ciclos;
    bool gunstick;
};

// Sets the global opciones.version to v before any read, so every accessor except juego_exec picks
// its slot from that selector, while juego_exec is handed v directly. The selector stays set after
// the call returns.
tipo_vista_juego leer(int i, int v) {
    opciones.version = v;
    return {juego_mal(i),     juego_es_zip(i),  juego_dir(i),           juego_setup(i),
            juego_mapper(i),  juego_mensaje(i), juego_segundo_disco(i), juego_manual(i),
            juego_guia(i),    juego_crc32(i),   juego_exec(i, v),       juego_exec_pre(i),
            juego_grafica(i), juego_imagen(i),  juego_ciclos(i),        juego_gunstick(i)};
}

// Uses EXPECT rather than ASSERT, so one call reports every field that differs instead of stopping
// at the first.
void comparar(const tipo_vista_juego& a, const tipo_vista_juego& b) {
    EXPECT_EQ(a.mal, b.mal);
    EXPECT_EQ(a.zip, b.zip);
    EXPECT_EQ(a.dir, b.dir);
    EXPECT_EQ(a.setup, b.setup);
    EXPECT_EQ(a.mapper, b.mapper);
    EXPECT_EQ(a.mensaje, b.mensaje);
    EXPECT_EQ(a.segundo, b.segundo);
    EXPECT_EQ(a.manual, b.manual);
    EXPECT_EQ(a.guia, b.guia);
    EXPECT_EQ(a.crc, b.crc);
    EXPECT_EQ(a.exec, b.exec);
    EXPECT_EQ(a.exec_pre, b.exec_pre);
    EXPECT_EQ(a.grafica, b.grafica);
    EXPECT_EQ(a.imagen, b.imagen);
    EXPECT_EQ(a.ciclos, b.ciclos);
    EXPECT_EQ(a.gunstick, b.gunstick);
}

// Every field differs from the matching field of alternativo, so any accessor that reads from the
// wrong source fails its comparison.
const tipo_vista_juego propio = {
    true,      1,   "OWN",     "own_setup.exe", "own.map", "own msg", "own2.img", "own.pdf",
    "own.txt", 111, "OWN.EXE", "pre",           "vga",     "ownimg",  3000,       true};
const tipo_vista_juego alternativo = {
    false,     2,   "ALT",     "alt_setup.exe", "alt.map", "alt msg", "alt2.img", "alt.pdf",
    "alt.txt", 222, "ALT.EXE", "alt pre",       "svga",    "altimg",  5000,       false};
// An alternative whose fields are all empty: the first seven and the checksum
// stay empty, the rest fall back to the game's own.
const tipo_vista_juego alternativo_vacio = {
    false, 0, "", "", "", "", "", "", "", 0, "OWN.EXE", "pre", "vga", "ownimg", 3000, false};

// Game 0 carries the propio fields. The version list gets the full alternative first and a
// default-constructed entry second. Slots 1 and 3 point at those two entries, and slots 2 and 4
// stay empty.
class Accesores : public ::testing::Test {
protected:
    void SetUp() override {
        vaciar_catalogo();
        opciones = tipo_opciones{};
        tipo_final& g = games_final[0];
        g.mal = propio.mal;
        g.zip = propio.zip;
        g.dir = propio.dir;
        g.setup = propio.setup;
        g.mapper = propio.mapper;
        g.mensaje = propio.mensaje;
        g.segundo_disco = propio.segundo;
        g.manual = propio.manual;
        g.guia = propio.guia;
        g.crc32 = propio.crc;
        g.exec = propio.exec;
        g.exec_pre = propio.exec_pre;
        g.grafica = propio.grafica;
        g.image_name = propio.imagen;
        g.ciclos = propio.ciclos;
        g.gunstick = propio.gunstick;

        tipo_games_ref alt;
        alt.dir = alternativo.dir;
        alt.setup = alternativo.setup;
        alt.mapper = alternativo.mapper;
        alt.mensaje = alternativo.mensaje;
        alt.segundo_disco = alternativo.segundo;
        alt.manual = alternativo.manual;
        alt.guia = alternativo.guia;
        alt.crc32 = alternativo.crc;
        alt.exec = alternativo.exec;
        alt.exec_pre = alternativo.exec_pre;
        alt.grafica = alternativo.grafica;
        alt.image_alt = alternativo.imagen;
        alt.ciclos = alternativo.ciclos;
        games_final_ref.push_back(alt);
        games_final_ref.push_back(tipo_games_ref{});

        // Slot 1: the full alternative (Spanish); slot 3: the empty one.
        g.ref[1] = {0x10000 | 1, alternativo.mal, alternativo.zip};
        // Low value 2 names the second pushed entry, the empty one, in the same way that 0x10000 |
        // 1 names the first.
        g.ref[3] = {2, alternativo_vacio.mal, alternativo_vacio.zip};
        // Only game 0 counts as present in the catalogue.
        total_juegos = 1;
    }
};

TEST_F(Accesores, OwnFieldsForTheGameItselfAndNoSelection) {
    comparar(leer(0, 0), propio);
    // Nothing selected: own fields, but never the light-gun build.
    tipo_vista_juego sin_seleccion = propio;
    sin_seleccion.gunstick = false;
    comparar(leer(0, -1), sin_seleccion);
}

TEST_F(Accesores, AlternativeReplacesAlsoWithEmptyValuesAndFallsBackWhereDescribed) {
    comparar(leer(0, 1), alternativo);
    comparar(leer(0, 3), alternativo_vacio);
}

TEST_F(Accesores, OnlySlotOneDecidesWhetherAGameHasAlternatives) {
    tipo_final& g = games_final[0];
    // The full alternative moves to slot 2 and slot 1 is cleared. With slot 1 empty, even selector
    // 2, which now holds the alternative, reads the game's own fields.
    g.ref[2] = g.ref[1];
    g.ref[1] = {};
    EXPECT_FALSE(juego_tiene_alternativas(0));
    for (int v : {0, 1, 2, 3})
        comparar(leer(0, v), propio);
}

TEST_F(Accesores, ExecResolvesTheSlotGivenNotTheSelector) {
    // The selector is left at 0 while juego_exec is asked for slots 1 and 3, so its result can
    // only come from its argument.
    opciones.version = 0;
    EXPECT_EQ(juego_exec(0, 1), "ALT.EXE");
    EXPECT_EQ(juego_exec(0, 3), "OWN.EXE");
    EXPECT_EQ(juego_exec(0, 0), "OWN.EXE");
}

TEST_F(Accesores, AnIndexPastTheVersionListReadsAsAnEmptyVersion) {
    // 77 is past the two-entry version list, yet the read gives the same values as the empty
    // entry.
    games_final[0].ref[2] = {77, false, 0};
    comparar(leer(0, 2), alternativo_vacio);
}

TEST(Orden, StableOrdinalOrderOfNames) {
    vaciar_catalogo();
    const QStringList nombres = {"b", "a", "Z", "a", "aa", "\u00e9", "B", ""};
    for (int i = 0; i < nombres.size(); ++i)
        games_final[i].nombre = nombres[i];
    total_juegos = static_cast<int32_t>(nombres.size());
    ordenar_juegos();
    // Worked order: "" (7), "B" (6), "Z" (2), "a" (1), "a" (3), "aa" (4), "b" (0), "é" (5). Upper
    // case sorts before lower case and the accented letter sorts last, as code-unit comparison
    // gives, and the two "a" keep their input order.
    const std::vector<int32_t> esperado = {7, 6, 2, 1, 3, 4, 0, 5};
    EXPECT_EQ(std::vector<int32_t>(orden_games.begin(), orden_games.begin() + total_juegos),
              esperado);
}

TEST(Orden, FullStoreIsAPermutation) {
    vaciar_catalogo();
    // Names are remainders modulo 97, so they repeat whenever max_juegos is larger than 97, which
    // puts the tie rule to work.
    for (int i = 0; i < max_juegos; ++i)
        games_final[i].nombre = QString::number((i * 7919) % 97);
    total_juegos = max_juegos;
    ordenar_juegos();
    std::vector<bool> visto(max_juegos, false);
    for (int k = 0; k < max_juegos; ++k) {
        // If each index is seen only once across max_juegos positions, the order is a permutation
        // of the store.
        ASSERT_FALSE(visto[orden_games[k]]);
        visto[orden_games[k]] = true;
        if (k > 0) {
            const QString& a = games_final[orden_games[k - 1]].nombre;
            const QString& b = games_final[orden_games[k]].nombre;
            // QString's < compares code units, the same order the test above relies on. Equal
            // names must keep ascending indices.
            ASSERT_TRUE(a < b || (a == b && orden_games[k - 1] < orden_games[k]));
        }
    }
}

} // namespace
