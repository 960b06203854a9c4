// Native emulator builds: the adapter from the launcher's Windows parameter
// strings to native argument lists, and where the native program is found.
#include "platform/nativos.h"
#include "platform/rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Gtest picks this overload to print a QString in failure messages, so a mismatch shows quoted
// text rather than raw object bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Each test gets a base folder inside a temporary directory and a Wine prefix whose drive D: links
// to another folder of it, so Windows paths on both Z: and D: can become host paths; WINEPREFIX is
// restored afterwards.
class Adaptador : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString h; // host form of the base folder, with "/"
    QString w; // the same in Windows form, with "\"
    // Null when WINEPREFIX was unset, which TearDown tells apart from an empty value so that it
    // unsets the variable instead of setting it empty.
    QByteArray prefijo_antes;

    void SetUp() override {
        // Read before the skip: gtest still runs TearDown after GTEST_SKIP in SetUp, and TearDown
        // needs this value.
        prefijo_antes = qgetenv("WINEPREFIX");
#ifdef _WIN32
        GTEST_SKIP() << "the adapter serves native emulator builds, a POSIX matter: on Windows "
                        "the Windows package gets its parameter string as it is";
#endif
        h = dir.path() + "/base/";
        QDir().mkpath(h);
        w = ruta_windows(h);
        // The expected argument lists below rely on w being h in Z: form, the drive that stands
        // for "/" here.
        ASSERT_TRUE(w.startsWith("Z:\\"));
        // A Wine prefix whose drive D: is a folder of the test.
        QDir().mkpath(dir.path() + "/prefijo/dosdevices");
        QDir().mkpath(dir.path() + "/unidad_d/Juegos");
        // The link name "d:" inside dosdevices is what makes D:\Juegos resolve to unidad_d/Juegos.
        QFile::link(dir.path() + "/unidad_d", dir.path() + "/prefijo/dosdevices/d:");
        qputenv("WINEPREFIX", (dir.path() + "/prefijo").toUtf8());
    }
    void TearDown() override {
        if (prefijo_antes.isNull())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", prefijo_antes);
    }
    // Creates an empty file under the base folder, parents included; the Hatari cases need the
    // settings file and TOS image present, since -c and --tos pairs naming a missing file are
    // dropped, unlike --disk-a.
    void fichero(const QString& relativo) const {
        QDir().mkpath(QFileInfo(h + relativo).path());
        QFile f(h + relativo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

// que labels the failure, clave is the emulator key (empty in the cases that only exercise quoting
// and path conversion), parametros the Windows string and esperado the native argument list.
struct caso_adaptador {
    const char* que;
    QString clave;
    QString parametros;
    QStringList esperado;
};

TEST_F(Adaptador, ParametrosDeCadaMotorAArgumentosNativos) {
    // The game folder is on disk in lower case, as archives often hold it.
    QDir().mkpath(h + "temp/lure_de");
    fichero("extras/config/hatari.cfg");
    fichero("extras/hatari/TOS/tos104uk.img");
    // The host folder behind drive D:, through the link made in SetUp.
    const QString d = dir.path() + "/unidad_d/";
    // Traced rules: quotes are stripped and Windows paths become host paths even inside
    // --opt="..." or key="..." pieces; runs of spaces yield no empty arguments; TEMP\LURE_DE takes
    // the case found on disk; an unlinked drive such as Q: maps onto "/", and a lone "c:\" becomes
    // "/"; the Atari path after --auto, "C:relative" and "--opt=C:" stay as given.
    const caso_adaptador casos[] = {
        {"ScummVM: console switch dropped, quoted --opt= paths, case found on disk",
         "scummvm",
         "--no-console --config=\"" + w + "extras\\config\\scummvm.ini\" --path=\"" + w +
             "TEMP\\LURE_DE\" --auto-detect --native-mt32  --language=de",
         {"--config=" + h + "extras/config/scummvm.ini", "--path=" + h + "temp/lure_de",
          "--auto-detect", "--native-mt32", "--language=de"}},
        {"ScummVM: full screen, folder with spaces on drive D:",
         "scummvm",
         R"(--no-console --config="D:\Juegos\scummvm.ini" --path="D:\Juegos\Monkey Island 2" )"
         R"(--auto-detect --native-mt32 --fullscreen --language=en)",
         {"--config=" + d + "Juegos/scummvm.ini", "--path=" + d + "Juegos/Monkey Island 2",
          "--auto-detect", "--native-mt32", "--fullscreen", "--language=en"}},
        {"ScummVM: the switch is dropped wherever it is",
         "scummvm",
         "--path=\"Q:\\datos\\juego\" --no-console --language=it",
         {"--path=/datos/juego", "--language=it"}},
        {"Hatari: every file there; the Atari path of --auto kept",
         "hatari",
         "-c \"" + w + "extras\\config\\hatari.cfg\" --disk-a \"" + w + "ST\\DISCO A.ST\" -d \"" +
             w + "ST\\HD\" --auto C:\\JUEGO.PRG -f " +
             " --confirm-quit false --drive-b true --disk-b \"" + w + "ST\\B.ST\" --tos \"" + w +
             "extras\\hatari\\TOS\\tos104uk.img\" --machine st -j 1 --joy1 keys --sound off ",
         {"-c",
          h + "extras/config/hatari.cfg",
          "--disk-a",
          h + "ST/DISCO A.ST",
          "-d",
          h + "ST/HD",
          "--auto",
          "C:\\JUEGO.PRG",
          "-f",
          "--confirm-quit",
          "false",
          "--drive-b",
          "true",
          "--disk-b",
          h + "ST/B.ST",
          "--tos",
          h + "extras/hatari/TOS/tos104uk.img",
          "--machine",
          "st",
          "-j",
          "1",
          "--joy1",
          "keys",
          "--sound",
          "off"}},
        {"Hatari: settings file and TOS image of the missing package dropped",
         "hatari",
         "-c \"" + w + "extras\\config\\otro.cfg\" --disk-a \"" + w +
             "ST\\A.ST\"  --confirm-quit false --drive-b false --tos \"" + w +
             "extras\\hatari\\TOS\\tos162uk.img\"  --machine ste -j 1 --joy1 keys ",
         {"--disk-a", h + "ST/A.ST", "--confirm-quit", "false", "--drive-b", "false", "--machine",
          "ste", "-j", "1", "--joy1", "keys"}},
        {"-set key=value pieces and quoted names (DOSBox-X form)",
         "",
         "--conf \"" + w + "extras\\config\\dosbox-x.conf\" -set mt32.romdir=\"" + w +
             "extras\\mt32\" -set \"quit warning\"=false -set memsize=16",
         {"--conf", h + "extras/config/dosbox-x.conf", "-set", "mt32.romdir=" + h + "extras/mt32",
          "-set", "quit warning=false", "-set", "memsize=16"}},
        {"Ymir: a quoted disc image",
         "",
         " --fullscreen --disc \"" + w + "SAT\\JUEGO.CUE\"",
         {"--fullscreen", "--disc", h + "SAT/JUEGO.CUE"}},
        {"ares: an unquoted settings file path",
         "",
         "\"" + w + "SNES\\juego.sfc\" --settings-file " + w + "extras\\config\\ares.bml",
         {h + "SNES/juego.sfc", "--settings-file", h + "extras/config/ares.bml"}},
        {"AppleWin: drive options with quoted images",
         "",
         "-d1 \"D:\\Juegos\\a.dsk\" -d2-disconnected -conf \"" + w + "extras\\config\\apple2.ini\"",
         {"-d1", d + "Juegos/a.dsk", "-d2-disconnected", "-conf", h + "extras/config/apple2.ini"}},
        {"text that only looks like a path piece stays",
         "",
         R"(-s hardfile2=rw,DH0:Z:\x,0 --opt=C: --name=a\b C:relative c:\)",
         {"-s", R"(hardfile2=rw,DH0:Z:\x,0)", "--opt=C:", R"(--name=a\b)", "C:relative", "/"}},
    };
    // c.que names the failing case, since all cases run inside one test.
    for (const caso_adaptador& c : casos)
        EXPECT_EQ(argumentos_nativos(c.clave, c.parametros), c.esperado) << c.que;
}

// scummvm and hatari have table entries and winuae has none; every option entry of each emulator
// carries a reason over 20 characters and a non-negative argumentos count.
TEST(EmuladoresNativos, CadaOpcionDeLaTablaDiceSuMotivo) {
    ASSERT_NE(emulador_nativo("scummvm"), nullptr);
    ASSERT_NE(emulador_nativo("hatari"), nullptr);
    EXPECT_EQ(emulador_nativo("winuae"), nullptr);
    for (const tipo_emulador_nativo& e : emuladores_nativos())
        for (const tipo_opcion_windows& o : e.opciones) {
            EXPECT_GT(QString(o.motivo).size(), 20) << e.clave << " " << o.opcion;
            EXPECT_GE(o.argumentos, 0);
        }
}

// A drive letter, a colon and "\" or "/" are required, lower case allowed; empty text, bare "C:",
// drive-relative "C:x", POSIX and UNC paths, a digit drive and a path after an option prefix are
// rejected.
TEST(RutaWindows, QueEsUnaRutaDeWindows) {
    for (const char* si : {"C:\\", "z:\\a", "D:/juegos"})
        EXPECT_TRUE(es_ruta_windows(si)) << si;
    for (const char* no : {"", "C:", "C:x", "/home", "\\\\servidor\\x", "1:\\", "--a=C:\\"})
        EXPECT_FALSE(es_ruta_windows(no)) << no;
}

// Tests point PATH at folders of their own; base_host is the base in host form and base the
// Windows form that programa_nativo takes.
class ProgramaNativo : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString base_host, base;
    QByteArray path_antes;

    void SetUp() override {
        path_antes = qgetenv("PATH");
#ifdef _WIN32
        GTEST_SKIP() << "native emulator builds are a POSIX matter: on Windows the Windows "
                        "package itself runs";
#endif
        base_host = dir.path() + "/base/";
        QDir().mkpath(base_host);
        base = ruta_windows(base_host);
    }
    void TearDown() override {
        qputenv("PATH", path_antes);
    }

    // Writes contenido to ruta, parents created, and gives it owner read, write and execute unless
    // ejecutable is false, returning ruta for comparison; EXPECT_TRUE is used because ASSERT_*
    // only works in functions returning void.
    QString programa(const QString& ruta, const QByteArray& contenido, bool ejecutable = true) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();
        if (ejecutable)
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return ruta;
    }
};

// A Windows package in extras/scummvm makes the lookup empty even with a scummvm on PATH; once
// that file is a script, it is returned as the native program.
TEST_F(ProgramaNativo, ElPaqueteDeWindowsInstaladoManda) {
    const QString bin = dir.path() + "/bin";
    programa(bin + "/scummvm", "#!/bin/sh\n");
    qputenv("PATH", bin.toUtf8());
    // A Windows package: the native build is not used.
    programa(base_host + "extras/scummvm/scummvm.exe", QByteArray("MZ\x90\0", 4));
    EXPECT_EQ(programa_nativo("scummvm", base, QString()), QString());
    // A native program put in the package's place is itself the native build.
    const QString propio = programa(base_host + "extras/scummvm/scummvm.exe", "#!/bin/sh\n");
    EXPECT_EQ(programa_nativo("scummvm", base, QString()), propio);
}

// With an empty setting the PATH copy is found; an executable setting path is taken as is, spaces
// included; a missing or non-executable one gives an empty string, not the PATH copy; a bare name
// is searched on PATH; winuae never resolves.
TEST_F(ProgramaNativo, AjustePathYCarpetaDeJuegos) {
    const QString bin = dir.path() + "/bin";
    const QString en_path = programa(bin + "/hatari", "#!/bin/sh\n");
    const QString propio = programa(dir.path() + "/otro/mi hatari", "#!/bin/sh\n");
    programa(dir.path() + "/otro/no-ejecutable", "#!/bin/sh\n", false);
    qputenv("PATH", bin.toUtf8());
    EXPECT_EQ(programa_nativo("hatari", base, QString()), en_path);
    EXPECT_EQ(programa_nativo("hatari", base, propio), propio);
    // A setting that names nothing usable is not replaced by another build.
    EXPECT_EQ(programa_nativo("hatari", base, dir.path() + "/otro/falta"), QString());
    EXPECT_EQ(programa_nativo("hatari", base, dir.path() + "/otro/no-ejecutable"), QString());
    // A bare name in the setting is looked up on PATH.
    programa(bin + "/hatari-git", "#!/bin/sh\n");
    EXPECT_EQ(programa_nativo("hatari", base, "hatari-git"), bin + "/hatari-git");
    // An emulator without a native build never has one.
    programa(bin + "/winuae", "#!/bin/sh\n");
    EXPECT_EQ(programa_nativo("winuae", base, QString()), QString());
}

TEST_F(ProgramaNativo, LaCarpetaDeJuegosDeLaDistribucionSinPath) {
    // PATH names a folder that is never created, so only the distribution's games folder can
    // supply the program.
    qputenv("PATH", (dir.path() + "/vacio").toUtf8());
    // Debian's ScummVM lives in /usr/games, which root's PATH lacks.
    if (!QFileInfo(QStringLiteral("/usr/games/scummvm")).isExecutable())
        GTEST_SKIP() << "no /usr/games/scummvm here (scripts/install-deps installs it)";
    EXPECT_EQ(programa_nativo("scummvm", base, QString()), QStringLiteral("/usr/games/scummvm"));
}

} // namespace
