// Reading folders and files in one go: a folder read once answers existence
// tests as the full test does, or leaves them to it; a file mapped whole.
#include "platform/ficheros.h"
#include "platform/listado.h"
#include "platform/rutas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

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
    ASSERT_EQ(::symlink((h + "nada").toUtf8().constData(), (h + "ROTO.ZIP").toUtf8().constData()),
              0);
    ASSERT_EQ(::symlink((h + "Keen").toUtf8().constData(), (h + "ENLACE").toUtf8().constData()), 0);
    const QString carpeta = ruta_windows(h);
    const TCarpetaLeida leida(carpeta);

    struct caso {
        const char* relativo;
        bool existe;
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
        {"ROTO.ZIP", false}, // a dangling link
        {"ENLACE\\KEEN.EXE", true},
        {"\\DOOM.ZIP", true},
        {"", false},
    };
    for (const caso& c : casos) {
        const QString rel = QString::fromUtf8(c.relativo);
        ASSERT_EQ(existe_fichero(carpeta + rel), c.existe) << c.relativo;
        const std::optional<bool> r = leida.existe_fichero(rel);
        if (r) {
            EXPECT_EQ(*r, c.existe) << c.relativo;
        }
    }
    // Those the listing settles alone (the common case) it does settle.
    for (const char* rel :
         {"DOOM.ZIP", "doom.zip", "DOOM.RAR", "Keen\\KEEN.EXE", "Keen", "ROTO.ZIP", "NADA\\X.EXE"})
        EXPECT_TRUE(leida.existe_fichero(QString::fromUtf8(rel)).has_value()) << rel;
}

TEST(CarpetaLeida, AFolderThatIsMissingHoldsNothing) {
    QTemporaryDir tmp;
    const TCarpetaLeida leida(ruta_windows(tmp.path() + "/no_existe/"));
    EXPECT_EQ(leida.existe_fichero("GAME.ZIP"), std::optional<bool>(false));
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
