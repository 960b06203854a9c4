#include "sesion_secretos.h"

#include <QStandardPaths>
#include <QtGlobal>
#include <vector>

#ifdef _WIN32
void entrar_en_sesion_de_secretos(int, char**) {
    if (qEnvironmentVariable("TARNYX_ALMACEN_PRUEBA") == "1")
        qputenv("TARNYX_SECRET_SERVICE", "1");
    else
        qunsetenv("TARNYX_SECRET_SERVICE");
}
#else
#include <unistd.h>

namespace {

// Run by sh with the session's script and the program's command line. The
// throwaway HOME is set before the bus starts: a service the bus starts on
// demand inherits the bus's environment, and one with the real HOME would
// ask for the user's "login" keyring, with no one to answer.
const char* const guion_fuera =
    "dentro=$1; shift\n"
    "h=$(mktemp -d) || exit 1\n"
    "export HOME=\"$h\" XDG_DATA_HOME=\"$h/data\" XDG_CONFIG_HOME=\"$h/config\" "
    "XDG_CACHE_HOME=\"$h/cache\" XDG_RUNTIME_DIR=\"$h/run\"\n"
    "mkdir -p \"$XDG_RUNTIME_DIR\" && chmod 700 \"$XDG_RUNTIME_DIR\"\n"
    "dbus-run-session -- sh -c \"$dentro\" \"$@\"; r=$?\n"
    "rm -rf \"$h\"\n"
    "exit $r\n";

// Inside the session: the keyring, unlocked, and the program once the
// keyring owns the Secret Service's name. The daemon's starter may return
// before the name is taken; a program that asked first would have the bus
// start another service.
const char* const guion_dentro =
    "printf tarnyx | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1\n"
    "i=0\n"
    "until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
    "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null "
    "| grep -q 'boolean true'; do\n"
    "  i=$((i + 1)); [ $i -gt 200 ] && break; sleep 0.05\n"
    "done\n"
    "exec \"$0\" \"$@\"\n";

} // namespace

void entrar_en_sesion_de_secretos(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("TARNYX_SECRET_SERVICE"))
        return;
    for (const char* herramienta : {"dbus-run-session", "dbus-send", "gnome-keyring-daemon"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty())
            return;
    qputenv("TARNYX_SECRET_SERVICE", "1");
    std::vector<char*> args = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                               const_cast<char*>(guion_fuera), const_cast<char*>("sh"),
                               const_cast<char*>(guion_dentro)};
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("sh", args.data());
    qunsetenv("TARNYX_SECRET_SERVICE"); // could not start: no store
}
#endif
