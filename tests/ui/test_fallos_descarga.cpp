// Downloads and package installs that fail, started from the main window as a
// user starts them (the first show, a system button, the download picture):
// the failure is shown and the window goes on.
#include "ventanas.h"

#include "catalogue/juegos.h"
#include "catalogue/lista_prueba.h"
#include "download/credenciales.h"
#include "download/test_descarga_servidor.h"
#include "guion.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "settings/config.h"

#include <QRadioButton>
#include <QTest>

namespace {

class FallosDescarga : public Ventanas {
protected:
    std::unique_ptr<servidor_prueba> srv;

    void SetUp() override {
        Ventanas::SetUp();
        srv = std::make_unique<servidor_prueba>();
        credenciales_en_memoria(true);
        guardar_password("secreto");
    }
    void TearDown() override {
        Ventanas::TearDown();
        credenciales_en_memoria(false);
        srv.reset();
    }
    // The settings file: English, no update check, this test's server.
    void ajustes_con_servidor() {
        ajustes("[opciones]\nactualiza_juegos=0\nidioma=1\nescala=96\n[servidor]\nurl_base=" +
                QByteArray::fromStdString(srv->servidor->url_base()) +
                "\ncertificado=" + srv->fichero_certificado.toUtf8() + "\nusuario=demo01\n");
    }
    static QByteArray lista(const QJsonArray& juegos) {
        return zip_de({{"games.json", a_bytes(raiz_json(juegos))}});
    }
    static QString no_descomprime(const char* archivo) {
        return texto_propio(tipo_texto::no_descomprime).arg(archivo);
    }
};

TEST_F(FallosDescarga, DamagedListAtTheFirstStart) {
    ajustes_con_servidor();
    srv->poner("tarnyx_list.zip", zip_danado({{"games.json", "{}"}}));
    crear();
    guion.respuestas = {true}; // the list is missing: download it
    f1->show();
    EXPECT_TRUE(f1->isVisible());
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].startsWith(no_descomprime("tarnyx_list.zip").trimmed()))
        << guion.errores[0].toStdString();
    EXPECT_EQ(total_juegos, 0); // no list: nothing to show, and no second message
    f1->close();
}

TEST_F(FallosDescarga, WrongPasswordAtTheFirstStartThenTheRightOne) {
    ajustes_con_servidor();
    borrar_password();
    srv->poner("tarnyx_list.zip", lista({juego_json("Zak"), juego_json("Maniac")}));
    crear();
    guion.respuestas = {true};
    guion.passwords = {QString("mala"), QString("secreto")};
    f1->show();
    EXPECT_EQ(guion.errores,
              QStringList{texto_propio(tipo_texto::login_rechazado, idioma_ingles).arg("demo01")});
    EXPECT_TRUE(guion.passwords.empty());
    EXPECT_EQ(f1->StringGrid1->rowCount(), 2); // the list came after the retry
    f1->close();
}

TEST_F(FallosDescarga, SystemButtonWithADamagedPackage) {
    ajustes_con_servidor();
    base->escribir("games.json", a_bytes(raiz_json({juego_json("Zak"), juego_json("Mario", 9)})));
    srv->poner("snes.zip", zip_danado({{"ares.exe", "ares"}}));
    crear();
    f1->show();
    guion.limpiar();
    guion.respuestas = {true}; // install the Super Nintendo emulator
    f1->GroupBox7->findChild<QRadioButton*>("RadioButton15")->click();
    EXPECT_EQ(main_config.motor, 9);
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].startsWith(no_descomprime("snes.zip").trimmed()));
    EXPECT_FALSE(base->existe("extras/ares"));
    // The window goes on: the list is that of the chosen system.
    EXPECT_EQ(f1->StringGrid1->rowCount(), 1);
    f1->close();
}

TEST_F(FallosDescarga, DownloadPictureWithDamagedExtras) {
    ajustes_con_servidor();
    base->escribir("games.json", a_bytes(raiz_json({juego_json("Zak")})));
    srv->poner("ZAK.zip", zip_de({{"GAME.EXE", "zak"}}));
    srv->poner("ZAK_extra.zip", zip_danado({{"manual/ZAK.pdf", "pdf"}}));
    crear();
    f1->show();
    guion.limpiar();
    ASSERT_FALSE(f1->Image8->isHidden());
    QTest::mouseClick(f1->Image8, Qt::LeftButton);
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].startsWith(no_descomprime("ZAK_extra.zip").trimmed()));
    // The game itself arrived and is offered no more.
    EXPECT_TRUE(base->existe("zip_games/ZAK.zip"));
    EXPECT_TRUE(f1->Image8->isHidden());
    f1->close();
}

} // namespace
