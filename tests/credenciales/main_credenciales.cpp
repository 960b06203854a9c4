// The credential store is tested for real, never on the user's own: the
// program starts itself again inside a private D-Bus session with its own
// gnome-keyring (sesion_secretos.h). Without those tools the tests that need
// a store are skipped. On Windows the store is the account's Credential
// Manager, used only when the account is a throwaway one.
#include "support/sesion_secretos.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    entrar_en_sesion_de_secretos(argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
