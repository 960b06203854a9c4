// Reading folders and files in one go: a folder read once answers existence
// tests as the full test does, or leaves them to it; a file mapped whole.
#include "platform/ficheros.h"
#include "platform/listado.h"
#include "platform/rutas.h"
#include "support/enlace_prueba.h"
#include "support/hora_cambio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace {

void crear(const QString& ruta) {
    QDir().mkpath(ruta.section(u'/', 0, -2));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(CarpetaLeida, AnswersAsTheFullTestDoes) {
    QTemporaryDir tmp;
    const QString h = tmp.path() + "/";
    crear(h + "DOOM.ZIP");
    crear(h + "Keen/KEEN.EXE");
    crear(h + "keen2/keen.exe");
    crear(h + "Doble/A.EXE");
    crear(h + "DOBLE/B.EXE");
    QDir().mkpath(h + "SOLO_CARPETA/SUB");
    // Where the system cannot make links, the cases of links are left out.
    const bool enlaces = crear_enlace(h + "nada", h + "ROTO.ZIP").hecho &&
                         crear_enlace(h + "Keen", h + "ENLACE").hecho;
#ifndef _WIN32
    ASSERT_TRUE(enlaces);
#endif
    const QString carpeta = ruta_windows(h);
    const TCarpetaLeida leida(carpeta);

    struct caso {
        const char* relativo;
        bool existe;
        bool enlace = false;
    } casos[] = {
        {"DOOM.ZIP", true},
        {"doom.zip", true}, // another case
        {"DOOM.RAR", false},
        {"Keen\\KEEN.EXE", true},
        {"KEEN\\keen.exe", true}, // a deeper name in another case
        {"keen2\\KEEN.EXE", true},
        {"Keen\\OTRO.EXE", false},
        {"Keen", false}, // a folder is not a file
        {"SOLO_CARPETA\\SUB", false},
        {"Doble\\A.EXE", true}, // two names that differ only in case
        {"doble\\B.EXE", true},
        {"ROTO.ZIP", false, true}, // a dangling link
        {"ENLACE\\KEEN.EXE", true, true},
        {"\\DOOM.ZIP", true},
        {"", false},
    };
    for (const caso& c : casos) {
        if (c.enlace && !enlaces)
            continue;
        const QString rel = QString::fromUtf8(c.relativo);
        ASSERT_EQ(existe_fichero(carpeta + rel), c.existe) << c.relativo;
        const std::optional<bool> r = leida.existe_fichero(rel);
        if (r) {
            EXPECT_EQ(*r, c.existe) << c.relativo;
        }
    }
    // Those the listing settles alone (the common case) it does settle. On
    // Windows no listing is kept: the system finds names itself, short 8.3
    // aliases included, and every answer is left to it.
    for (const char* rel : {"DOOM.ZIP", "doom.zip", "DOOM.RAR", "Keen\\KEEN.EXE", "Keen",
                            "ROTO.ZIP", "NADA\\X.EXE"}) {
#ifdef _WIN32
        EXPECT_FALSE(leida.existe_fichero(QString::fromUtf8(rel)).has_value()) << rel;
#else
        EXPECT_TRUE(leida.existe_fichero(QString::fromUtf8(rel)).has_value()) << rel;
#endif
    }
}

TEST(CarpetaLeida, AFolderThatIsMissingHoldsNothing) {
    QTemporaryDir tmp;
    const TCarpetaLeida leida(ruta_windows(tmp.path() + "/no_existe/"));
#ifdef _WIN32
    // No listing on Windows: the answer is the system's.
    EXPECT_FALSE(leida.existe_fichero("GAME.ZIP").has_value());
#else
    EXPECT_EQ(leida.existe_fichero("GAME.ZIP"), std::optional<bool>(false));
#endif
    // Not a folder path: every answer is left to the full test.
    const TCarpetaLeida sin_barra(ruta_windows(tmp.path()));
    EXPECT_FALSE(sin_barra.existe_fichero("GAME.ZIP").has_value());
}

// A mapped file gives the file's bytes; a missing or empty one gives none, and
// its reader falls back to reading.
TEST(FicheroMapeado, GivesTheBytesOfTheFile) {
    QTemporaryDir tmp;
    const QString h = tmp.path() + "/";
    QFile f(h + "LISTA.JSON");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"version\": []}");
    f.close();
    crear(h + "vacio.json");
    const QString carpeta = ruta_windows(h);

    const TFicheroMapeado mapa(carpeta + "lista.json"); // another case, as on Windows
    EXPECT_EQ(mapa.datos(), QByteArray("{\"version\": []}"));
    EXPECT_TRUE(TFicheroMapeado(carpeta + "vacio.json").datos().isEmpty());
    EXPECT_TRUE(TFicheroMapeado(carpeta + "no_existe.json").datos().isEmpty());
}

// A listing stands only while its folder is as it was listed: any name added,
// removed or renamed there changes the folder's time of change. A folder
// changed just before it was listed cannot be told from one changed just
// after, within the file system's clock, so its listing never stands.
TEST(CarpetaLeida, StandsOnlyWhileTheFolderIsUnchanged) {
    struct caso {
        const char* nombre;
        bool reciente; // the folder changed just before it was listed
        std::function<void(const QString&)> cambiar;
        bool vigente;
    };
    const caso casos[] = {
        {"nothing changed", false, [](const QString&) {}, true},
        {"a file added", false, [](const QString& h) { crear(h + "NUEVO.ZIP"); }, false},
        {"a file removed", false, [](const QString& h) { QFile::remove(h + "DOS.ZIP"); }, false},
        {"a file renamed", false,
         [](const QString& h) { QFile::rename(h + "DOS.ZIP", h + "DOS.RAR"); }, false},
        {"a folder added", false, [](const QString& h) { QDir().mkpath(h + "JUEGO"); }, false},
        {"the folder removed", false, [](const QString& h) { QDir(h).removeRecursively(); }, false},
        {"changed just before", true, [](const QString&) {}, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QTemporaryDir tmp;
        const QString h = tmp.path() + "/c/";
        crear(h + "DOS.ZIP");
        if (!c.reciente)
            poner_hora_cambio(h, -std::chrono::hours(1));
        const TCarpetaLeida leida(ruta_windows(h));
        c.cambiar(h);
        EXPECT_EQ(leida.vigente(), c.vigente);
    }
    // A folder that was not there stands while it is still not there.
    QTemporaryDir tmp;
    const TCarpetaLeida falta(ruta_windows(tmp.path() + "/no/"));
    EXPECT_TRUE(falta.vigente());
    QDir().mkpath(tmp.path() + "/no");
    EXPECT_FALSE(falta.vigente());
}
