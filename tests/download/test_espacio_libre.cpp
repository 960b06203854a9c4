// The free space of the disk is asked before a download writes anything: a
// file that cannot fit (with the room its unpacking will take) is refused
// with both sizes named, and nothing is written or removed. The disks are
// stood in for through the platform layer's query.
#include "test_descarga_servidor.h"

#include "catalogue/juegos.h"
#include "download/credenciales.h"
#include "download/descargas.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "platform/espacio_disco.h"
#include "platform/rutas.h"
#include "settings/config.h"
#include "support/guion.h"

#include <QDirIterator>
#include <QSet>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int64_t tamano = 3 << 20;

// Bytes that do not compress, so the archive is as large as its member.
QByteArray al_azar(int64_t n) {
    std::mt19937 azar(7);
    QByteArray r(n, Qt::Uninitialized);
    for (char& c : r)
        c = char(azar());
    return r;
}

class EspacioLibre : public ::testing::Test {
protected:
    base_temporal base;
    servidor_prueba srv;
    QByteArray zip = zip_de({{"JUEGO.EXE", al_azar(tamano)}});

    void SetUp() override {
        guion.limpiar();
        credenciales_en_memoria(true);
        guardar_password("secreto");
        crear_cliente_api();
        idioma_ind = idioma_ingles;
        vaciar_catalogo();
        games_final[0].nombre = "Juego Uno";
        games_final[0].dir = "JUEGO1";
        total_juegos = 1;
        main_config.descargar_extra = false;
        srv.poner("JUEGO1.zip", zip);
        srv.poner("datos.bin", QByteArray(tamano, 'd'));
    }
    void TearDown() override {
        sustituir_disco_de(nullptr);
        liberar_cliente_api();
        credenciales_en_memoria(false);
        vaciar_catalogo();
    }
    // Every disk has this much free; the folders whose host path holds
    // `carpeta` are on another disk with `libre_alli` free.
    static void discos(int64_t libre, const QString& carpeta = QString(), int64_t libre_alli = 0) {
        sustituir_disco_de([=](const std::string& ruta) {
            if (!carpeta.isEmpty() && QString::fromStdString(ruta).contains(carpeta))
                return tipo_disco{libre_alli, "otro"};
            return tipo_disco{libre, "uno"};
        });
    }
    QStringList ficheros() const {
        QStringList r;
        QDirIterator it(base.host, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next().mid(base.host.size());
        r.sort();
        return r;
    }
    static QString mensaje(tipo_texto t, const QString& fichero, int64_t necesario,
                           const QString& carpeta, int64_t libre) {
        return texto_propio(t).arg(fichero, tamano_legible(necesario), ruta_visible(carpeta),
                                   tamano_legible(libre));
    }
};

// A newer archive of a game on disk, with TEMP on the same disk: the room
// for the archive and for its unpacking.
TEST_F(EspacioLibre, AGameThatDoesNotFitIsRefusedWithBothSizes) {
    base.escribir("zip_games/JUEGO1.zip", "archivo bueno");
    const int64_t libre = zip.size() + zip.size() / 2;
    discos(libre);
    guion.botones_descarga = {true, false};
    EXPECT_FALSE(descargar_juego(0, 3));
    EXPECT_EQ(guion.errores,
              QStringList{mensaje(tipo_texto::espacio_insuficiente_desempaquetar, "JUEGO1.zip",
                                  2 * zip.size(), main_config.dir_zip.chopped(1), libre)});
    EXPECT_EQ(ficheros(), QStringList{"zip_games/JUEGO1.zip"});
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), "archivo bueno");
    EXPECT_EQ(srv.contar("GET", "/tarnyx/download/JUEGO1.rar"), 0); // nothing more is tried
    EXPECT_TRUE(guion.botones_descarga.empty());                    // the offer stayed open: Cancel

    // Room for both: it comes.
    guion.limpiar();
    discos(2 * zip.size());
    EXPECT_TRUE(descargar_juego(0, 0));
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), zip);
}

TEST_F(EspacioLibre, TheUnpackingCountsOnTheDiskItWillTakePlaceOn) {
    const int64_t libre_temp = zip.size() - 1;
    discos(zip.size(), "/TEMP", libre_temp);
    guion.botones_descarga = {true, false};
    EXPECT_FALSE(descargar_juego(0, 1));
    EXPECT_EQ(guion.errores,
              QStringList{mensaje(tipo_texto::espacio_insuficiente_desempaquetar, "JUEGO1.zip",
                                  zip.size(), main_config.dir_base + "TEMP", libre_temp)});
    EXPECT_TRUE(ficheros().isEmpty()) << ficheros().join(' ').toStdString();

    guion.limpiar();
    discos(zip.size(), "/TEMP", zip.size());
    EXPECT_TRUE(descargar_juego(0, 0));
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), zip);
}

TEST_F(EspacioLibre, AFileThatFitsExactlyComesAndOneByteLessDoesNot) {
    const QString local = base.windows + "datos.bin";
    discos(tamano - 1);
    EXPECT_FALSE(descargar_fichero("datos.bin", local, true));
    EXPECT_EQ(guion.errores, QStringList{mensaje(tipo_texto::espacio_insuficiente, "datos.bin",
                                                 tamano, base.windows.chopped(1), tamano - 1)});
    EXPECT_TRUE(ficheros().isEmpty());
    guion.limpiar();
    discos(tamano);
    EXPECT_TRUE(descargar_fichero("datos.bin", local, true));
    EXPECT_TRUE(guion.errores.isEmpty());
    EXPECT_EQ(base.leer("datos.bin"), QByteArray(tamano, 'd'));
}

// A partial download from an earlier try: only the rest needs room, and a
// refusal keeps the bytes there for later.
TEST_F(EspacioLibre, AResumedDownloadNeedsRoomForTheRestOnly) {
    const QString local = base.windows + "datos.bin";
    srv.cortar("datos.bin", tamano / 2);
    EXPECT_FALSE(descargar_fichero("datos.bin", local, true));
    const int64_t habia = QFileInfo(base.host + "datos.bin.part").size();
    ASSERT_GT(habia, 0);
    const QByteArray parte = base.leer("datos.bin.part");
    const QByteArray registro = base.leer("datos.bin.part.info");

    guion.limpiar();
    discos(tamano - habia - 1);
    EXPECT_FALSE(descargar_fichero("datos.bin", local, true));
    EXPECT_EQ(guion.errores,
              QStringList{mensaje(tipo_texto::espacio_insuficiente, "datos.bin", tamano - habia,
                                  base.windows.chopped(1), tamano - habia - 1)});
    EXPECT_EQ(base.leer("datos.bin.part"), parte);
    EXPECT_EQ(base.leer("datos.bin.part.info"), registro);
    EXPECT_FALSE(base.existe("datos.bin"));

    guion.limpiar();
    discos(tamano - habia);
    EXPECT_TRUE(descargar_fichero("datos.bin", local, true));
    EXPECT_EQ(base.leer("datos.bin"), QByteArray(tamano, 'd'));
    EXPECT_EQ(ficheros(), QStringList{"datos.bin"});
}

TEST_F(EspacioLibre, TheMessageNamesBothSizesInEveryLanguage) {
    const QString local = base.windows + "datos.bin";
    discos(1000);
    QSet<QString> textos;
    for (uint8_t idioma = 0; idioma < num_idiomas; ++idioma) {
        SCOPED_TRACE(int(idioma));
        idioma_ind = idioma;
        guion.limpiar();
        EXPECT_FALSE(descargar_fichero("datos.bin", local, true));
        ASSERT_EQ(guion.errores.size(), 1);
        const QString& m = guion.errores[0];
        EXPECT_TRUE(m.contains(tamano_legible(tamano))) << m.toStdString();
        EXPECT_TRUE(m.contains(tamano_legible(1000))) << m.toStdString();
        EXPECT_TRUE(m.contains("datos.bin"));
        textos.insert(m);
    }
    EXPECT_EQ(textos.size(), num_idiomas);
    idioma_ind = idioma_ingles;
}

} // namespace
