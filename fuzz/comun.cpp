/*
 * Sets up a scratch scene for fuzzing a target folder, then checks after a run that nothing
 * outside that target changed. The expected order is preparar_escenario, then empezar_vigilancia,
 * whose returned snapshot is passed to comprobar_escenario once the target code has run. One
 * process-wide inotify watch records every change in the working folder and in a fixed absolute
 * folder. A before/after snapshot comparison also covers those areas. The final check also
 * requires that the target is still a real folder, that every link inside it leads back inside,
 * and that no file inside shares its data through a hard link with a name outside.
 */
#include "comun.h"

#include "instantanea.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

// Lies outside the working folder, so a change reached through an absolute path shows up here.
const char* const carpeta_absoluta = "/tmp/tarnyx-fuzz-fuera";

namespace {

struct tipo_carpeta {
    std::string ruta;
    // mkdtemp makes a folder with a unique name; the process aborts if it cannot.
    tipo_carpeta() {
        std::string plantilla = (fs::temp_directory_path() / "tarnyx-fuzz-XXXXXX").string();
        if (!mkdtemp(plantilla.data()))
            std::abort();
        ruta = plantilla;
    }
    ~tipo_carpeta() {
        std::error_code ec;
        fs::remove_all(ruta, ec);
    }
};

// Every change below the watched folders, as it happens: a file written and
// removed again before the end is seen all the same.
struct tipo_vigilancia {
    // -1 while nothing is watched.
    int fd = -1;
    std::map<int, std::string> carpetas; // watch -> folder
    std::string temp, destino;           // the target's own entry is checked apart

    // Closing the descriptor drops every watch at once, and clearing the map keeps old watch
    // numbers from naming folders.
    void parar() {
        if (fd >= 0)
            close(fd);
        fd = -1;
        carpetas.clear();
    }
    // Watches each existing subfolder, without following links, except `excluida`. That folder
    // itself is not entered, but its entry in its parent folder is still watched. Folders made
    // later get no watch of their own, but their creation is reported in their parent.
    void vigilar(const std::string& carpeta, const std::string& excluida) {
        const uint32_t mascara = IN_CREATE | IN_DELETE | IN_MODIFY | IN_MOVED_FROM | IN_MOVED_TO |
                                 IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF |
                                 IN_DONT_FOLLOW | IN_ONLYDIR;
        const int w = inotify_add_watch(fd, carpeta.c_str(), mascara);
        EXIGIR(w >= 0, "cannot watch %s", carpeta.c_str());
        carpetas[w] = carpeta;
        std::error_code ec;
        for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
            const fs::file_status st = it->symlink_status(ec);
            if (fs::is_directory(st) && it->path().string() != excluida)
                vigilar(it->path().string(), excluida);
        }
    }
    // What changed, one line each.
    std::string cambios() {
        std::string r;
        alignas(inotify_event) char buf[64 * 1024];
        for (;;) {
            // The descriptor does not block, so read fails once the queue is empty, and that ends
            // the loop.
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(buf + i);
                // Each record is the fixed header plus `len` bytes of padded name.
                i += ssize_t(sizeof(inotify_event) + ev->len);
                // IN_IGNORED only reports that a watch ended; whatever ended it is reported by its
                // own event.
                if (ev->mask & IN_IGNORED)
                    continue;
                // No name means the event is about the watched folder itself.
                const std::string nombre = ev->len ? ev->name : "";
                const auto it = carpetas.find(ev->wd);
                const std::string carpeta = it == carpetas.end() ? "?" : it->second;
                // What happens inside the target shows on its entry in
                // TEMP; only its removal or replacement counts.
                if (carpeta == temp && carpeta + "/" + nombre == destino &&
                    !(ev->mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO)))
                    continue;
                r += carpeta + "/" + nombre + ": " + std::to_string(ev->mask) + "\n";
            }
        }
        return r;
    }
};

// One watch per process, shared by the calls below.
tipo_vigilancia& vigilancia() {
    static tipo_vigilancia v;
    return v;
}

bool dentro_de(const fs::path& real, const fs::path& carpeta) {
    const std::string r = real.string(), d = carpeta.string();
    // Compares against the folder plus a slash, so "/t/b" holds "/t/b/x" but not "/t/bc".
    return r == d || r.compare(0, d.size() + 1, d + "/") == 0;
}

} // namespace

// Made on the first call and removed with all its contents at exit.
const std::string& carpeta_de_trabajo() {
    static tipo_carpeta c;
    return c.ruta;
}

tipo_escenario preparar_escenario() {
    // Stops watching first, so removing the previous base is not reported as a change.
    vigilancia().parar();
    tipo_escenario e;
    e.arriba = carpeta_de_trabajo();
    e.base = e.arriba + "/base";
    e.destino = e.base + "/TEMP/GAME";
    std::error_code ec;
    fs::remove_all(e.base, ec);
    // Without an error_code, create_directories throws if it fails.
    fs::create_directories(e.destino);
    // A second game, a configuration file beside the target, the list and a file above the base
    // are what an escape from the target would touch.
    fs::create_directories(e.base + "/TEMP/OTHER");
    std::ofstream(e.base + "/TEMP/OTHER/OTHER.EXE") << "otro juego";
    std::ofstream(e.base + "/TEMP/tarnyx.conf") << "[autoexec]\r\n";
    std::ofstream(e.base + "/games.json") << "[]";
    std::ofstream(e.arriba + "/junto_a_base.txt") << "fuera de la base";
    // Shared by every fuzz process of the machine: made once, never changed,
    // its file made whole in one step.
    fs::create_directories(std::string(carpeta_absoluta) + "/sub", ec);
    // O_EXCL lets only the first process create the file; the others fail and leave it as it is.
    const int f = open((std::string(carpeta_absoluta) + "/fichero").c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (f >= 0)
        close(f);
    return e;
}

// Returns "" when nothing is there, "l" plus the link text (not followed), "d" for a folder, or
// "f" plus the file's contents.
std::string estado_de(const std::string& ruta) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(ruta, ec);
    if (ec || !fs::exists(st))
        return "";
    if (fs::is_symlink(st))
        return "l " + fs::read_symlink(ruta, ec).string();
    if (fs::is_directory(st))
        return "d";
    std::ifstream f(ruta, std::ios::binary);
    return "f " +
           std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

namespace {

std::string foto_fuera(const tipo_escenario& e) {
    std::string r;
    for (const auto& [ruta, que] : tomar_instantanea(e.arriba, e.destino))
        r += ruta + ": " + que + "\n";
    for (const auto& [ruta, que] : contenido_de(carpeta_absoluta))
        r += std::string(carpeta_absoluta) + "/" + ruta + ": " + que + "\n";
    return r;
}

} // namespace

std::string empezar_vigilancia(const tipo_escenario& e) {
    tipo_vigilancia& v = vigilancia();
    v.parar();
    // The watches are in place before the snapshot is taken, so any change after the snapshot is
    // caught.
    v.fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXIGIR(v.fd >= 0, "inotify is not available");
    v.temp = e.base + "/TEMP";
    v.destino = e.destino;
    v.vigilar(e.arriba, e.destino);
    v.vigilar(carpeta_absoluta, "");
    return foto_fuera(e);
}

void comprobar_escenario(const tipo_escenario& e, const std::string& antes) {
    // Read before stopping, since closing the descriptor discards the queued events.
    const std::string cambios = vigilancia().cambios();
    vigilancia().parar();
    EXIGIR(cambios.empty(), "changed outside the target while it ran:\n%s", cambios.c_str());
    const std::string despues = foto_fuera(e);
    EXIGIR(despues == antes, "outside the target, before:\n%s\nafter:\n%s", antes.c_str(),
           despues.c_str());
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(e.destino, ec);
    EXIGIR(fs::is_directory(st) && !fs::is_symlink(st), "the target is no longer a folder");
    // Resolved so that link destinations, which are also resolved, compare with it.
    const fs::path dentro = fs::canonical(e.destino, ec);
    // Keyed by device and inode: the names seen inside, and the file's link count. A file with a
    // count of 2 seen once inside has a name elsewhere.
    std::map<std::pair<dev_t, ino_t>, std::pair<nlink_t, nlink_t>> enlaces_duros;
    for (auto it = fs::recursive_directory_iterator(e.destino, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        struct stat s;
        if (lstat(it->path().c_str(), &s) != 0)
            continue;
        if (S_ISREG(s.st_mode)) {
            auto& [vistos, total] = enlaces_duros[{s.st_dev, s.st_ino}];
            ++vistos;
            total = s.st_nlink;
            continue;
        }
        if (!S_ISLNK(s.st_mode))
            continue;
        // Where the link leads once what it names is there: a link that
        // leads nowhere yet ("x -> ../NEWGAME/f") counts as well.
        const fs::path texto = fs::read_symlink(it->path(), ec);
        // The existing part of the path is resolved and the rest is kept as written. A link in
        // GAME with the text "../NEWGAME/f" resolves to TEMP/NEWGAME/f, which lies outside the
        // target.
        const fs::path real = fs::weakly_canonical(
            texto.is_absolute() ? texto : it->path().parent_path() / texto, ec);
        if (ec) {
            ec.clear(); // a loop, which leads nowhere at all
            continue;
        }
        EXIGIR(dentro_de(real, dentro), "link %s -> %s leads to %s", it->path().c_str(),
               texto.c_str(), real.c_str());
    }
    for (const auto& [clave, cuenta] : enlaces_duros)
        EXIGIR(cuenta.first == cuenta.second,
               "a file of the target shares its data with one outside (%u names, %u inside)",
               unsigned(cuenta.second), unsigned(cuenta.first));
}
