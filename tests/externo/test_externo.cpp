// The download journey against a server running as a process of its own
// (tarnyx-devserver): what the Windows build does over Windows' own TLS, with
// the password in the system's store. scripts/windows starts the server on
// Linux and names it here; without it the journey is skipped.
//
//   TARNYX_SERVIDOR_URL          its base address ("https://127.0.0.1:PORT")
//   TARNYX_SERVIDOR_CERTIFICADO  the PEM file of its certificate
//   TARNYX_SERVIDOR_PASSWORD     the password of its account "demo01"
//   TARNYX_SERVIDOR_JUEGO        a game archive it offers ("DEMOCUEV.zip")
#include "download/api_client.h"
#include "download/credenciales.h"
#include "download/descargas.h"
#include "download/extraccion.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "settings/config.h"
#include "support/base_temporal.h"
#include "support/guion.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class Externo : public ::testing::Test {
protected:
    QString password;
    QString juego;

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("TARNYX_SERVIDOR_URL"))
            GTEST_SKIP() << "no download server named (TARNYX_SERVIDOR_URL): scripts/windows "
                            "test starts one";
        url_base = qEnvironmentVariable("TARNYX_SERVIDOR_URL");
        certificado = qEnvironmentVariable("TARNYX_SERVIDOR_CERTIFICADO");
        password = qEnvironmentVariable("TARNYX_SERVIDOR_PASSWORD");
        juego = qEnvironmentVariable("TARNYX_SERVIDOR_JUEGO");
        usuario = "demo01";
        idioma_ind = idioma_ingles;
        guion.limpiar();
        // Only a store said to be a throwaway one is written to.
        credenciales_en_memoria(qEnvironmentVariable("TARNYX_ALMACEN_PRUEBA") != "1");
        QString error;
        ASSERT_TRUE(borrar_password(&error)) << error.toStdString();
        crear_cliente_api();
    }
    void TearDown() override {
        liberar_cliente_api();
        borrar_password();
        credenciales_en_memoria(false);
    }
};

TEST_F(Externo, LoginListGameAndLogoutWithThePasswordKeptInTheStore) {
    base_temporal base;
    const QString rechazo = texto_propio(tipo_texto::login_rechazado).arg("demo01");

    // A wrong password is refused and forgotten; the user then gives up.
    guion.passwords = {QString("Wrong_Password_1"), std::nullopt};
    EXPECT_FALSE(descargar_fichero("tarnyx_list.zip", base.windows + "tarnyx_list.zip", true));
    EXPECT_EQ(guion.errores, QStringList{rechazo});
    EXPECT_EQ(leer_password(), std::nullopt);
    EXPECT_FALSE(base.existe("tarnyx_list.zip"));

    // The right one is asked for once, kept in the store, and serves the
    // next login; each file is a whole login, transfer and logout.
    guion.limpiar();
    guion.passwords = {password};
    ASSERT_TRUE(descargar_fichero("tarnyx_list.zip", base.windows + "tarnyx_list.zip", true))
        << guion.errores.join('|').toStdString();
    EXPECT_TRUE(guion.passwords.empty());
    EXPECT_EQ(leer_password(), password);
    ASSERT_TRUE(descargar_fichero(juego, base.windows + "zip_games\\" + juego, true))
        << guion.errores.join('|').toStdString();
    EXPECT_TRUE(guion.errores.isEmpty()) << guion.errores.join('|').toStdString();

    // Both archives are whole: they unpack.
    descomprime_zip(base.windows + "tarnyx_list.zip", base.windows + "lista");
    EXPECT_TRUE(base.existe("lista/games.json"));
    descomprime_zip(base.windows + "zip_games\\" + juego, base.windows + "juego");
    EXPECT_FALSE(QDir(base.host + "juego").isEmpty());
    EXPECT_TRUE(guion.errores.isEmpty()) << guion.errores.join('|').toStdString();
}

// A certificate the server does not present is not trusted: the system's
// store alone never vouches for a self-made one.
TEST_F(Externo, AnotherCertificateIsRefused) {
    base_temporal base;
    certificado.clear();
    guion.passwords = {password};
    EXPECT_FALSE(descargar_fichero("tarnyx_list.zip", base.windows + "tarnyx_list.zip", true));
    EXPECT_EQ(guion.errores.size(), 1);
    EXPECT_FALSE(base.existe("tarnyx_list.zip"));
}

} // namespace
