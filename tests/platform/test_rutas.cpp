#include "platform/ficheros.h"
#include "platform/rutas.h"
#include "support/enlace_prueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

TEST(Rutas, WindowsFormAndBack) {
    struct caso {
        const char* windows;
        const char* host;
    } casos[] = {
#ifdef _WIN32
        // Windows takes its own paths as they are, but for "/" made "\".
        {"Z:\\home\\ana\\tarnyx\\", "Z:\\home\\ana\\tarnyx\\"},
        {"Z:\\", "Z:\\"},
        {"z:/tmp/a b\\c.txt", "z:\\tmp\\a b\\c.txt"},
#else
        {"Z:\\home\\ana\\tarnyx\\", "/home/ana/tarnyx/"},
        {"Z:\\", "/"},
        {"z:\\tmp\\a b\\c.txt", "/tmp/a b/c.txt"},
#endif
    };
    for (const caso& c : casos) {
        EXPECT_EQ(ruta_host(c.windows), QString(c.host)) << c.windows;
    }
#ifdef _WIN32
    EXPECT_EQ(ruta_windows("C:/Users/ana/tarnyx/"), QString("C:\\Users\\ana\\tarnyx\\"));
#else
    EXPECT_EQ(ruta_windows("/home/ana/tarnyx/"), QString("Z:\\home\\ana\\tarnyx\\"));
#endif
    EXPECT_EQ(ruta_windows("juegos/doom"), QString("juegos\\doom"));
}

TEST(Rutas, MissingComponentsFoundWithoutRegardToCase) {
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath("Zip_Games/Doom");
    QFile f(tmp.path() + "/Zip_Games/Doom/doom.exe");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString base = ruta_windows(tmp.path());
#ifdef _WIN32
    // The system itself finds names without regard to case: the path is
    // passed on as given.
    EXPECT_EQ(ruta_host(base + "\\ZIP_GAMES\\DOOM\\DOOM.EXE"),
              base + "\\ZIP_GAMES\\DOOM\\DOOM.EXE");
    EXPECT_TRUE(existe_fichero(base + "\\zip_games\\doom\\DOOM.exe"));
    EXPECT_EQ(ruta_host(base + "\\zip_games\\NEW\\File.TXT"), base + "\\zip_games\\NEW\\File.TXT");
#else
    // The exact name wins; a missing one is looked up per component.
    EXPECT_EQ(ruta_host(base + "\\ZIP_GAMES\\DOOM\\DOOM.EXE"),
              tmp.path() + "/Zip_Games/Doom/doom.exe");
    EXPECT_TRUE(existe_fichero(base + "\\zip_games\\doom\\DOOM.exe"));
    // Past the first missing component the rest is kept as given, so new
    // files and folders are created with the program's own names.
    EXPECT_EQ(ruta_host(base + "\\zip_games\\NEW\\File.TXT"),
              tmp.path() + "/Zip_Games/NEW/File.TXT");
#endif
    EXPECT_FALSE(existe_carpeta(base + "\\zip_games\\NEW"));
}

TEST(Rutas, ProgramFolderFollowsTarnyxBase) {
    QTemporaryDir tmp;
    qputenv("TARNYX_BASE", tmp.path().toUtf8());
    EXPECT_EQ(carpeta_programa(), ruta_windows(tmp.path()) + "\\");
    qunsetenv("TARNYX_BASE");
}

TEST(Rutas, BaseFolderIsTheProgramFolderOnlyWhenItCanBeWritten) {
    QTemporaryDir propia, instalada, datos, base;
    // An installer's copy in a folder its user may write (a per-user install).
    QFile marca(instalada.path() + "/" + marca_instalacion);
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    const QString usuario = datos.path() + "/tarnyx";
    qputenv("XDG_DATA_HOME", datos.path().toUtf8());
    qputenv("LOCALAPPDATA", datos.path().toUtf8());
    qunsetenv("TARNYX_BASE");
    // The same folder, whatever the case of its last name on each system.
    const auto misma = [](const QString& a, const QString& b) {
        return QDir::cleanPath(ruta_host(a)).toLower() == QDir::cleanPath(ruta_host(b)).toLower();
    };
    struct caso {
        QString carpeta;
        bool portable;
    };
    std::vector<caso> casos = {
        {propia.path(), true},
        // A program folder that is gone or cannot be entered.
        {propia.path() + "/falta", false},
        {instalada.path(), false},
    };
#ifndef _WIN32
    // The tree an installed program lives in, even when root runs it.
    if (QDir("/usr/bin").exists())
        casos.push_back({"/usr/bin", false});
#endif
    for (const caso& c : casos) {
        const QString elegida = elegir_carpeta_base(c.carpeta);
        EXPECT_TRUE(elegida.endsWith(u'\\')) << qPrintable(c.carpeta);
        EXPECT_TRUE(misma(elegida, ruta_windows(c.portable ? c.carpeta : usuario)))
            << qPrintable(c.carpeta) << " -> " << qPrintable(elegida);
        // TARNYX_BASE wins over both.
        qputenv("TARNYX_BASE", base.path().toUtf8());
        EXPECT_EQ(elegir_carpeta_base(c.carpeta), ruta_windows(base.path()) + "\\");
        qunsetenv("TARNYX_BASE");
    }
    // A folder the user may not write: only the file mode stops a user who
    // is not root.
    QFile::setPermissions(propia.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (!QFileInfo(propia.path()).isWritable()) {
        EXPECT_TRUE(misma(elegir_carpeta_base(propia.path()), ruta_windows(usuario)));
    }
    QFile::setPermissions(propia.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("LOCALAPPDATA");
}

TEST(Rutas, ExecutableFolderIgnoresTarnyxBase) {
    // The folder this test program runs from, where the build puts the
    // libraries that the program ships.
    const QString propia = ruta_windows(qEnvironmentVariable("TARNYX_BIN_DIR")) + "\\";
    QTemporaryDir tmp;
    qputenv("TARNYX_BASE", tmp.path().toUtf8());
    // The build names its folder as the host does (on Wine a POSIX path, a
    // folder of the current drive): the same folder, in absolute form.
    const auto absoluta = [](const QString& r) {
        return QFileInfo(ruta_host(r)).absoluteFilePath();
    };
    EXPECT_EQ(absoluta(carpeta_ejecutable()), absoluta(propia));
    EXPECT_NE(carpeta_ejecutable(), carpeta_programa());
    qunsetenv("TARNYX_BASE");
    EXPECT_EQ(carpeta_ejecutable(), carpeta_programa());
}

TEST(Ficheros, FolderChainsSizesDeletionAndAnsiText) {
    QTemporaryDir tmp;
    const QString b = ruta_windows(tmp.path()) + "\\";
    ASSERT_TRUE(crear_carpetas(b + "a\\b\\c"));
    EXPECT_TRUE(existe_carpeta(b + "A\\B\\C"));
    ASSERT_TRUE(escribir_texto_ansi(b + "a\\b\\c\\t.bat", {"echo ñ€", "cd \\"}));
    EXPECT_EQ(tamano_de_fichero(b + "a\\b\\c\\t.bat"), 15);
    QByteArray datos;
    ASSERT_TRUE(leer_fichero(b + "a\\b\\c\\t.bat", datos));
    EXPECT_EQ(datos, QByteArray("echo \xF1\x80\r\ncd \\\r\n"));
    EXPECT_EQ(tamano_de_fichero(b + "nada.txt"), 0);
    EXPECT_TRUE(borrar_fichero(b + "nada.txt"));
    EXPECT_TRUE(borrar_fichero(b + "a\\b\\c\\t.bat"));
    EXPECT_FALSE(existe_fichero(b + "a\\b\\c\\t.bat"));
    EXPECT_TRUE(borrar_carpeta_entera(b + "a"));
    EXPECT_FALSE(existe_carpeta(b + "a"));
    EXPECT_TRUE(existe_carpeta(b));
}

TEST(Ficheros, DeletingALinkedFolderKeepsWhatItPointsAt) {
    QTemporaryDir tmp, fuera;
    QFile f(fuera.path() + "/precioso.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ENLAZAR_O_SALTAR(fuera.path(), tmp.path() + "/enlace");
    EXPECT_TRUE(borrar_carpeta_entera(ruta_windows(tmp.path()) + "\\enlace"));
    EXPECT_TRUE(QFile::exists(fuera.path() + "/precioso.txt"));
}

// ANSI text is Windows-1252 here, ASCII or not, both ways.
TEST(TextoAnsi, Windows1252BothWays) {
    struct caso {
        const char16_t* texto;
        QByteArray bytes;
    } casos[] = {
        {u"", QByteArray()},
        {u"mount c: \"Z:\\home\\ana\\\"", QByteArray("mount c: \"Z:\\home\\ana\\\"")},
        {u"a\u00f1o \u20ac", QByteArray("a\xf1o \x80")},
        {u"\u2122\u0153", QByteArray("\x99\x9c")},
        {u"\u0081", QByteArray("\x81")},
    };
    for (const caso& c : casos) {
        const QString t = QString::fromUtf16(c.texto);
        EXPECT_EQ(a_ansi(t), c.bytes) << t.toStdString();
        EXPECT_EQ(desde_ansi(c.bytes), t) << t.toStdString();
    }
}
