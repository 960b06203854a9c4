// Presence of games, versions and QMX machines on disk.
#include "catalogue/disponibles.h"
#include "catalogue/juegos.h"
#include "catalogue/lectura_anticipada.h"
#include "platform/listado.h"
#include "settings/claves.h"
#include "settings/config.h"
#include "support/base_temporal.h"
#include "support/hora_cambio.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

class Disponibles : public ::testing::Test {
protected:
    base_temporal base;
    void SetUp() override {
        vaciar_catalogo();
        // The archive folder is set apart from the game folders.
        main_config.dir_zip = main_config.dir_base + "zips\\";
    }
    int juego(const QString& dir, const QString& exec = "GAME.EXE") {
        tipo_final& g = games_final[total_juegos];
        g.dir = dir;
        g.exec = exec;
        g.mal = true;
        g.zip = 7;
        return total_juegos++;
    }
};

TEST_F(Disponibles, FolderWinsOverZipAndZipOverRar) {
    struct caso {
        const char* dir;
        bool carpeta, zip, rar;
        bool mal;
        uint8_t forma;
    };
    const caso casos[] = {
        {"NADA", false, false, false, true, 0},    {"SOLORAR", false, false, true, false, 2},
        {"SOLOZIP", false, true, false, false, 1}, {"ZIPYRAR", false, true, true, false, 1},
        {"TODO", true, true, true, false, 0},      {"CARPETA", true, false, false, false, 0},
    };
    for (const caso& c : casos) {
        const QString d = c.dir;
        if (c.carpeta)
            base.escribir(d + "/GAME.EXE", "x");
        if (c.zip)
            base.escribir("zips/" + d + ".zip", "x");
        if (c.rar)
            base.escribir("zips/" + d + ".rar", "x");
        juego(d);
    }
    // A folder without the start file is not the game.
    base.escribir("SINEXE/OTHER.EXE", "x");
    juego("SINEXE");

    comprobar_juegos();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(casos[i].dir);
        EXPECT_EQ(games_final[i].mal, casos[i].mal);
        EXPECT_EQ(games_final[i].zip, casos[i].forma);
    }
    EXPECT_TRUE(games_final[6].mal);
    EXPECT_EQ(games_final[6].zip, 0);
}

TEST_F(Disponibles, NamesMatchWithoutRegardToCase) {
    base.escribir("minusculas/game.exe", "x");
    base.escribir("zips/Mixto.ZIP", "x");
    base.escribir("zips/OTRO.Rar", "x");
    juego("MINUSCULAS");
    juego("mixto");
    juego("otro");
    comprobar_juegos();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(games_final[i].mal) << i;
        EXPECT_EQ(games_final[i].zip, i);
    }
}

TEST_F(Disponibles, EachVersionIsLookedForInItsOwnFolderWithItsStartFile) {
    tipo_games_ref con_exec;
    con_exec.dir = "ALT1";
    con_exec.exec = "ALT.EXE";
    tipo_games_ref sin_exec;
    sin_exec.dir = "ALT2";
    games_final_ref.push_back(con_exec);
    games_final_ref.push_back(sin_exec);
    const int i = juego("PROPIO");
    games_final[i].ref[1].nref = 0x10000 | 1;
    games_final[i].ref[2].nref = 2;
    games_final[i].ref[3].nref = 0x80000 | 2;
    base.escribir("ALT1/ALT.EXE", "x");
    base.escribir("ALT2/GAME.EXE", "x"); // an empty exec falls back to the game's own
    games_final[i].ref[3].zip = 5;

    comprobar_juegos();
    const tipo_final& g = games_final[i];
    EXPECT_TRUE(g.mal);
    EXPECT_FALSE(g.ref[1].mal);
    EXPECT_FALSE(g.ref[2].mal);
    EXPECT_FALSE(g.ref[3].mal);
    EXPECT_EQ(g.ref[3].zip, 0);
    EXPECT_FALSE(g.ref[4].mal); // empty slots are not looked at

    // The archives of a version are named after its folder.
    base.escribir("zips/ALT1.rar", "x");
    uint8_t zip = 9;
    EXPECT_TRUE(comprobar_si_existe(i, "ALT1", zip, 1));
    EXPECT_EQ(zip, 0);
    EXPECT_TRUE(comprobar_si_existe(i, "ALT1", zip, 0)); // no GAME.EXE there: the archive
    EXPECT_EQ(zip, 2);
    EXPECT_FALSE(comprobar_si_existe(i, "ALT3", zip, 1));
    EXPECT_EQ(zip, 0);
}

TEST_F(Disponibles, QmxMachinesNeedTheirRomArchiveUnlessTheyHaveNone) {
    for (const char* dir : {"", "spectrum", "c64"}) {
        tipo_final& g = games_final[total_juegos++];
        g.dir = dir;
        g.motor = motor_qmx;
        g.mal = true;
        g.zip = 3;
    }
    base.escribir("qmx/roms/spectrum.zip", "x");
    base.escribir("zips/c64.zip", "x"); // not where machines are looked for
    base.escribir("c64/.keep", "x");
    comprobar_juegos();
    EXPECT_FALSE(games_final[0].mal);
    EXPECT_FALSE(games_final[1].mal);
    EXPECT_TRUE(games_final[2].mal);
    EXPECT_EQ(games_final[1].zip, 3); // left as it was
}

} // namespace

// At start the thread that reads the list also lists the folders of a first
// run. The check at start takes those listings while their folders are as
// they were listed, and takes them once: a folder changed since, and the next
// check, read the folders again. A folder elsewhere is read by the check
// itself.
TEST_F(Disponibles, FoldersListedAtStartServeTheFirstCheckOnly) {
    main_config.dir_zip = config_inicial(main_config.dir_base).dir_zip;
    dir_qmx = main_config.dir_base + "qmx\\";
    base.escribir("games.json", "{}");
    base.escribir("UNO/GAME.EXE", "x");
    base.escribir("zip_games/DOS.zip", "x");
    base.escribir("zip_games/TRES.rar", "x");
    // Nothing touched them just before the start.
    for (const char* carpeta : {"", "zip_games"})
        poner_hora_cambio(base.host + carpeta, -std::chrono::hours(1));
    for (const char* d : {"UNO", "DOS", "TRES", "CUATRO"})
        juego(d);
    anticipar_lista_juegos(main_config.dir_base);
    // No listing of such a folder: this only waits for the thread's listings.
    EXPECT_EQ(tomar_carpeta_anticipada("Z:\\no\\hay\\"), nullptr);
    // An archive that arrives after the listing is seen all the same.
    base.escribir("zip_games/CUATRO.zip", "x");

    const uint8_t forma[] = {0, 1, 2, 1};
    for (int vez = 0; vez < 2; ++vez) {
        comprobar_juegos();
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(games_final[i].mal) << vez << " " << i;
            EXPECT_EQ(games_final[i].zip, forma[i]) << vez << " " << i;
        }
    }

    // The archives set apart from the first run's folder: read at the check.
    main_config.dir_zip = main_config.dir_base + "zips\\";
    base.escribir("zips/DOS.zip", "x");
    anticipar_lista_juegos(main_config.dir_base);
    comprobar_juegos();
    EXPECT_FALSE(games_final[1].mal);
    EXPECT_TRUE(games_final[2].mal);
    EXPECT_TRUE(games_final[3].mal);
}
