// The search over every system: the words it compares, which games a query
// finds and in what order, and why a found game may be missing from its
// system's list.
#include "catalogue/busqueda.h"
#include "catalogue/juegos.h"
#include "catalogue/vista.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "vista_prueba.h"

#include <gtest/gtest.h>

namespace {

struct caso_palabras {
    const char16_t* texto;
    std::vector<QString> palabras;
};

TEST(PalabrasBusqueda, CaseAccentsAndSeparators) {
    const caso_palabras casos[] = {
        {u"¿Dónde está Carmen Sandiego?", {"donde", "esta", "carmen", "sandiego"}},
        {u"DONDE", {"donde"}},
        {u"Don't Panic", {"dont", "panic"}},
        {u"King\u2019s Quest", {"kings", "quest"}},
        {u"Genesis/Megadrive", {"genesis", "megadrive"}},
        {u"Spectrum +3", {"spectrum", "3"}},
        {u"Ms. Pac-Man", {"ms", "pac", "man"}},
        {u"Die Siedler: Straße", {"die", "siedler", "strasse"}},
        {u"Œuvre Ærø Łódź", {"oeuvre", "aero", "lodz"}},
        {u"ＦＵＬＬ ｗｉｄｔｈ", {"full", "width"}},
        {u"Doom²", {"doom2"}},
        {u"Ça ira", {"ca", "ira"}},
        {u"", {}},
        {u"  --  / ", {}},
    };
    for (const caso_palabras& c : casos) {
        const QString t = QString::fromUtf16(c.texto);
        EXPECT_EQ(palabras_busqueda(t), c.palabras) << t.toStdString();
    }
}

struct tipo_juego_busqueda {
    const char16_t* nombre;
    int motor, tipo;
    bool scumm = false;
    const char16_t* version = nullptr; // the name of its slot 1 version
};

// Games of several systems and QMX machines, with names that tell the
// ranking rules apart.
const tipo_juego_busqueda catalogo[] = {
    {u"¿Dónde está Carmen Sandiego?", 0, 1},
    {u"The Secret of Monkey Island", 1, 1},
    {u"Monkey Island 2", 1, 1},
    {u"Monkeyshines", 2, 2},
    {u"Doomsday", 6, 4},
    {u"Final Doom", 0, 4},
    {u"Doom II", 0, 4},
    {u"Doom", 0, 4},
    {u"Prince of Persia", 4, 2, false, u"Príncipe de Persia"},
    {u"Sin genero", 0, 0},
    {u"Sam", 1, 1, true}, // a ScummVM game marked scumm is never listed
    {u"Pacman", 255, 0},
    {u"Ms. Pac-Man", 255, 0},
    {u"Pac-Land", 255, 0},
    {u"Spectrum 48K", 255, 0},
    {u"Genesis/Megadrive", 255, 0},
};

class Busqueda : public ::testing::Test {
protected:
    void SetUp() override {
        vaciar_catalogo();
        games_final_ref.assign(1, tipo_games_ref{});
        for (const tipo_juego_busqueda& j : catalogo) {
            tipo_final& g = games_final[total_juegos++];
            g.nombre = QString::fromUtf16(j.nombre);
            g.motor = static_cast<uint8_t>(j.motor);
            g.tipo = j.tipo;
            g.scumm = j.scumm;
            if (j.version) {
                tipo_games_ref r;
                r.nombre = QString::fromUtf16(j.version);
                games_final_ref.push_back(r);
                g.ref[1].nref = 0x10000 | static_cast<int32_t>(games_final_ref.size() - 1);
            }
        }
        ordenar_juegos();
        indice = indice_busqueda();
    }
    void TearDown() override { vaciar_catalogo(); }

    QStringList buscar(const QString& q, std::vector<int>* versiones = nullptr) const {
        QStringList r;
        for (const tipo_resultado_busqueda& x : buscar_juegos(indice, q)) {
            r << games_final[x.indice].nombre;
            if (versiones)
                versiones->push_back(x.version);
        }
        return r;
    }

    tipo_indice_busqueda indice;
};

struct caso_busqueda {
    const char16_t* consulta;
    std::vector<const char16_t*> resultados; // in the order shown
};

TEST_F(Busqueda, FindsAndRanksAcrossEverySystem) {
    const caso_busqueda casos[] = {
        // Accents and case do not count; the words come in any order, each
        // the start of a word of the name.
        {u"donde", {u"¿Dónde está Carmen Sandiego?"}},
        {u"DÓNDE carmen", {u"¿Dónde está Carmen Sandiego?"}},
        {u"sandi carm", {u"¿Dónde está Carmen Sandiego?"}},
        {u"carmenx", {}},
        {u"armen", {}}, // inside a word is not the start of one
        // The name itself, then whole word at the start, then the start of
        // the name, then a whole word elsewhere.
        {u"doom", {u"Doom", u"Doom II", u"Doomsday", u"Final Doom"}},
        {u"monkey", {u"Monkey Island 2", u"Monkeyshines", u"The Secret of Monkey Island"}},
        {u"island monkey", {u"Monkey Island 2", u"The Secret of Monkey Island"}},
        // Equal points: the name with fewer words left over first.
        {u"of", {u"Prince of Persia", u"The Secret of Monkey Island"}},
        // Each word of the name serves one typed word.
        {u"the the", {}},
        {u"doom doom", {}},
        // QMX machines are found like games.
        {u"pac", {u"Pac-Land", u"Pacman", u"Ms. Pac-Man"}},
        {u"megadrive", {u"Genesis/Megadrive"}},
        {u"spectrum 48", {u"Spectrum 48K"}},
        {u"48k", {u"Spectrum 48K"}},
        // What no list shows is not offered.
        {u"sin genero", {}},
        {u"sam", {}},
        // Nothing typed finds nothing.
        {u"", {}},
        {u"  - ", {}},
    };
    for (const caso_busqueda& c : casos) {
        const QString q = QString::fromUtf16(c.consulta);
        QStringList esperados;
        for (const char16_t* r : c.resultados)
            esperados << QString::fromUtf16(r);
        EXPECT_EQ(buscar(q), esperados) << '"' << q.toStdString() << '"';
    }
}

TEST_F(Busqueda, AVersionNameFindsItsGameOnce) {
    std::vector<int> versiones;
    EXPECT_EQ(buscar(QStringLiteral("principe"), &versiones), QStringList{"Prince of Persia"});
    EXPECT_EQ(versiones, std::vector<int>{1});
    versiones.clear();
    // Both names hold "persia": the game's own name wins the tie.
    EXPECT_EQ(buscar(QStringLiteral("persia"), &versiones), QStringList{"Prince of Persia"});
    EXPECT_EQ(versiones, std::vector<int>{0});
}

TEST_F(Busqueda, ManyWordsAgainstALongNameStayBounded) {
    // Twenty words that each start every word of a forty-word name: the
    // pairings are counted in the trillions, the search gives up on finding
    // the very best of them but still finds the game.
    tipo_final& g = games_final[total_juegos++];
    QStringList nombre;
    for (int i = 0; i < 40; ++i)
        nombre << QStringLiteral("aaa");
    g.nombre = nombre.join(u' ');
    g.motor = 0;
    g.tipo = 1;
    ordenar_juegos();
    indice = indice_busqueda();
    QStringList consulta;
    for (int i = 0; i < 20; ++i)
        consulta << QStringLiteral("a");
    EXPECT_EQ(buscar(consulta.join(u' ')), QStringList{g.nombre});
}

// The reason the search gives for a game missing from its system's list
// must agree with the list itself, for every filter setting.
TEST_F(Vista, HiddenReasonAgreesWithTheListOfTheGamesSystem) {
    for (int generos : {0, 1, 2, 4 | 128, 255}) {
        for (bool solo_presentes : {false, true}) {
            for (size_t k = 0; k < bits_genero.size(); ++k)
                opciones.generos[k] = (generos & bits_genero[k]) != 0;
            main_config.mostrar_funcionan = solo_presentes;
            for (int i = 0; i < total_juegos; ++i) {
                if (!juego_listable(i))
                    continue;
                const tipo_final& g = games_final[i];
                // From any other system the search goes to the game's own;
                // from ScummVM, an MS-DOS game it lists too stays there.
                for (int actual : {int(motor_apple), int(motor_scummvm)}) {
                    SCOPED_TRACE(g.nombre.toStdString() + " genres " + std::to_string(generos) +
                                 (solo_presentes ? " present" : "") + " from " +
                                 std::to_string(actual));
                    main_config.motor = actual;
                    const int sistema = sistema_de_juego(i);
                    EXPECT_EQ(sistema,
                              actual == motor_scummvm && g.scumm ? int(motor_scummvm) : g.motor);
                    const tipo_oculto motivo = motivo_oculto(i);
                    main_config.motor = sistema;
                    const auto lista = calcular_lista_juegos();
                    bool listado = false;
                    for (const tipo_fila_juego& f : lista->filas)
                        listado = listado || f.indice == i;
                    EXPECT_EQ(motivo == tipo_oculto::visible, listado);
                }
            }
        }
    }
}

TEST_F(Vista, HiddenReasonNamesEachFilter) {
    const auto indice = [](const char* nombre) {
        for (int i = 0; i < total_juegos; ++i)
            if (games_final[i].nombre == QLatin1String(nombre))
                return i;
        return -1;
    };
    struct caso {
        const char* juego;
        int generos;
        bool solo_presentes;
        tipo_oculto motivo;
        int sistema = 0; // the system chosen in the window
    };
    const caso casos[] = {
        {"Doom", 1, false, tipo_oculto::generos},
        {"Carreras", 255, true, tipo_oculto::disponibles},
        {"Carreras", 1, true, tipo_oculto::ambos},
        {"Carreras", 0, true, tipo_oculto::disponibles}, // no box checked: every genre
        {"Monkey", 255, true, tipo_oculto::visible},     // a version of it is on disk
        {"Monkey", 2, false, tipo_oculto::generos},
        {"Monkey", 2, false, tipo_oculto::visible, 1}, // ScummVM's list shows every genre
        {"Alt ausente", 255, true, tipo_oculto::disponibles},
        {"Loom", 2, false, tipo_oculto::visible}, // ScummVM lists every genre
        {"Pacman", 0, true, tipo_oculto::disponibles},
        {"NES", 1, true, tipo_oculto::visible},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.juego);
        for (size_t k = 0; k < bits_genero.size(); ++k)
            opciones.generos[k] = (c.generos & bits_genero[k]) != 0;
        main_config.mostrar_funcionan = c.solo_presentes;
        main_config.motor = c.sistema;
        const int i = indice(c.juego);
        ASSERT_GE(i, 0);
        EXPECT_EQ(motivo_oculto(i), c.motivo);
    }
    EXPECT_FALSE(juego_listable(indice("Sin genero")));
    EXPECT_FALSE(juego_listable(indice("Sam")));
    EXPECT_TRUE(juego_en_disco(indice("Monkey")));
    EXPECT_FALSE(juego_en_disco(indice("Carreras")));
    EXPECT_FALSE(juego_en_disco(indice("Pacman")));
}

} // namespace
