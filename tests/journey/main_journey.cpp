// The journeys run the program as a user does: the real windows and dialogs
// on the offscreen platform, the local HTTPS server, and a credential store
// of their own. The program starts itself again inside a private D-Bus
// session with its own gnome-keyring and a throwaway HOME (removed
// afterwards); without those tools the journeys are skipped.
#include "app/aplicacion.h"
#include "ui/programa.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const guion_sesion =
    "h=$(mktemp -d) || exit 1\n"
    "export HOME=\"$h\" XDG_DATA_HOME=\"$h/data\" XDG_CONFIG_HOME=\"$h/config\" "
    "XDG_CACHE_HOME=\"$h/cache\" XDG_RUNTIME_DIR=\"$h/run\"\n"
    "mkdir -p \"$XDG_RUNTIME_DIR\" && chmod 700 \"$XDG_RUNTIME_DIR\"\n"
    "printf tarnyx | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1\n"
    "\"$0\" \"$@\"; r=$?\n"
    "rm -rf \"$h\"\n"
    "exit $r\n";

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("TARNYX_SECRET_SERVICE") &&
        !QStandardPaths::findExecutable("dbus-run-session").isEmpty() &&
        !QStandardPaths::findExecutable("gnome-keyring-daemon").isEmpty()) {
        qputenv("TARNYX_SECRET_SERVICE", "1");
        std::vector<char*> args = {const_cast<char*>("dbus-run-session"), const_cast<char*>("--"),
                                   const_cast<char*>("sh"), const_cast<char*>("-c"),
                                   const_cast<char*>(guion_sesion)};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("dbus-run-session", args.data());
        qunsetenv("TARNYX_SECRET_SERVICE"); // could not start: the journeys are skipped
    }
    // As the program does: the windows scale themselves.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    TAplicacion app(argc, argv);
    preparar_aplicacion(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
