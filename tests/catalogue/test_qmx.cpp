// The built-in table of QMX machines and how the machines join the catalogue.
#include "catalogue/carga.h"
#include "catalogue/juegos.h"
#include "catalogue/qmx_data.h"
#include "catalogue/vista.h"
#include "i18n/idiomas.h"
#include "lista_prueba.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "support/base_temporal.h"
#include "support/guion.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The archive of every row in table order; "()" marks a machine without one.
const char* const archivos =
    "spectrum spec128 plus3 plus3 plus2 spectrum cpc464 cpc664 cpc6128 c64 orica oric1 mpc100 "
    "pacman phoenix mystston bombjack frogger dkong blktiger gberet commando gng mikie shaolins "
    "yiear asteroid sonson starforc rygar pitfall2 pooyan jungler citycon btime exprraid sbasketb "
    "ladybug teddybb wboy wbml tehkanwc popeye psychic5 terracre kungfum shootout vigilant jackal "
    "bublbobl galaxian jumpbug mooncrst rallyx prehisle tigeroad f1dream snowbros toki contra "
    "mappy rastan lwings sectionz trojan sf digdug2 superpac galaga xsleena hardhead hardhea2 "
    "sabotenb nrallyx bjtwin spelunkr spelunk2 ldrun ldrun2 kncljoe wardner bigkarnk exedexes "
    "gunsmoke 1942 1943 1943kai jailbrek circusc ironhors rtype mspacman brkthru darwin srdarwin "
    "ddragon mrdo theglob suprglob ddragon2 silkworm tigerh slapfigh lkage thoop cabal ghouls "
    "ffight kod sf2 strider 3wonders captcomm knights sf2ce dino punisher shinobi alexkidd "
    "fantzone tp84 tutankhm pang ninjakd2 arkarea mnight skykid rthunder hopmappy skykiddx "
    "rocnrope repulse tnzs insectx pacland mario solomon combatsc hvyunit pow streetsm p47 "
    "rodland stdragon timeplt pengo scramble scobra amidar twincobr fshark jrpacman ikari3 "
    "searchar choplift mrviking seganinj upndown flicky robocop baddudes hippodrm tumblep "
    "funkyjet supbtime cninja robocop2 dietgo actfancr arabian digdug dkongjr dkong3 higemaru "
    "bagman sbagman squash biomtoy congo kangaroo bionicc wwfsstar rbisland rbislande volfied "
    "opwolf spang outrun elevator aliensyn wb3 zaxxon junglek hharry rtype2 todruaga motos "
    "drgnbstr vulgus ddragon3 blockout tetris foodf snapjack cavenger pleiads mrgoemon nemesis "
    "twinbee pirates genix junofrst gyruss boogwing freekick pbaction renegade tmnt ssriders "
    "gradius3 invaders centiped karnov chelnov aliens scontra gbusters thunderx simpsons "
    "trackfld hyperspt megazone spacefb ajax xevious ctribe llander crush vendetta gauntlet "
    "sauro cclimber retofinv atetris ikari athena tnk3 peterpak gaunt2 defender fball mayday "
    "colony7 bosco hangonjr slapshtr fantzn2 opaopa tetrisse transfrm ridleofp route16 speakres "
    "gwarrior salamand badlands indytemp marble amazon galivan dangar lastduel madgear leds2011 "
    "gigas gigasm2 omega pbillrd armedf terraf cclimbr2 legion aso firetrap 3x3puzzl casanova "
    "1945kiii flagrall bloodbro skysmash baraduke metrocrs roishtar genpeitd wndrmomo altbeast "
    "goldnaxe ddux1 eswat passsht aurail hellfire lnc mmonkey kchamp tndrcade twineagl thunderl "
    "mspactwin extrmatn robokid docastle dorunrun dowild jjack kickridr idsoccer ccastles flower "
    "slyspy bouldash spdodgeb senjyo baluba joust robotron stargate tapper arkanoid sidearms "
    "srumbler chinagat magmax srdmissn airwolf ambush supduck hangon enduror sharrier 64street "
    "shadoww wildfang raiden twins twinsed1 hotblock missile suprmatk szaxxon futspy milliped "
    "gaplus sxevious grobda pacnpal birdiy wilytowr fghtbskt diverboy mugsmash stlforce twinbrat "
    "mortalr bankp combh anteater appoooh robowres armorcar 88games avengers theend atlantis "
    "bluehawk lastday gulfstrm pollux flytiger skyskipr blueprnt saturnzi grasspin burglarx "
    "zeropnt calipso calorie gardia cavelon toto hyperpac kikikai kicknrun lasso chameleo "
    "lastmisn shackled gondo garyoret csilver cobracom ghostb oscar roadf ponpoko woodpeck eyes "
    "alibaba piranha fstarfrc wyvernf0 riotcity sdib cotton dotron tron timber shollow domino "
    "wacko nastar masterw bayroute sonicbom timescan willow 1941 nemo tokio sboblbobl mars "
    "devilfsh drmicro () coleco gameboy gbcolor () sms () () scv () () pv2000 gnw_dj101 gnw_jr55 "
    "gnw_mw56";

// Splitting archivos on single spaces must give exactly one word per table row. A "()" word
// expects an empty dir for that row.
TEST(TablaQmx, ArchivesAndMachineNumbersByPosition) {
    const QStringList dirs = QString(archivos).split(' ');
    ASSERT_EQ(dirs.size(), total_maquinas_qmx);
    for (int row = 0; row < total_maquinas_qmx; ++row) {
        SCOPED_TRACE(row);
        const tipo_games& m = qmx_data[row];
        EXPECT_EQ(QString(m.dir), dirs[row] == "()" ? QString() : dirs[row]);
        EXPECT_STRNE(m.nombre, "");
        EXPECT_STRNE(m.exec, "");
        // The pattern takes a digit, then three digits, X or ?, then an optional ?. Both "1982"
        // and "197X" from the next test pass.
        EXPECT_TRUE(QString(m.extra_param).contains(QRegularExpression("^[0-9][0-9X?]{3}\\??$")))
            << m.extra_param;
        int numero;
        // Worked numbers: rows 0–5 give 0–5 and rows 6–8 give 7–9, skipping 6. Rows 9–12 give
        // 3000–3003, and rows 13–432 give 10–429. Rows 433–435 give 1000–1002, row 436 repeats
        // 1002 (1000 + 436 − 434), and row 444 gives 1010. Row 445 starts at 2000.
        if (row <= 5)
            numero = row;
        else if (row <= 8)
            numero = row + 1;
        else if (row <= 12)
            numero = 3000 + row - 9;
        else if (row <= 432)
            numero = row - 3;
        else if (row <= 435)
            numero = 1000 + row - 433;
        else if (row <= 444)
            numero = 1000 + row - 434; // GameBoy and GameBoy Color share 1002
        else
            numero = 2000 + row - 445;
        // ciclos is where each table row keeps this number.
        EXPECT_EQ(m.ciclos, numero);
    }
    // Rows 435 and 436 are the pair that shares one number, checked by name so a reordering of the
    // table shows here.
    EXPECT_STREQ(qmx_data[435].nombre, "GameBoy");
    EXPECT_STREQ(qmx_data[436].nombre, "GameBoy Color");
    EXPECT_EQ(qmx_data[435].ciclos, qmx_data[436].ciclos);
}

// Here exec is compared with a maker and extra_param with a year. These are the rows whose values
// come from the table itself rather than from the shared list.
TEST(TablaQmx, RowsWithOurOwnDataWinOverTheMachineList) {
    struct fila {
        int row;
        const char *nombre, *exec, *year;
    };
    for (const fila& f :
         {fila{0, "Spectrum 48K", "Sinclair", "1982"}, fila{3, "Spectrum +2A", "Amstrad", "1987"},
          fila{12, "MSX - Sanyo MPC-100", "Sanyo", "1980"}, fila{13, "Pacman", "Namco", "1980"},
          fila{432, "Dr. Micro", "Sanritsu", "1983"}, fila{437, "CHIP 8", "-", "197X"},
          fila{442, "Genesis/Megadrive", "Sega", "1988"},
          fila{447, "Mario Bros", "Nintendo", "1983"}}) {
        SCOPED_TRACE(f.row);
        EXPECT_STREQ(qmx_data[f.row].nombre, f.nombre);
        EXPECT_STREQ(qmx_data[f.row].exec, f.exec);
        EXPECT_STREQ(qmx_data[f.row].extra_param, f.year);
    }
}

TEST(TablaQmx, ArcadeRowsFollowTheMachineList) {
    // The list is located through TARNYX_SHARED_DATA, with tab-separated columns: row, dir, name,
    // maker, year, and a status column.
    QFile f(qEnvironmentVariable("TARNYX_SHARED_DATA") + "/qmx-machines.tsv");
    // A work tree away from the shared data has no list to compare with.
    if (!f.exists())
        GTEST_SKIP() << "no machine list at " << f.fileName().toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    int filas = 0;
    while (!f.atEnd()) {
        // chopped(1) drops the line's newline. Text mode has already turned CRLF into a single
        // newline.
        const QString linea = QString::fromUtf8(f.readLine()).chopped(1);
        // Comment and header lines are skipped and not counted.
        if (linea.startsWith('#') || linea.startsWith("row\t"))
            continue;
        const QStringList c = linea.split('\t');
        const int row = c[0].toInt();
        // Rows 13 and 432 are counted but not compared, because the previous test fixes their own
        // values.
        ++filas;
        if (row == 13 || row == 432)
            continue;
        SCOPED_TRACE(row);
        const tipo_games& m = qmx_data[row];
        EXPECT_EQ(QString::fromUtf8(m.dir), c[1]);
        // For a row marked MISSING only dir is compared, and the table's name must contain
        // "Mortal".
        if (c[5] == "MISSING") {
            EXPECT_TRUE(QString::fromUtf8(m.nombre).contains("Mortal"));
            continue;
        }
        EXPECT_EQ(QString::fromUtf8(m.nombre), c[2]);
        EXPECT_EQ(QString::fromUtf8(m.exec), c[3]);
        EXPECT_EQ(QString::fromUtf8(m.extra_param), c[4]);
    }
    // 420 is the number of rows from 13 through 432.
    EXPECT_EQ(filas, 420);
}

// Stubs placed in guion so the load sees list version "0" and downloads nothing.
QString ninguna_version() {
    return "0";
}
void sin_descarga() {}

TEST(TablaQmx, MachinesJoinEveryLoadAndThoseWithoutArchiveAreAlwaysListed) {
    base_temporal base;
    // The script, the catalogue and the language are reset before rellenar_list_descarga and
    // before the stubs are set, so no earlier test's state reaches pillar_juegos.
    guion.limpiar();
    vaciar_catalogo();
    idioma_ind = idioma_espanol;
    rellenar_list_descarga();
    guion.version_lista = ninguna_version;
    guion.descargar_lista = sin_descarga;
    base.escribir("games.json", a_bytes(raiz_json({juego_json("Uno"), juego_json("Dos")})));
    // Only the rom archive "plus3" exists, so just the rows whose dir is plus3 are found among the
    // machines that have an archive.
    base.escribir("qmx/roms/plus3.zip", "x");

    pillar_juegos();
    // The machines are appended after the two games of the list, so game i corresponds to table
    // row i − 2.
    ASSERT_EQ(total_juegos, 2 + total_maquinas_qmx);
    EXPECT_EQ(total_qmx, total_maquinas_qmx);
    for (int i = 2; i < total_juegos; ++i) {
        const tipo_final& g = games_final[i];
        EXPECT_EQ(g.motor, motor_qmx);
        EXPECT_EQ(g.tipo, 0);
        EXPECT_EQ(g.ref[1].nref, 0);
        EXPECT_EQ(g.ciclos, qmx_data[i - 2].ciclos);
    }

    ordenar_juegos();
    // The view is computed for the QMX engine and shows only the entries that work.
    main_config.motor = motor_qmx;
    main_config.mostrar_funcionan = true;
    const auto lista = calcular_lista_juegos();
    ASSERT_TRUE(lista);
    QStringList listados;
    for (const tipo_fila_juego& f : lista->filas)
        listados << f.nombre;
    // The six machines without an archive, and the two that share "plus3".
    EXPECT_EQ(listados, (QStringList{"CHIP 8", "GameGear", "Genesis/Megadrive", "NES", "PV-1000",
                                     "SG-1000", "Spectrum +2A", "Spectrum +3"}));
    // Eight listed rows out of 448 counted.
    EXPECT_EQ(lista->total, "TOTAL: 8/448");
}

} // namespace
