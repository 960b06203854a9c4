/*
 * Exercises the launcher's start-up and close against a temporary base folder.
 * form_principal_create reads tarnyx.ini into the global settings, or takes the first-run state
 * when the file is absent, and prepares emulator files. form_principal_close writes the settings
 * back and reports failures through guion. The cases cover defaults, lenient parsing, range
 * checks, key order on write, refused writes, edits to existing emulator files and the cleanup
 * lists, whose entries must be relative names inside the base folder.
 */
#include "base_temporal.h"
#include "catalogue/juegos.h"
#include "guion.h"
#include "i18n/textos.h"
#include "inicio/principal.h"
#include "settings/ajustes.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every test starts with guion emptied of messages and ends with the global cleanup lists cleared,
// since limpieza_ficheros reads them and a later test must not inherit one; ini() gives the
// settings file as Latin-1 text.
struct Ajustes : ::testing::Test {
    base_temporal base;
    void SetUp() override { guion.limpiar(); }
    void TearDown() override {
        ficheros_clean.clear();
        dirs_clean.clear();
    }
    QString ini() const { return QString::fromLatin1(base.leer("tarnyx.ini")); }
};

} // namespace

// With no settings file the first-run state holds: dir_base is the temporary base and the other
// folders derive from it, the qmx folder and the two-line DOSBox start file are created, and no
// message is shown.
TEST_F(Ajustes, FirstRunStateWithoutSettingsFile) {
    form_principal_create();
    EXPECT_EQ(main_config.dir_base, base.windows);
    EXPECT_FALSE(opciones.pantalla_completa);
    EXPECT_TRUE(opciones.sonido);
    EXPECT_TRUE(opciones.mensaje_info);
    EXPECT_FALSE(opciones.avanzado);
    EXPECT_TRUE(opciones.comprobar_actualizaciones);
    for (bool g : opciones.generos)
        EXPECT_TRUE(g);
    EXPECT_EQ(main_config.motor, 0);
    EXPECT_EQ(main_config.motor_msdos, 1);
    EXPECT_EQ(main_config.escala, 120);
    EXPECT_EQ(idioma_sel, 200);
    EXPECT_TRUE(main_config.descargar_extra);
    EXPECT_EQ(main_config.dir_zip, base.windows + "zip_games\\");
    EXPECT_EQ(main_config.dir_mt32, base.windows + "extras\\mt32");
    EXPECT_EQ(main_config.config_qmx, base.windows + "qmx\\qmx.ini");
    EXPECT_TRUE(estoy_ejecutando);
    EXPECT_FALSE(ejecutar_setup);
    EXPECT_TRUE(base.existe("qmx"));
    // The DOSBox start file: two ANSI lines with CR LF.
    EXPECT_EQ(base.leer("TEMP/tarnyx.conf"),
              ("[autoexec]\r\nmount c: \"" + base.windows + "\"\r\n").toLatin1());
    EXPECT_EQ(guion.mensajes(), 0);
}

// A file lacking a key takes that key's own default, full screen for pantalla, whereas a run with
// no file at all starts windowed.
TEST_F(Ajustes, KeyDefaultsDifferFromTheAbsentFileState) {
    base.escribir("tarnyx.ini", "[opciones]\r\nmotor=4\r\n");
    form_principal_create();
    EXPECT_EQ(main_config.motor, 4);
    EXPECT_TRUE(opciones.pantalla_completa); // key default 1, not the designed state
    EXPECT_TRUE(opciones.sonido);
}

// Section and key names match regardless of case, and spaces round "=" are accepted; "abc" for
// escala falls back to 120, motor_msdos 3 reads as 1, "$2" reads as 2, and mostrar_todos fills
// mostrar_funcionan.
TEST_F(Ajustes, NamesMatchWithoutCaseAndBadIntegersTakeTheDefault) {
    base.escribir("tarnyx.ini",
                  "[OPCIONES]\r\nMotor = 9\r\nescala=abc\r\nmostrar_todos=1\r\n"
                  "motor_msdos=3\r\nidioma=$2\r\naltirra_perfil=User\\X\r\n[Servidor]\r\nurl_base="
                  "https://127.0.0.1:8443\r\nusuario=DEMO01\r\n");
    form_principal_create();
    EXPECT_EQ(main_config.motor, 9);
    EXPECT_EQ(main_config.escala, 120);
    EXPECT_TRUE(main_config.mostrar_funcionan);
    EXPECT_EQ(main_config.motor_msdos, 1);
    EXPECT_EQ(idioma_sel, 2);
    EXPECT_EQ(seccion_altirra, "User\\X");
    EXPECT_EQ(url_base, "https://127.0.0.1:8443");
    EXPECT_EQ(usuario, "DEMO01");
}

// A scale outside the advanced dialog's range (100 % to 300 %) is the
// default 125 %, and so written back; one inside it is kept as it is.
TEST_F(Ajustes, ScaleOutsideTheDialogsRangeIsTheDefault) {
    // The cases bracket the accepted range at 96 and 288: 95, 289, zero, a negative value and the
    // largest int all read, and are written back, as 120.
    const std::pair<const char*, int> casos[] = {{"0", 120},   {"-96", 120},       {"95", 120},
                                                 {"96", 96},   {"100", 100},       {"288", 288},
                                                 {"289", 120}, {"2147483647", 120}};
    for (const auto& [escrita, leida] : casos) {
        SCOPED_TRACE(escrita);
        base.escribir("tarnyx.ini", QByteArray("[opciones]\r\nescala=") + escrita + "\r\n");
        form_principal_create();
        EXPECT_EQ(main_config.escala, leida);
        ASSERT_TRUE(form_principal_close());
        EXPECT_TRUE(ini().contains(QStringLiteral("\r\nescala=%1\r\n").arg(leida)));
    }
}

// Keys already in the file keep their places, motor_msdos rewritten from 3 to 1; the other
// opciones keys follow in the writer's order, [filtros], absent before, comes last, [servidor]
// stays untouched, and TEMP is gone after the close.
TEST_F(Ajustes, CloseWritesEveryKeyInOrderAndKeepsTheServerSection) {
    base.escribir("tarnyx.ini", "[servidor]\r\nusuario=DEMO01\r\n[opciones]\r\nmotor_msdos=3\r\n"
                                "apple2_joy=1\r\n");
    form_principal_create();
    opciones.generos[2] = false;
    main_config.motor = 255;
    ASSERT_TRUE(form_principal_close());
    EXPECT_FALSE(base.existe("TEMP"));
    const QStringList lineas = ini().split("\r\n", Qt::SkipEmptyParts);
    const QStringList esperado = {
        "[servidor]", "usuario=DEMO01", "[opciones]", "motor_msdos=1",
        // with no joystick the keyboard is chosen whatever the file said
        "apple2_joy=0", "motor=255", "pantalla=1", "sonido=1", "ayuda=1", "avanzado=0",
        "idioma=200", "escala=120", "config_dosbox=" + base.windows + "extras\\config\\dosbox.conf",
        "config_dosbox_x=" + base.windows + "extras\\config\\dosbox-x.conf",
        "config_scummvm=" + base.windows + "extras\\config\\scummvm.ini",
        "config_qmx=" + base.windows + "qmx\\qmx.ini",
        "config_atari800=" + base.windows + "extras\\config\\altirra.ini",
        "config_apple=" + base.windows + "extras\\config\\apple2.ini",
        "config_amiga=" + base.windows + "extras\\winuae\\winuae.ini",
        "config_atarise=" + base.windows + "extras\\config\\hatari.cfg", "mostrar_todos=0",
        "actualiza_juegos=1", "amiga_vertical=0", "amiga_horizontal=0", "descargar_extras=1",
        "dir_manual=" + base.windows + "extras\\manual\\",
        "dir_maps=" + base.windows + "extras\\maps\\",
        "dir_guias=" + base.windows + "extras\\walk\\",
        "dir_imgs=" + base.windows + "extras\\imgs\\", "dir_mt32=" + base.windows + "extras\\mt32",
        "dir_zips=" + base.windows + "zip_games\\", "[filtros]", "ag=1", "arcade=1", "3d=0",
        "simulador=1", "deportes=1", "puzles=1", "rpg=1", "coches=1"};
    EXPECT_EQ(lineas, esperado);
}

TEST_F(Ajustes, FreshFileHoldsAllKeysAsZeroOrOne) {
    form_principal_create();
    ASSERT_TRUE(form_principal_close());
    const QString t = ini();
    EXPECT_TRUE(t.startsWith("[filtros]\r\nag=1\r\narcade=1\r\n3d=1\r\n"));
    // Two section headers, 8 genre filters and 28 opciones keys, each line ended by CR LF.
    EXPECT_EQ(t.count("\r\n"), 2 + 8 + 28);
    EXPECT_TRUE(t.contains("\r\n[opciones]\r\nmotor=0\r\npantalla=0\r\n"));
}

// A folder named tarnyx.ini makes the write fail; the single error must begin with the German
// ajustes_no_guardados text holding the path in the system's separators, and idioma_ind is
// restored before any assert can end the test.
TEST_F(Ajustes, UnwritableSettingsFileIsReported) {
    form_principal_create();
    // A folder in the file's place refuses the write even to the superuser.
    QDir().mkpath(base.host + "tarnyx.ini");
    // Said in the interface language, whatever it is.
    const uint8_t antes = idioma_ind;
    idioma_ind = idioma_aleman;
    EXPECT_FALSE(form_principal_close());
    idioma_ind = antes;
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].contains("tarnyx.ini"));
    // The file as the user of this system reads its path, the system's words
    // under it.
    EXPECT_TRUE(
        guion.errores[0].startsWith(texto_propio(tipo_texto::ajustes_no_guardados, idioma_aleman)
                                        .arg(QDir::toNativeSeparators(base.host + "tarnyx.ini"))))
        << guion.errores[0].toStdString();
}

// With dir_base pointing at a missing folder the close reports success, writes nothing and does
// not create the folder.
TEST_F(Ajustes, NoSettingsWrittenWhenTheBaseFolderIsGone) {
    form_principal_create();
    main_config.dir_base = base.windows + "gone\\";
    EXPECT_TRUE(form_principal_close());
    EXPECT_FALSE(base.existe("gone"));
}

// Only the existing qmx.ini and ares.bml are edited: qmx gets auto_exec=1 and a [dir] section of
// ROM and sample paths, both Saves lines of ares.bml, matched without regard to case, point at
// extras\nvram\, and scummvm.ini is not created.
TEST_F(Ajustes, StartUpEditsOnlyExistingEmulatorFiles) {
    base.escribir("qmx/qmx.ini", "[qmx]\r\nauto_exec=0\r\n");
    base.escribir("extras/config/ares.bml", "Paths\r\n  Saves: C:\\old\\\r\n  SAVES: x\r\n");
    form_principal_create();
    const QString w = base.windows;
    EXPECT_EQ(QString::fromLatin1(base.leer("qmx/qmx.ini")),
              "[qmx]\r\nauto_exec=1\r\n[dir]\r\narcade=" + w + "qmx\\roms;\r\ndir_samples=" + w +
                  "qmx\\samples\r\nspectrum_rom_48=" + w + "qmx\\roms\\spectrum.zip\r\n" +
                  "spectrum_rom_128=" + w + "qmx\\roms\\spec128.zip\r\nspectrum_rom_plus3=" + w +
                  "qmx\\roms\\plus3.zip\r\n");
    EXPECT_EQ(QString::fromLatin1(base.leer("extras/config/ares.bml")),
              "Paths\r\n  Saves: " + w + "extras\\nvram\\\r\n  Saves: " + w +
                  "extras\\nvram\\\r\n");
    EXPECT_FALSE(base.existe("extras/config/scummvm.ini"));
}

TEST_F(Ajustes, CleaningRefusesNamesOutsideTheProgramFolder) {
    base.escribir("viejo.txt", "x");
    base.escribir("SAMNMAX.CD/CD/data", "x");
    base.escribir("OTRO/data", "x");
    base.escribir("keep.txt", "x");
    base.escribir("sub/keep.txt", "x");
    form_principal_create();
    // Entries are split on "$", so empty pieces occur; only viejo.txt goes, while the absolute,
    // drive-qualified and ".."-bearing names leave keep.txt in place.
    ficheros_clean = "viejo.txt$$/etc/passwd$..\\keep.txt$C:\\keep.txt$sub\\..\\keep.txt$";
    // ".", "\" and ".." would name the base or its parent and are refused, as the surviving qmx
    // folder shows; OTRO goes with its file, while SAMNMAX.CD keeps its content on this pass.
    dirs_clean = "SAMNMAX.CD$$OTRO$.$\\$..";
    limpieza_ficheros();
    EXPECT_FALSE(base.existe("viejo.txt"));
    EXPECT_TRUE(base.existe("keep.txt"));
    EXPECT_TRUE(base.existe("sub/keep.txt"));
    EXPECT_TRUE(base.existe("SAMNMAX.CD/CD/data"));
    EXPECT_FALSE(base.existe("OTRO"));
    EXPECT_TRUE(base.existe("qmx"));

    // Once SAMNMAX.CD holds nothing, the same entry removes it.
    QFile::remove(base.host + "SAMNMAX.CD/CD/data");
    QDir(base.host + "SAMNMAX.CD/CD").removeRecursively();
    dirs_clean = "SAMNMAX.CD";
    limpieza_ficheros();
    EXPECT_FALSE(base.existe("SAMNMAX.CD"));
}

// Empty, rooted or drive-qualified names and any "." or ".." component are unsafe, and both
// separators are accepted; cambiar_path turns every "/" into "\".
TEST(RutasAjustes, SafeRelativeNames) {
    struct caso {
        const char* nombre;
        bool seguro;
    } casos[] = {{"a.txt", true},  {"dir\\sub", true},  {"dir/sub", true}, {"", false},
                 {"\\abs", false}, {"/abs", false},     {"C:\\x", false},  {"C:x", false},
                 {"..", false},    {"a\\..\\b", false}, {".", false},      {".\\", false}};
    for (const caso& c : casos)
        EXPECT_EQ(nombre_relativo_seguro(c.nombre), c.seguro) << c.nombre;
    EXPECT_EQ(cambiar_path("a/b\\c/"), QString("a\\b\\c\\"));
}
