// The credential store is tested for real, never on the user's own: the
// program starts itself again inside a private D-Bus session with its own
// gnome-keyring (a throwaway HOME, removed afterwards). Without those tools
// the tests that need a store are skipped.
#include <QCoreApplication>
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
        qunsetenv("TARNYX_SECRET_SERVICE"); // could not start: run without a store
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
