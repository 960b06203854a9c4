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
    // Made before SetUp names the server: a fresh base resets the settings
    // to the first-run defaults, the maker's own server among them.
    base_temporal base;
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

// A certificate the server does not present is not trusted, though it names
// the same host. (Under Wine, Windows' TLS takes a self-made certificate
// that no store vouches for: the refusal is shown with another one named.)
const char* const certificado_ajeno =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIDITCCAgmgAwIBAgIUOUprgGonN5se+SKpcs5z/ce80RswDQYJKoZIhvcNAQEL\n"
    "BQAwFDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTIxNzEwNTcxNFoYDzIxMjYx\n"
    "MTIzMTA1NzE0WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwggEiMA0GCSqGSIb3DQEB\n"
    "AQUAA4IBDwAwggEKAoIBAQCl9ydNqE/quaDvkcSIutjuzuTs4TRXtl3kG1aTKYy3\n"
    "2Ja/c6OZDSvQxXKVtKBYhLeA+slEOvJQs3IEG5oNE6dh4TiRQVLaJilc8S0LPQDg\n"
    "MJqYGo/dB3fFGcTtH/+QNRtNyPom9vD4AFY6JVxZImVr7YHBcrBP/cPfiIk69YgE\n"
    "hGkW3Q6qAZuSbACZNIcvYANzyZ8qcN8/sh/qrx6FrPiw3ULfSsfNiEIC0Qy0hRSJ\n"
    "YqRkcWmVEKjwWntDfe437fsfXkud8m2U02Bf2SleTM7MyMbQtyl2sW0spa51QztW\n"
    "nn0QmE3zsCLskLp16b9q2xVPsh0E5PruRP/vWzG+Ql2RAgMBAAGjaTBnMB0GA1Ud\n"
    "DgQWBBTPAm6zsMFIwW/3kwwOosDDyWvQkjAfBgNVHSMEGDAWgBTPAm6zsMFIwW/3\n"
    "kwwOosDDyWvQkjAPBgNVHRMBAf8EBTADAQH/MBQGA1UdEQQNMAuCCWxvY2FsaG9z\n"
    "dDANBgkqhkiG9w0BAQsFAAOCAQEAaOem6acmgPLWDFzxoHe0t9QBbKt+nITlquiC\n"
    "e50L5yg3oA5k1sW5TBLZ8yVU64W/Oq9hdD1PHxdo26sL4ERSiH94CsKlqDConTbx\n"
    "B51mQAeQRvEQt+3h8iXTL4HGUXCI2WakgZgpZO4OC62tzxLPBpXo9raO9dqwMqZu\n"
    "a0Cc4DheBPdFPEfsQHs2RHEgovOZNX6WCEi4Gs8eGxF2ykWMKIcfj7zxR4h62nvk\n"
    "G9pq5bNSVQFX1wdXTYIGVQMgzjrwaoE3DjYoYHeIWgYj3FO/ADJ5IpHrqIZhbtHy\n"
    "C16lZmJHVJWiviQTIYLvsggfjcNYEEjl6QO01d9TOj/vByVUDA==\n"
    "-----END CERTIFICATE-----\n";

TEST_F(Externo, AnotherCertificateIsRefused) {
    base.escribir("ajeno.pem", certificado_ajeno);
    certificado = base.windows + "ajeno.pem";
    guion.passwords = {password};
    EXPECT_FALSE(descargar_fichero("tarnyx_list.zip", base.windows + "tarnyx_list.zip", true));
    EXPECT_EQ(guion.errores.size(), 1);
    EXPECT_FALSE(base.existe("tarnyx_list.zip"));
}

} // namespace
