// The download dialog TForm5: its controls, its texts in the active
// language, and its two buttons.
#include "download/test_descarga_servidor.h"

#include "catalogue/juegos.h"
#include "download/credenciales.h"
#include "download/descargas.h"
#include "i18n/idiomas.h"
#include "support/guion.h"
#include "ui/idioma_ventanas.h"
#include "ui/tform5.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Creates the one QApplication the widgets need, only if none exists yet; argc and argv are static
// because QApplication keeps referring to them for its whole life.
void aplicacion() {
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char nombre[] = "test_download";
    static char* argv[] = {nombre, nullptr};
    new QApplication(argc, argv); // lives to the program's end
}

class Dialogo : public ::testing::Test {
protected:
    base_temporal base;
    // Each test starts with an empty script record, Spanish, and the download texts filled for
    // Spanish, so a test that changes the language must refill them itself.
    void SetUp() override {
        aplicacion();
        guion.limpiar();
        idioma_ind = idioma_espanol;
        rellenar_list_descarga();
    }
};

TEST_F(Dialogo, ControlsAndTextsInTheActiveLanguage) {
    // The texts are refilled after the language change and before the dialog is built, so the
    // labels checked below are the English ones.
    idioma_ind = idioma_ingles;
    rellenar_list_descarga();
    TForm5 f;
    EXPECT_EQ(f.objectName(), "Form5");
    EXPECT_EQ(f.windowTitle(), "Descargar Juego"); // not translated
    EXPECT_TRUE(aplicar_idioma(&f, tipo_ventana::descarga).isEmpty());
    EXPECT_EQ(f.Button1->text(), texto_idioma(56));
    EXPECT_EQ(f.Button2->text(), texto_idioma(57));
    EXPECT_NE(cliente_api, nullptr); // created with the dialog

    // Kinds 1 to 3 each pick their own entry of list_descarga when the dialog is shown, kind 1 the
    // first and kind 3 the third.
    for (int tipo : {1, 2, 3}) {
        tipo_descarga = tipo;
        f.show();
        EXPECT_EQ(f.Label1->text(), list_descarga[size_t(tipo - 1)]) << tipo;
        f.hide();
    }
    // Another kind leaves the label as it was.
    tipo_descarga = 0;
    f.show();
    EXPECT_EQ(f.Label1->text(), list_descarga[2]);
    f.hide();
}

TEST_F(Dialogo, CancelClosesWithoutDownloading) {
    TForm5 f;
    tipo_descarga = 1;
    descarga_ok = false;
    f.show();
    // Button2 cancels: the dialog hides with a Rejected result and the download flag stays false.
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(descarga_ok);
}

TEST_F(Dialogo, AcceptRunsTheDownload) {
    // A local server holds the zip the download asks for, and the in-memory credentials with a
    // saved password let the client log in for the one-game catalogue.
    servidor_prueba srv;
    srv.poner("JUEGO1.zip", zip_con("juego"));
    credenciales_en_memoria(true);
    guardar_password("secreto");
    vaciar_catalogo();
    games_final[0].nombre = "Juego";
    games_final[0].dir = "JUEGO1";
    total_juegos = 1;
    {
        // The dialog lives in its own scope so it is destroyed before the check that cliente_api
        // was freed with it.
        TForm5 f;
        juego_descarga = 0;
        tipo_descarga = 1;
        descarga_ok = false;
        f.show();
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        EXPECT_TRUE(descarga_ok);
        EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), zip_con("juego"));
    }
    EXPECT_EQ(cliente_api, nullptr); // freed with the dialog
    credenciales_en_memoria(false);
    vaciar_catalogo();
}

TEST_F(Dialogo, AcceptWithDamagedExtrasReportsAndStaysOpen) {
    servidor_prueba srv;
    srv.poner("JUEGO1_extra.zip", zip_danado({{"manual/JUEGO1.pdf", "pdf"}}));
    credenciales_en_memoria(true);
    guardar_password("secreto");
    vaciar_catalogo();
    games_final[0].nombre = "Juego";
    games_final[0].dir = "JUEGO1";
    total_juegos = 1;
    {
        TForm5 f;
        juego_descarga = 0;
        // Kind 2 asks for the extras archive, damaged here, so exactly one error naming that file
        // is recorded.
        tipo_descarga = 2;
        descarga_ok = false;
        f.show();
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        ASSERT_EQ(guion.errores.size(), 1);
        EXPECT_TRUE(guion.errores[0].contains("JUEGO1_extra.zip"))
            << guion.errores[0].toStdString();
        // Accept again to retry, or Cancel.
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(descarga_ok);
        QTest::mouseClick(f.Button2, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    }
    credenciales_en_memoria(false);
    vaciar_catalogo();
}

} // namespace
