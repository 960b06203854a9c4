// The launch pipeline from the selected row to a started emulator, with the
// recorder standing in for the emulators.
#include "comun.h"
#include "grabacion.h"

#include "download/descargas.h"
#include "i18n/idiomas.h"
#include "launch/crc32.h"
#include "launch/ejecutar.h"
#include "support/base_temporal.h"
#include "support/guion.h"
#include "support/zip_prueba.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include <zlib.h>

namespace {

class Pipeline : public ::testing::Test {
protected:
    base_temporal base;
    grabacion g;
    QString b; // the base folder in Windows form

    // Each test gets a fresh temporary base and resets the globals a launch reads or sets: the
    // dialog script, the download requests, the language, the download list and the running flag.
    // A launch sets estoy_ejecutando (the first test expects it true afterwards), so it must start
    // false for each test's checks to mean anything.
    void SetUp() override {
        b = base.windows;
        guion.limpiar();
        nada_pedido();
        idioma_ind = idioma_espanol;
        rellenar_list_descarga();
        estoy_ejecutando = false;
        // No server: the package checksum query answers "none" at once.
        url_base.clear();
        // An empty tarnyx.conf makes TEMP exist with a file in it; the folder-escape test checks
        // that this file survives every rejected folder name.
        base.escribir("TEMP/tarnyx.conf", "");
    }

    // Builds the selected catalogue entry and sets the global motor to match; for motor_qmx the
    // entry is made with 255 instead of the motor number. The default exec JUEGO.EXE is the
    // command that appears in the expected start.bat. The returned reference lets a test change
    // fields before form_principal_execute.
    tipo_final& juego(int32_t motor, const QString& dir) {
        tipo_final& j = un_juego(uint8_t(motor == motor_qmx ? 255 : motor));
        main_config.motor = motor;
        j.nombre = "Juego";
        j.dir = dir;
        j.exec = "JUEGO.EXE";
        return j;
    }

    // Puts the recorder program at a base-relative path written with '/', so the launch finds an
    // emulator there.
    void emulador(const QString& relativo) { grabacion::instalar(base.host + relativo); }

    // Forgets what earlier launches asked of the download side.
    static void nada_pedido() {
        guion.dialogos_descarga.clear();
        crc32_revisado.fill(false);
        juego_descarga = -2;
    }
    // What the launch asked of the download side, in order of the steps: the
    // download offered for a game (its catalogue index and the offer's
    // kind), then the emulator package check (past its installed-package
    // test, the system's checksum is looked at once per run).
    static QStringList pedido() {
        // Every download dialog line uses the same juego_descarga, so several offers in one run
        // would all show the last index. For example, dialogos_descarga {3} with crc32_revisado[1]
        // set gives {"descargar_juego 0 3", "comprobar_emu 1"}.
        QStringList r;
        for (int tipo : guion.dialogos_descarga)
            r << QString("descargar_juego %1 %2").arg(juego_descarga).arg(tipo);
        for (size_t m = 0; m < crc32_revisado.size(); ++m)
            if (crc32_revisado[m])
                r << QString("comprobar_emu %1").arg(m);
        return r;
    }
};

// A game without an archive is started from its own folder. The checksum is not tested and the
// TEMP folder of the same name is left alone; only the package check at index 1 is recorded, the
// index every ScummVM case here expects.
TEST_F(Pipeline, JuegoSinArchivarSeLanzaDesdeSuCarpeta) {
    tipo_final& j = juego(motor_scummvm, "Monkey Island");
    j.crc32 = 0x12345678; // no archive: no checksum is computed
    base.escribir("Monkey Island/MONKEY.000", "x");
    // A leftover in TEMP under the game's name; it must survive, because only archived games are
    // unpacked there.
    base.escribir("TEMP/Monkey Island/viejo", "x");
    emulador("extras/scummvm/scummvm.exe");

    // The one entry point every test drives: from the selected row to the started emulator.
    form_principal_execute();

    EXPECT_TRUE(estoy_ejecutando);
    // On failure, the joined errors show which message was raised.
    EXPECT_EQ(guion.mensajes(), 0) << guion.errores.join('|').toStdString();
    EXPECT_EQ(pedido(), QStringList{"comprobar_emu 1"});
    EXPECT_TRUE(base.existe("TEMP/Monkey Island/viejo"));
    const tipo_grabacion r = g.esperar();
    ASSERT_TRUE(r.llego);
#ifdef _WIN32
    // The recorder is the Windows package's program: the parameter string as
    // it is, Windows paths and the console switch.
    EXPECT_EQ(r.argumentos,
              (QStringList{"--no-console", "--config=" + b + "extras\\config\\scummvm.ini",
                           "--path=" + b + "Monkey Island", "--auto-detect", "--native-mt32",
                           "--language=en"}));
#else
    // The recorder is a native program in ScummVM's place: it gets the
    // native argument list, host paths and no Windows console switch.
    EXPECT_EQ(r.argumentos, (QStringList{"--config=" + base.host + "extras/config/scummvm.ini",
                                         "--path=" + base.host + "Monkey Island", "--auto-detect",
                                         "--native-mt32", "--language=en"}));
#endif
}

// Archived games are unpacked into TEMP/<dir>. The archive is zip_games/<dir> plus the extension
// for its kind: zip 1 means MONKEY becomes MONKEY.zip, and zip 2 means games/abc becomes
// games/abc.rar. Subfolders of the archive are kept.
TEST_F(Pipeline, JuegoArchivadoSeDesempaquetaEnTemp) {
    // The RAR fixtures come from TARNYX_FIXTURES; if the file cannot be opened, the message prints
    // that folder.
    const QString fixtures = qEnvironmentVariable("TARNYX_FIXTURES");
    QFile rar(fixtures + "/rar/rar4_subdir.rar");
    ASSERT_TRUE(rar.open(QIODevice::ReadOnly)) << fixtures.toStdString();
    base.escribir("zip_games/MONKEY.zip", zip_de({{"MONKEY.000", "datos"}, {"SUB/X.DAT", "x"}}));
    base.escribir("zip_games/games/abc.rar", rar.readAll());
    // The RAR reader finds its library beside this program, not in the base
    // folder, which is elsewhere.
    struct {
        QString dir;
        uint8_t zip;
        QString carpeta_host, extraido;
    } const casos[] = {
        {"MONKEY", 1, "TEMP/MONKEY", "SUB/X.DAT"},
        {"games/abc", 2, "TEMP/games/abc", "testdir/test.txt"},
    };
    emulador("extras/scummvm/scummvm.exe");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dir.toStdString());
        // The fixture runs SetUp once per test, so each case resets the requests and the script
        // itself.
        nada_pedido();
        guion.limpiar();
        QFile::remove(g.fichero);
        tipo_final& j = juego(motor_scummvm, c.dir);
        j.zip = c.zip;
        j.crc32 = 0; // no checksum test
        base.escribir(c.carpeta_host + "/de_antes", "x");

        form_principal_execute();

        EXPECT_EQ(guion.mensajes(), 0) << guion.errores.join('|').toStdString();
        EXPECT_EQ(pedido(), QStringList{"comprobar_emu 1"});
        EXPECT_TRUE(base.existe(c.carpeta_host + "/" + c.extraido));
        EXPECT_FALSE(base.existe(c.carpeta_host + "/de_antes"));
        // QStringList::value(0) returns an empty string when nothing was recorded, so a missing
        // busy indicator fails the comparison instead of crashing.
        EXPECT_EQ(guion.ocupado.value(0), "mostrar 1");
        const tipo_grabacion r = g.esperar();
        ASSERT_TRUE(r.llego);
#ifdef _WIN32
        // The Windows package's program gets the folder in Windows form.
        const QString carpeta = b + QString(c.carpeta_host).replace(u'/', u'\\');
#else
        // The native recorder gets the host path unchanged.
        const QString carpeta = base.host + c.carpeta_host;
#endif
        EXPECT_TRUE(r.argumentos.contains("--path=" + carpeta))
            << c.dir.toStdString() << " " << r.argumentos.join(' ').toStdString();
    }
}

// The stored checksum is compared with a CRC-32 over the whole archive file. A match launches
// silently; a mismatch offers a new download of kind 3 for catalogue index 0, and a declined offer
// still unpacks and launches.
TEST_F(Pipeline, SumaDeControlDelArchivo) {
    const QByteArray datos = zip_de({{"MONKEY.000", "datos"}});
    // zlib's crc32 seeded with 0 over every byte of the archive, the value a matching entry must
    // hold; buena ^ 1 flips the lowest bit so it can never match.
    const uint32_t buena =
        uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(datos.constData()), uInt(datos.size())));
    base.escribir("zip_games/MONKEY.zip", datos);
    emulador("extras/scummvm/scummvm.exe");
    struct {
        uint32_t crc;
        QStringList llamadas;
    } const casos[] = {
        {buena, {"comprobar_emu 1"}},
        // A declined new download still launches the game.
        {buena ^ 1, {"descargar_juego 0 3", "comprobar_emu 1"}},
    };
    for (const auto& c : casos) {
        nada_pedido();
        tipo_final& j = juego(motor_scummvm, "MONKEY");
        j.zip = 1;
        j.crc32 = c.crc;
        form_principal_execute();
        EXPECT_EQ(pedido(), c.llamadas);
        EXPECT_TRUE(base.existe("TEMP/MONKEY/MONKEY.000"));
    }
    EXPECT_EQ(guion.mensajes(), 0);
}

// zip is 1 but no archive was written. The launch ends with exactly one error, asks nothing of the
// download side (not even the package check), and starts nothing.
TEST_F(Pipeline, ArchivoIlegibleTerminaConElError) {
    tipo_final& j = juego(motor_scummvm, "MONKEY");
    j.zip = 1;
    j.crc32 = 5;
    emulador("extras/scummvm/scummvm.exe");
    form_principal_execute();
    EXPECT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(pedido().isEmpty());
    EXPECT_FALSE(g.hubo_arranque());
}

TEST_F(Pipeline, ArchivoDanadoSeExplicaYNoSeLanza) {
    QByteArray danado = zip_de({{"MONKEY.000", "datos"}});
    // Byte 3 is overwritten so the first member's header no longer reads.
    danado[3] = char(0x7f); // the first member's header is broken
    base.escribir("zip_games/MONKEY.zip", danado);
    emulador("extras/scummvm/scummvm.exe");
    tipo_final& j = juego(motor_scummvm, "MONKEY");
    j.zip = 1;
    idioma_ind = idioma_frances;
    form_principal_execute();
    // ASSERT, so errores[0] is never read when the list is empty.
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(
        guion.errores[0].startsWith(QString::fromUtf8("Impossible de décompresser « MONKEY.zip »")))
        << guion.errores[0].toStdString();
    // The busy indicator's last recorded step must be "ocultar" even on this error path.
    EXPECT_EQ(guion.ocupado.back(), "ocultar");
    EXPECT_TRUE(pedido().isEmpty());
    EXPECT_FALSE(g.hubo_arranque());
    // SetUp also sets Spanish, so a failed ASSERT that returns before this line cannot leave
    // French for the next test.
    idioma_ind = idioma_espanol;
}

// A RAR archive that cannot be unpacked whole is said in the user's language,
// naming it, and nothing is started over the half-filled folder.
TEST_F(Pipeline, ArchivoRarDanadoSeExplicaYNoSeLanza) {
    const QString fixtures = qEnvironmentVariable("TARNYX_FIXTURES");
    QFile rar(fixtures + "/rar/derived/rar4_truncated.rar");
    ASSERT_TRUE(rar.open(QIODevice::ReadOnly)) << fixtures.toStdString();
    base.escribir("zip_games/MONKEY.rar", rar.readAll());
    emulador("extras/scummvm/scummvm.exe");
    tipo_final& j = juego(motor_scummvm, "MONKEY");
    j.zip = 2;
    // 0 means no checksum test, so the damage is found only by unpacking.
    j.crc32 = 0;
    idioma_ind = idioma_italiano;
    form_principal_execute();
    ASSERT_EQ(guion.errores.size(), 1);
    // The whole Italian message is compared, including the archive's name.
    EXPECT_EQ(guion.errores[0],
              QString::fromUtf8("\"MONKEY.rar\" è danneggiato e non è stato possibile "
                                "decomprimerlo. Scaricalo di nuovo."));
    // The members before the damage came out; the game is not started.
    EXPECT_TRUE(base.existe("TEMP/MONKEY/testdir/test.txt"));
    EXPECT_EQ(guion.ocupado.back(), "ocultar");
    EXPECT_TRUE(pedido().isEmpty());
    EXPECT_FALSE(g.hubo_arranque());
    // Restores the default; SetUp covers the case where an ASSERT returns early.
    idioma_ind = idioma_espanol;
}

// Each name either leaves TEMP or names TEMP itself. The names mix both separators, absolute and
// drive forms, bare dots and spaces, 16 in all. For every one, nothing is asked of the download
// side and no file inside or outside TEMP is removed.
TEST_F(Pipeline, CarpetaQueSaleDeTempNoSeBorraNiSeLanza) {
    emulador("extras/scummvm/scummvm.exe");
    // "../x" seen from TEMP reaches this file beside TEMP, and "x" inside TEMP is this other one.
    // Deleting a wrongly accepted folder would remove one of them.
    base.escribir("x/guardar", "x");
    base.escribir("TEMP/x/guardar", "x");
    // "" and "." (and their like) name TEMP itself, which holds tarnyx.conf.
    for (const QString dir : {"..\\x", "../x", "a\\..\\..\\x", "..", "\\x", "/x", "C:\\x", "", ".",
                              "./", ".\\.", "\\", "...", " ", ". .", "x\\.. "}) {
        // Labels each failure with the name being tried.
        SCOPED_TRACE(dir.toStdString());
        nada_pedido();
        tipo_final& j = juego(motor_scummvm, dir);
        j.zip = 1;
        form_principal_execute();
        EXPECT_TRUE(pedido().isEmpty());
        EXPECT_TRUE(base.existe("x/guardar"));
        EXPECT_TRUE(base.existe("TEMP/x/guardar"));
    }
    EXPECT_TRUE(base.existe("TEMP/tarnyx.conf"));
    // Checked once after all 16 names: none of them started anything.
    EXPECT_FALSE(g.hubo_arranque());
}

// The same check accepts both separators, dots inside a name and a leading dot. "x..." passes
// here, while "..." alone is refused by the launch above.
TEST(CarpetaDentroDeTemp, NombresAdmitidos) {
    for (const QString d : {"MONKEY", "games/abc", "a\\b", "a..b", "x...", ".x"})
        EXPECT_TRUE(carpeta_dentro_de_temp(d)) << d.toStdString();
}

// texto_mensaje replaces each upper-case [KEY_DISK] with the key text for the motor and MS-DOS
// flag, and each [RET] with "\n\r"; the lower-case markers stay as they are. For motor 4 with
// msdos 1 it yields "Pulsa FIN+F1 y FIN+F1\n\rfin[ret] [key_disk]". Motor 0 gives different keys
// for msdos 0 and 1.
TEST(MensajeInfo, TeclaDeDiscoPorSistema) {
    const QString m = "Pulsa [KEY_DISK] y [KEY_DISK][RET]fin[ret] [key_disk]";
    struct {
        int32_t motor;
        int msdos;
        QString tecla;
    } const casos[] = {
        {0, 0, "CONTROL+F4"}, {0, 1, "F11+O"},  {1, 1, ""},    {2, 1, "F3"},
        {3, 1, "ALT+O"},      {4, 1, "FIN+F1"}, {5, 1, "F11"}, {6, 1, ""},
        {7, 1, ""},           {8, 1, ""},       {9, 0, ""},    {10, 1, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(texto_mensaje(m, c.motor, c.msdos),
                  "Pulsa " + c.tecla + " y " + c.tecla + "\n\rfin[ret] [key_disk]")
            << c.motor;
    // A text without markers comes back unchanged.
    EXPECT_EQ(texto_mensaje("Sin marcas", 0, 1), "Sin marcas");
}

// The game's message is shown before the launch only when opciones.mensaje_info is on, and never
// for ScummVM. The Amiga case expects the key text FIN+F1 with the [RET] turned into "\n\r".
TEST_F(Pipeline, MensajeAntesDeLanzarSalvoEnScummVm) {
    emulador("extras/winuae/winuae.exe");
    emulador("extras/scummvm/scummvm.exe");
    struct {
        int32_t motor;
        bool casilla;
        QStringList infos;
    } const casos[] = {
        {motor_amiga, true, {"Disco: FIN+F1\n\rsigue"}},
        {motor_amiga, false, {}},
        {motor_scummvm, true, {}},
    };
    for (const auto& c : casos) {
        // Cleared each case so that infos holds only this case's messages.
        guion.limpiar();
        tipo_final& j = juego(c.motor, "J");
        j.mensaje = "Disco: [KEY_DISK][RET]sigue";
        opciones.mensaje_info = c.casilla;
        form_principal_execute();
        EXPECT_EQ(guion.infos, c.infos) << c.motor;
    }
}

// A QMX game skips the archive, checksum, package and message steps, even with zip 1, a non-zero
// crc32 and a message set. The emulator is started with no arguments, and the settings go into
// qmx/qmx.ini instead: ciclos 7 becomes maquina=7 and sound off becomes sonido_ena=0.
TEST_F(Pipeline, QmxSaltaTodoLoDemas) {
    tipo_final& j = juego(motor_qmx, "spectrum");
    j.zip = 1;
    j.crc32 = 5; // no archive on disk: a checksum test would fail
    j.mensaje = "Hola";
    j.ciclos = 7;
    opciones.sonido = false;
    // An existing CRLF ini that the launch must rewrite, not replace wholesale from nothing.
    base.escribir("qmx/qmx.ini", "[qmx]\r\nauto_exec=1\r\n");
    emulador("qmx/qmx.exe");

    form_principal_execute();

    EXPECT_TRUE(pedido().isEmpty());
    EXPECT_EQ(guion.mensajes(), 0);
    const tipo_grabacion r = g.esperar();
    ASSERT_TRUE(r.llego);
    EXPECT_TRUE(r.argumentos.isEmpty());
    const QByteArray ini = base.leer("qmx/qmx.ini");
    EXPECT_TRUE(ini.contains("maquina=7")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("sonido_ena=0")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("video=2")) << ini.toStdString();
}

// A game marked mal is offered for download with kind 1 for index 0, and estoy_ejecutando ends
// true either way. Declined, nothing starts. Accepted, the handler sets descarga_ok and closes the
// dialog, and the launch goes on to the package check and the start.
TEST_F(Pipeline, JuegoQueFaltaSeOfreceDescargar) {
    emulador("extras/scummvm/scummvm.exe");
    for (bool acepta : {false, true}) {
        nada_pedido();
        idioma_ind = idioma_espanol;
        // Repeats parts of SetUp because both answers run inside one test.
        rellenar_list_descarga();
        estoy_ejecutando = false;
        QFile::remove(g.fichero);
        tipo_final& j = juego(motor_scummvm, "MONKEY");
        j.mal = true;
        // The download, when accepted, arrives as the workflow ends it.
        guion.botones_descarga = {acepta};
        guion.aceptar_descarga = [] {
            descarga_ok = true;
            dialogo_descarga_cerrar();
        };
        form_principal_execute();
        EXPECT_TRUE(estoy_ejecutando);
        if (acepta) {
            EXPECT_EQ(pedido(), (QStringList{"descargar_juego 0 1", "comprobar_emu 1"}));
            EXPECT_TRUE(g.hubo_arranque());
        } else {
            EXPECT_EQ(pedido(), QStringList{"descargar_juego 0 1"});
            EXPECT_FALSE(g.hubo_arranque());
        }
    }
}

// Without a selected row (juego_actual -1), the launch does nothing and leaves the running flag
// false. With the row back but the emulator program removed, one question naming ScummVM is asked,
// and nothing is started.
TEST_F(Pipeline, SinFilaNiEmuladorNoSeLanzaNada) {
    emulador("extras/scummvm/scummvm.exe");
    juego(motor_scummvm, "MONKEY");
    opciones.juego_actual = -1;
    form_principal_execute();
    EXPECT_FALSE(estoy_ejecutando);
    EXPECT_TRUE(pedido().isEmpty());

    // The package is not there and the user declines it.
    opciones.juego_actual = 0;
    QFile::remove(base.host + "extras/scummvm/scummvm.exe");
    form_principal_execute();
    ASSERT_EQ(guion.preguntas.size(), 1);
    EXPECT_TRUE(guion.preguntas[0].contains("ScummVM")) << guion.preguntas[0].toStdString();
    EXPECT_FALSE(g.hubo_arranque());
}

// Cancelling the checksum query ends the launch before anything is recorded, including the package
// check. One job was begun and no box was shown.
TEST_F(Pipeline, ConsultaDeSumaCanceladaNoLanzaNada) {
    emulador("extras/scummvm/scummvm.exe");
    juego(motor_scummvm, "MONKEY");
    // A server that would be asked; the user cancels before its answer.
    url_base = "https://127.0.0.1:9";
    guion.cancelar_al_empezar = true;
    form_principal_execute();
    EXPECT_FALSE(g.hubo_arranque());
    EXPECT_TRUE(pedido().isEmpty()) << pedido().join(' ').toStdString();
    EXPECT_EQ(guion.trabajos.size(), 1);
    EXPECT_TRUE(guion.cajas.isEmpty());
}

// The package is there, but its program is no program: a text, which would
// need wine, and a native program that cannot be started. Nothing on the
// machine's PATH (wine, a native build of the emulator) takes part.
TEST_F(Pipeline, EmuladorQueNoPuedeArrancarSeExplica) {
    // "\x7f" is closed before "ELF" because a hex escape swallows every following hex digit, and E
    // and F are hex digits.
    const std::pair<const char*, QByteArray> casos[] = {{"text", "texto"},
                                                        {"broken ELF", "\x7f"
                                                                       "ELF roto"}};
    // The destructor puts PATH back even when an ASSERT leaves the test early.
    struct tipo_path {
        QByteArray antes = qgetenv("PATH");
        ~tipo_path() { qputenv("PATH", antes); }
    } path;
    // A PATH naming a folder with no programs, so no wine or native emulator on the machine can be
    // found.
    qputenv("PATH", (base.host + "sin_programas").toUtf8());
    for (const auto& [nombre, contenido] : casos) {
        SCOPED_TRACE(nombre);
        guion.limpiar();
        juego(motor_snes, "SNES");
        base.escribir("extras/ares/ares.exe", contenido);
        form_principal_execute();
        ASSERT_EQ(guion.errores.size(), 1);
        // The error must name the program that could not start.
        EXPECT_TRUE(guion.errores[0].contains("ares.exe")) << guion.errores[0].toStdString();
    }
}

// start.bat ends every line with CRLF, changes to the game's folder, runs exec_pre with its [RET]
// turned into "\n\r", then runs the exec followed by a space and exits. The arguments are compared
// whole and in order, always in Windows form, with no host branch as the ScummVM case has.
TEST_F(Pipeline, MsDosEscribeStartBatYArrancaDosboxX) {
    tipo_final& j = juego(motor_msdos_, "LOOM");
    j.nombre = "Loom";
    j.exec_pre = "echo A[RET]echo B";
    main_config.motor_msdos = 1;
    opciones.pantalla_completa = false;
    opciones.sonido = true;
    emulador("extras/dosbox_x/dosbox-x.exe");

    form_principal_execute();

    EXPECT_EQ(base.leer("TEMP/start.bat"),
              "@echo off\r\nc:\r\ncd \\\r\ncd LOOM\r\necho A\n\recho B\r\nJUEGO.EXE \r\nexit\r\n");
    const tipo_grabacion r = g.esperar();
    ASSERT_TRUE(r.llego);
    // b ends with a separator, as b + "extras\\..." shows; the first argument is the base without
    // it.
    const QString corta = b.left(b.size() - 1);
    EXPECT_EQ(r.argumentos, (QStringList{corta,
                                         "--conf",
                                         b + "extras\\config\\dosbox-x.conf",
                                         "-set",
                                         "output=direct3d",
                                         "-set",
                                         "windowresolution=900x676",
                                         "--conf",
                                         b + "TEMP\\tarnyx.conf",
                                         "--noprimaryconf",
                                         "-set",
                                         "mt32.romdir=" + b + "extras\\mt32",
                                         "-set",
                                         "nosound=false",
                                         "-set",
                                         "fullscreen=false",
                                         "-set",
                                         "cycles=12000",
                                         "-c",
                                         "c:\\TEMP\\start.bat",
                                         "-set",
                                         "titlebar=Loom",
                                         "-set",
                                         "showmenu=true",
                                         "-set",
                                         "quit warning=false",
                                         "-set",
                                         "autolock=true",
                                         "-set",
                                         "showbasic=false",
                                         "-set",
                                         "fastbioslogo=true",
                                         "-set",
                                         "disable graphical splash=true",
                                         "-set",
                                         "startbanner=false",
                                         "-set",
                                         "memsize=16",
                                         "-set",
                                         "mididevice=mt32",
                                         "-set",
                                         "gustype=max",
                                         "-set",
                                         "ultradir=C:\\extras\\ULTRASND",
                                         "-set",
                                         "disney=true",
                                         "-set",
                                         "mouse_emulation=always"}));
}

} // namespace

namespace {

// The Windows 98 image is restored from win98.zip before each launch, overwriting whatever the
// previous game wrote into win98.img. The first four arguments mount that image as c: and the
// game's exec, an image in its folder, as d:.
TEST_F(Pipeline, Windows98ArrancaDeUnaImagenLimpia) {
    base.escribir("extras/win98/win98.zip", zip_de({{"win98.img", "limpia"}}));
    base.escribir("extras/win98/win98.img", "escrita por el juego anterior");
    emulador("extras/dosbox_x/dosbox-x.exe");
    tipo_final& j = juego(motor_win98, "QUAKE");
    // Here exec names a disk image, not a program.
    j.exec = "QUAKE.IMG";

    form_principal_execute();

    EXPECT_EQ(base.leer("extras/win98/win98.img"), "limpia");
    const tipo_grabacion r = g.esperar();
    ASSERT_TRUE(r.llego);
    EXPECT_EQ(r.argumentos.mid(0, 4),
              (QStringList{"-c", "imgmount c: " + b + "extras\\win98\\win98.img", "-c",
                           "imgmount d: " + b + "QUAKE\\QUAKE.IMG"}));
}

} // namespace
