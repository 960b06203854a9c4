// The password in the operating system's credential store (a private Secret
// Service, or the Credential Manager of a throwaway Windows account: see
// main_credenciales.cpp).
// The download server is a Linux library: where it is not built (Windows),
// the full download below is left to the journey against a server process.
#if __has_include("servidor_descargas.h")
#define TARNYX_SERVIDOR_EN_PROCESO
#include "../download/test_descarga_servidor.h"
#endif

#include "catalogue/juegos.h"
#include "download/credenciales.h"
#include "download/descargas.h"
#include "settings/ajustes.h"
#include "settings/config.h"
#include "support/guion.h"

#include <QDirIterator>

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <wincred.h>
#endif

namespace {

class Credenciales : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariable("TARNYX_SECRET_SERVICE") != "1")
            GTEST_SKIP() << "no private credential store (a Secret Service in a D-Bus session "
                            "of its own, or a throwaway Windows account)";
        guion.limpiar();
        credenciales_en_memoria(false);
        url_base = "https://descargas.example";
        usuario = "demo01";
        QString error;
        ASSERT_TRUE(borrar_password(&error)) << error.toStdString();
        ASSERT_TRUE(borrar_credencial(clave_antigua, &error)) << error.toStdString();
    }
    // What the system's store holds under a key of the launcher's, asked
    // without the launcher's own code.
    static QByteArray en_el_almacen(const QString& clave) {
#ifdef _WIN32
        // A generic entry named "Tarnyx/<key>".
        PCREDENTIALW c = nullptr;
        const std::wstring nombre = (QStringLiteral("Tarnyx/") + clave).toStdWString();
        if (!CredReadW(nombre.c_str(), CRED_TYPE_GENERIC, 0, &c))
            return {};
        QByteArray r(reinterpret_cast<const char*>(c->CredentialBlob),
                     qsizetype(c->CredentialBlobSize));
        CredFree(c);
        return r;
#else
        QProcess consulta;
        consulta.start("secret-tool", {"lookup", "server", "Tarnyx", "user", clave});
        consulta.waitForFinished(10000);
        return consulta.readAllStandardOutput();
#endif
    }
};

TEST_F(Credenciales, StoreKeepsReplacesAndForgets) {
    QString error;
    EXPECT_EQ(leer_password(&error), std::nullopt);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString(); // none stored is not an error

    ASSERT_TRUE(guardar_password("Clave_0123456789", &error)) << error.toStdString();
    EXPECT_EQ(leer_password(&error), QString("Clave_0123456789"));
    ASSERT_TRUE(guardar_password(QString::fromUtf8("otra ñ"), &error));
    EXPECT_EQ(leer_password(&error), QString::fromUtf8("otra ñ"));

    EXPECT_TRUE(borrar_password(&error));
    EXPECT_EQ(leer_password(&error), std::nullopt);
    EXPECT_TRUE(borrar_password(&error)); // nothing to forget is fine too
}

TEST_F(Credenciales, AsksWhenEmptyAndStoresOnlyWhatTheServerTook) {
    guion.passwords = {QString("Tecleada_1234567")};
    std::optional<tipo_password> p = password_para_login();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->texto, "Tecleada_1234567");
    EXPECT_EQ(p->origen, tipo_password::tecleada);
    EXPECT_TRUE(guion.passwords.empty());
    EXPECT_EQ(leer_password(), std::nullopt); // not before the server took it
    password_aceptada(*p);
    // The second login reads the store: with no scripted answer left, a
    // prompt would have cancelled.
    p = password_para_login();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->texto, "Tecleada_1234567");
    EXPECT_EQ(p->origen, tipo_password::guardada);
    EXPECT_EQ(guion.mensajes(), 0);

    // It is the system's store that holds it, under the account and host.
#ifndef _WIN32
    if (QStandardPaths::findExecutable("secret-tool").isEmpty())
        return;
#endif
    EXPECT_EQ(en_el_almacen("demo01@descargas.example"), "Tecleada_1234567");
    EXPECT_EQ(en_el_almacen(clave_antigua), "");

    // Refused: forgotten.
    password_rechazada(*p);
    EXPECT_EQ(en_el_almacen("demo01@descargas.example"), "");
}

TEST_F(Credenciales, TheOldEntryIsReadOnceAndMoved) {
    ASSERT_TRUE(guardar_credencial(clave_antigua, "Antigua_12345678"));
    std::optional<tipo_password> p = password_para_login();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->texto, "Antigua_12345678");
    EXPECT_EQ(p->origen, tipo_password::antigua);
    password_aceptada(*p);
    EXPECT_EQ(leer_credencial(clave_antigua), std::nullopt);
    EXPECT_EQ(leer_password(), QString("Antigua_12345678"));
    EXPECT_EQ(guion.mensajes(), 0);
}

TEST_F(Credenciales, CancelledOrEmptyPromptStoresNothing) {
    guion.passwords = {std::nullopt, QString()};
    EXPECT_EQ(password_para_login(), std::nullopt);
    EXPECT_EQ(password_para_login(), std::nullopt);
    EXPECT_EQ(leer_password(), std::nullopt);
}

} // namespace

#ifdef TARNYX_SERVIDOR_EN_PROCESO
namespace {

// Every file below a folder holding the bytes of a secret (as UTF-8 or as
// UTF-16, the two forms a program might write).
QStringList ficheros_con(const QString& carpeta, const QString& secreto) {
    const QByteArray utf8 = secreto.toUtf8();
    const QByteArray utf16(reinterpret_cast<const char*>(secreto.utf16()), secreto.size() * 2);
    QStringList r;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray datos = f.readAll();
            if (datos.contains(utf8) || datos.contains(utf16))
                r << f.fileName();
        }
    }
    return r;
}

TEST_F(Credenciales, FullDownloadLeavesNoTraceOfThePassword) {
    const QString secreto = "Pw_7Xq9Lm2Rt5Vz8";
    base_temporal base;
    servidor_prueba srv;
    srv.servidor->anadir_cuenta("cuenta", secreto.toStdString());
    usuario = "cuenta";
    srv.poner("JUEGO1.zip", zip_con("juego"));
    srv.poner("JUEGO1_extra.zip", zip_de({{"manual/JUEGO1.txt", "manual"}}));
    vaciar_catalogo();
    games_final[0].nombre = "Juego";
    games_final[0].dir = "JUEGO1";
    total_juegos = 1;
    guion.passwords = {secreto};

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    crear_cliente_api();
    const bool ok = descargar_juego(0, 0) && descargar_juego(0, 0); // typed, then stored
    liberar_cliente_api();
    escribir_ajustes();
    const std::string salida =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    vaciar_catalogo();

    ASSERT_TRUE(ok) << guion.errores.join("|").toStdString();
    EXPECT_TRUE(guion.passwords.empty());
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), zip_con("juego"));
    EXPECT_TRUE(base.existe("tarnyx.ini"));
    EXPECT_EQ(ficheros_con(base.host, secreto), QStringList{});
    EXPECT_EQ(ficheros_con(srv.carpeta.path(), secreto), QStringList{}); // a hash only
    EXPECT_EQ(salida.find(secreto.toStdString()), std::string::npos);
    const QStringList mostrado = guion.infos + guion.avisos + guion.errores + guion.preguntas;
    EXPECT_FALSE(mostrado.join("\n").contains(secreto));
    EXPECT_EQ(leer_password(), secreto);
}

} // namespace
#endif
