// Opening a game's extra files: every "$"-separated name in its folder, the
// extras download offered for a missing one. The desktop's opener is replaced
// by a script on PATH that writes down what it was given.
#include "abridor_prueba.h"
#include "base_temporal.h"
#include "catalogue/juegos.h"
#include "download/descargas.h"
#include "guion.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "ui/detalles.h"

#include <gtest/gtest.h>

namespace {

struct DetallesExtras : ::testing::Test {
    base_temporal base;
    abridor_prueba abridor;
    void SetUp() override {
        guion.limpiar();
        vaciar_catalogo();
        total_juegos = 3;
        opciones = tipo_opciones{};
        opciones.juego_actual = 2;
    }
    void TearDown() override {
        vaciar_catalogo();
        opciones = tipo_opciones{};
        guion.limpiar();
    }
    QString manual(const QString& nombre) const { return base.host + "extras/manual/" + nombre; }
};

} // namespace

TEST_F(DetallesExtras, EveryNameOfTheListIsOpenedFromTheFolder) {
    base.escribir("extras/manual/uno.pdf", "pdf");
    base.escribir("extras/manual/dos.pdf", "pdf");
    abrir_ficheros_separados("uno.pdf$dos.pdf", main_config.dir_manual);
    EXPECT_EQ(abridor.esperar(2), (QStringList{manual("dos.pdf"), manual("uno.pdf")}));
    EXPECT_TRUE(guion.dialogos_descarga.isEmpty());
}

TEST_F(DetallesExtras, MissingFileIsOfferedForDownloadAndSkippedWhenDeclined) {
    base.escribir("extras/manual/uno.pdf", "pdf");
    abrir_ficheros_separados("falta.pdf$uno.pdf", main_config.dir_manual);
    EXPECT_EQ(abridor.esperar(1), (QStringList{manual("uno.pdf")}));
    EXPECT_EQ(guion.dialogos_descarga, (QList<int>{2}));
    EXPECT_EQ(juego_descarga, 2);
}

TEST_F(DetallesExtras, MissingFileIsOpenedOnceTheOfferReportsSuccess) {
    // Accepting the extras offer completes what the server gave (no server
    // answers; the manual is put in place as a download would), and the
    // file is then handed to the opener.
    url_base = "https://127.0.0.1:9";
    guion.botones_descarga = {true};
    guion.aceptar_descarga = [&] {
        base.escribir("extras/manual/falta.pdf", "pdf");
        ::aceptar_descarga();
    };
    abrir_ficheros_separados("falta.pdf", main_config.dir_manual);
    EXPECT_EQ(guion.dialogos_descarga, (QList<int>{2}));
    EXPECT_EQ(abridor.esperar(1), (QStringList{manual("falta.pdf")}));
}

TEST_F(DetallesExtras, NamesOutsideTheFolderAndEmptyListsOpenNothing) {
    base.escribir("fuera.pdf", "pdf");
    base.escribir("extras/manual/uno.pdf", "pdf");
    abrir_ficheros_separados("", main_config.dir_manual);
    abrir_ficheros_separados("..\\..\\fuera.pdf$" + base.windows + "fuera.pdf$$uno.pdf",
                             main_config.dir_manual);
    EXPECT_EQ(abridor.esperar(1), (QStringList{manual("uno.pdf")}));
    EXPECT_TRUE(guion.dialogos_descarga.isEmpty());
}
