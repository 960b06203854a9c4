// The journeys run the program as a user does: the real windows and dialogs
// on the offscreen platform, the local HTTPS server, and a credential store
// of their own. The program starts itself again inside a private D-Bus
// session with its own gnome-keyring and a throwaway HOME
// (sesion_secretos.h); without those tools the journeys are skipped.
#include "app/aplicacion.h"
#include "support/sesion_secretos.h"
#include "ui/programa.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Without a store of their own the journeys are skipped.
    entrar_en_sesion_de_secretos(argc, argv);
    // As the program does: the windows scale themselves.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    TAplicacion app(argc, argv);
    preparar_aplicacion(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
