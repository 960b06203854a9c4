// Every letter of a path survives a restart: the settings file, and the
// files native emulators read, are in the system's own encoding (UTF-8 on
// POSIX), while files that Windows programs read under wine stay in
// Windows-1252; a settings file carried over from Windows still reads.
#include "base_temporal.h"
#include "guion.h"
#include "inicio/principal.h"
#include "platform/rutas.h"
#include "settings/ajustes.h"
#include "settings/config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#ifndef _WIN32

namespace {

// The base folder as the user named it, inside a test's folder.
struct BaseConNombre : ::testing::Test {
    base_temporal base;
    QString host, windows;
    void poner_base(const QString& nombre) {
        host = base.host + nombre + "/";
        QDir().mkpath(host);
        qputenv("TARNYX_BASE", host.toUtf8());
        windows = ruta_windows(host);
    }
    QByteArray leer(const QString& relativo) const {
        QFile f(host + relativo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void escribir(const QString& relativo, const QByteArray& datos) const {
        QDir().mkpath(QFileInfo(host + relativo).path());
        QFile f(host + relativo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }
    void SetUp() override { guion.limpiar(); }
};

TEST_F(BaseConNombre, EveryLetterOfTheBaseFolderComesBackAfterTwoStarts) {
    const QString nombre = QString::fromUtf8("Иван Łódź 東京");
    poner_base(nombre);
    for (int arranque = 1; arranque <= 3; ++arranque) {
        SCOPED_TRACE(arranque);
        form_principal_create();
        EXPECT_EQ(main_config.dir_base, windows);
        EXPECT_EQ(main_config.dir_zip, windows + "zip_games\\");
        EXPECT_EQ(main_config.dir_manual, windows + "extras\\manual\\");
        EXPECT_EQ(main_config.dir_mt32, windows + "extras\\mt32");
        EXPECT_EQ(main_config.config_qmx, windows + "qmx\\qmx.ini");
        EXPECT_EQ(main_config.config_atarise, windows + "extras\\config\\hatari.cfg");
        ASSERT_TRUE(form_principal_close());
        const QByteArray ini = leer("tarnyx.ini");
        EXPECT_TRUE(ini.contains(("dir_zips=" + windows + "zip_games\\").toUtf8()));
    }
    EXPECT_EQ(guion.mensajes(), 0);
}

// A file written by the Windows build, in its ANSI code page, reads as it
// was meant and is written back in UTF-8; one in UTF-8 reads as such.
TEST_F(BaseConNombre, ASettingsFileFromWindowsStillReads) {
    poner_base("base");
    struct {
        const char* nombre;
        QByteArray linea;
    } const casos[] = {
        {"windows-1252", "dir_manual=C:\\Juegos\\M\xfasica \x80\\\r\n"},
        {"utf-8", "dir_manual=C:\\Juegos\\M\xc3\xbasica \xe2\x82\xac\\\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir("tarnyx.ini", "[opciones]\r\n" + c.linea);
        form_principal_create();
        EXPECT_EQ(main_config.dir_manual, QString::fromUtf8("C:\\Juegos\\Música €\\"));
        ASSERT_TRUE(form_principal_close());
        EXPECT_TRUE(
            leer("tarnyx.ini").contains("dir_manual=C:\\Juegos\\M\xc3\xbasica \xe2\x82\xac\\\r\n"));
    }
}

// The emulators' files take the encoding of who reads them: the Windows
// QMX emulator under wine reads Windows-1252, a native ScummVM UTF-8.
TEST_F(BaseConNombre, EmulatorFilesInTheEncodingOfTheirReader) {
    poner_base(QString::fromUtf8("Música"));
    config_por_defecto(windows);
    const QString scummvm = host + "bin/scummvm";
    escribir("bin/scummvm", "#!/bin/sh\n");
    QFile(scummvm).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    escribir("tarnyx.ini", ("[nativos]\r\nscummvm=" + scummvm + "\r\n").toUtf8());
    escribir("extras/config/scummvm.ini", "[scummvm]\r\n");
    escribir("qmx/qmx.ini", "[qmx]\r\n");
    form_principal_create();
    EXPECT_EQ(leer("extras/config/scummvm.ini"),
              "[scummvm]\r\nextrapath=" + (host + "extras/mt32").toUtf8() + "\r\n");
    EXPECT_TRUE(leer("qmx/qmx.ini")
                    .contains("dir_samples=" + (windows + "qmx\\samples").toLatin1() + "\r\n"));
    EXPECT_TRUE(leer("qmx/qmx.ini").contains("M\xfasica"));
}

} // namespace

#endif
