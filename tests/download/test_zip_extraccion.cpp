// ZIP extraction on archives made here: folders, replacement, stored times,
// entries that would land outside the target, non-ZIP files and downloads.
#include "download/extraccion.h"

#include "base_temporal.h"
#include "enlace_prueba.h"
#include "guion.h"
#include "zip_prueba.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class ExtraccionZip : public ::testing::Test {
protected:
    base_temporal base;
    void SetUp() override { guion.limpiar(); }
};

TEST_F(ExtraccionZip, KeepsFoldersTimesAndReplacesFilesOfTheSameName) {
    base.escribir("juego.zip",
                  hacer_zip({{"A.TXT", "nuevo", {}, 1000000000},
                             {"sub/dir/b.bin", QByteArray(70000, 'b'), {}, 1200000000}}));
    base.escribir("dest/A.TXT", "viejo contenido");
    base.escribir("dest/otro.txt", "se queda");
    descomprime_zip(base.windows + "juego.zip", base.windows + "dest");
    EXPECT_EQ(base.leer("dest/A.TXT"), "nuevo");
    EXPECT_EQ(base.leer("dest/sub/dir/b.bin"), QByteArray(70000, 'b'));
    EXPECT_EQ(base.leer("dest/otro.txt"), "se queda");
    EXPECT_EQ(QFileInfo(base.host + "dest/sub/dir/b.bin").lastModified().toSecsSinceEpoch(),
              1200000000);
    EXPECT_EQ(QFileInfo(base.host + "dest/A.TXT").lastModified().toSecsSinceEpoch(), 1000000000);
    EXPECT_EQ(guion.ocupado, QStringList({"mostrar 1", "ocultar"}));
    EXPECT_EQ(guion.mensajes(), 0);
}

TEST_F(ExtraccionZip, EntriesThatWouldLandOutsideAreSkippedAndTheRestExtracted) {
    base.escribir("malo.zip", hacer_zip({{"../fuera.txt", "x"},
                                         {"sub/../../fuera2.txt", "x"},
                                         {"..\\fuera3.txt", "x"},
                                         {(base.host + "absoluto.txt").toUtf8(), "x"},
                                         {"enlace", {}, "../../"},
                                         {"enlace/por_enlace.txt", "x"},
                                         {"dentro", {}, "sub"},
                                         {"sub/bueno.txt", "bien"}}));
    descomprime_zip(base.windows + "malo.zip", base.windows + "a\\b");
    EXPECT_EQ(base.leer("a/b/sub/bueno.txt"), "bien");
    EXPECT_FALSE(base.existe("a/fuera.txt"));
    EXPECT_FALSE(base.existe("fuera2.txt"));
    EXPECT_FALSE(base.existe("a/fuera2.txt"));
    EXPECT_FALSE(base.existe("a/fuera3.txt"));
    EXPECT_FALSE(base.existe("absoluto.txt"));
    EXPECT_FALSE(QFileInfo(base.host + "a/b/enlace").isSymLink());
    EXPECT_FALSE(base.existe("por_enlace.txt"));
    // A link that stays inside is kept, where the system makes links; where
    // it does not, the link alone is left out.
    if (hay_enlaces_simbolicos(base.host))
        EXPECT_TRUE(QFileInfo(base.host + "a/b/dentro").isSymLink());
    else
        EXPECT_FALSE(QFileInfo::exists(base.host + "a/b/dentro"));
    EXPECT_EQ(guion.ocupado.last(), "ocultar");
}

TEST_F(ExtraccionZip, NothingIsExtractedThroughALinkAlreadyInTheTarget) {
    base.escribir("fuera/nada", "");
    QDir().mkpath(base.host + "dest");
    QFile::link(base.host + "fuera", base.host + "dest/enlace");
    base.escribir("j.zip", hacer_zip({{"enlace/x.txt", "x"}, {"y.txt", "y"}}));
    descomprime_zip(base.windows + "j.zip", base.windows + "dest");
    EXPECT_FALSE(base.existe("fuera/x.txt"));
    EXPECT_EQ(base.leer("dest/y.txt"), "y");
}

TEST_F(ExtraccionZip, TextFileGivenAsZipShowsNothingAndCreatesNothing) {
    base.escribir("juego.zip", "esto no es un zip\r\n");
    descomprime_zip(base.windows + "juego.zip", base.windows + "dest");
    EXPECT_TRUE(guion.ocupado.isEmpty());
    EXPECT_FALSE(base.existe("dest"));
    EXPECT_EQ(guion.mensajes(), 0);
}

TEST_F(ExtraccionZip, MissingFileAndDamagedArchiveReachTheCaller) {
    EXPECT_THROW(descomprime_zip(base.windows + "no.zip", base.windows + "dest"), error_extraccion);
    EXPECT_TRUE(guion.ocupado.isEmpty());
    QByteArray zip =
        hacer_zip({{"a.bin", QByteArray(5000, 'a')}, {"b.bin", QByteArray(5000, 'b')}});
    // Damage the first entry's data; the central directory stays readable.
    for (int i = 60; i < 200; ++i)
        zip[i] = char(zip[i] ^ 0x5a);
    base.escribir("roto.zip", zip);
    EXPECT_THROW(descomprime_zip(base.windows + "roto.zip", base.windows + "dest"),
                 error_extraccion);
    EXPECT_EQ(guion.ocupado, QStringList({"mostrar 1", "ocultar"}));
}

TEST_F(ExtraccionZip, UnzipAllExtractsAndDeletesTheDownloadAndFailsOnOneThatIsNoZip) {
    base.escribir("tarnyx_list.zip", hacer_zip({{"games.json", "{}"}}));
    unzip_all(base.windows + "lista", base.windows + "tarnyx_list.zip");
    EXPECT_EQ(base.leer("lista/games.json"), "{}");
    EXPECT_FALSE(base.existe("tarnyx_list.zip"));
    // A file that is no archive brought nothing, and the caller hears of it:
    // a first start must not end without a list and without a word.
    base.escribir("tarnyx_imgs.zip", "<html>error 500</html>");
    EXPECT_THROW(unzip_all(base.windows + "imgs", base.windows + "tarnyx_imgs.zip"),
                 error_extraccion);
    EXPECT_FALSE(base.existe("tarnyx_imgs.zip"));
    EXPECT_FALSE(base.existe("imgs"));
    // Unpacking the real archive was the only long work.
    EXPECT_EQ(guion.ocupado, QStringList({"mostrar 1", "ocultar"}));
}

} // namespace

TEST_F(ExtraccionZip, ACancelledUnpackingKeepsWholeMembersOnlyAndTheArchive) {
    // Many members of some size: the user's cancel lands somewhere in the
    // middle of one of them. Half of them have an older copy on disk, which
    // only a whole new member replaces.
    std::vector<tipo_entrada_zip> miembros;
    const QByteArray datos(512 * 1024, 'm');
    for (int i = 0; i < 200; ++i) {
        const QByteArray nombre = "m" + QByteArray::number(i).rightJustified(3, '0');
        miembros.push_back({nombre, datos});
        if (i % 2)
            base.escribir("dest/" + nombre, "copia anterior");
    }
    base.escribir("grande.zip", hacer_zip(miembros));
    guion.al_esperar = [](tipo_trabajo& t) {
        if (t.miembros >= 2)
            t.cancelado = true;
    };
    EXPECT_THROW(unzip_all(base.windows + "dest", base.windows + "grande.zip"), trabajo_cancelado);
    EXPECT_TRUE(base.existe("grande.zip")) << "the download stays for another try";
    // The members before the cut are new; after it, the older copies are
    // as they were; nothing else is there (no half member under any name).
    const QStringList hechos = QDir(base.host + "dest").entryList(QDir::Files | QDir::Hidden);
    int nuevos = 0;
    while (nuevos < 200 && base.leer("dest/" + QString(miembros[size_t(nuevos)].nombre)) == datos)
        ++nuevos;
    EXPECT_GE(nuevos, 2);
    EXPECT_LT(nuevos, 200);
    QStringList esperado;
    for (int i = 0; i < 200; ++i)
        if (i < nuevos || i % 2)
            esperado << QString(miembros[size_t(i)].nombre);
    EXPECT_EQ(hechos, esperado);
    for (int i = nuevos; i < 200; ++i) {
        if (i % 2) {
            EXPECT_EQ(base.leer("dest/" + QString(miembros[size_t(i)].nombre)), "copia anterior");
        }
    }
    ASSERT_EQ(guion.trabajos.size(), 1);
    EXPECT_TRUE(guion.trabajos[0].cancelado);
    EXPECT_EQ(guion.mensajes(), 0);
}
