// The password in the operating system's credential store (a private Secret
// Service, see main_credenciales.cpp).
#include "download/credenciales.h"
#include "support/guion.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class Credenciales : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariable("TARNYX_SECRET_SERVICE") != "1")
            GTEST_SKIP() << "no private Secret Service (dbus-run-session, gnome-keyring)";
        guion.limpiar();
        credenciales_en_memoria(false);
        QString error;
        ASSERT_TRUE(borrar_password(&error)) << error.toStdString();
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

TEST_F(Credenciales, AsksOnceWhenEmptyAndStoresTheAnswer) {
    guion.passwords = {QString("Tecleada_1234567")};
    EXPECT_EQ(password_para_login(), QString("Tecleada_1234567"));
    EXPECT_TRUE(guion.passwords.empty());
    // The second login reads the store: with no scripted answer left, a
    // prompt would have cancelled.
    EXPECT_EQ(password_para_login(), QString("Tecleada_1234567"));
    EXPECT_EQ(leer_password(), QString("Tecleada_1234567"));
    EXPECT_EQ(guion.mensajes(), 0);

    // It is the Secret Service that holds it, under the key "password".
    if (QStandardPaths::findExecutable("secret-tool").isEmpty())
        return;
    QProcess consulta;
    consulta.start("secret-tool", {"lookup", "server", "Tarnyx", "user", "password"});
    ASSERT_TRUE(consulta.waitForFinished(10000));
    EXPECT_EQ(consulta.readAllStandardOutput(), "Tecleada_1234567");
}

TEST_F(Credenciales, CancelledOrEmptyPromptStoresNothing) {
    guion.passwords = {std::nullopt, QString()};
    EXPECT_EQ(password_para_login(), std::nullopt);
    EXPECT_EQ(password_para_login(), std::nullopt);
    EXPECT_EQ(leer_password(), std::nullopt);
}

} // namespace
