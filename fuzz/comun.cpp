#include "comun.h"

#include "instantanea.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct tipo_carpeta {
    std::string ruta;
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

} // namespace

const std::string& carpeta_de_trabajo() {
    static tipo_carpeta c;
    return c.ruta;
}

tipo_escenario preparar_escenario() {
    tipo_escenario e;
    e.base = carpeta_de_trabajo() + "/base";
    e.destino = e.base + "/TEMP/GAME";
    std::error_code ec;
    fs::remove_all(e.base, ec);
    fs::create_directories(e.destino);
    fs::create_directories(e.base + "/TEMP/OTHER");
    std::ofstream(e.base + "/TEMP/OTHER/OTHER.EXE") << "otro juego";
    std::ofstream(e.base + "/TEMP/tarnyx.conf") << "[autoexec]\r\n";
    return e;
}

std::string foto_fuera(const tipo_escenario& e) {
    std::string r;
    for (const auto& [ruta, que] : tomar_instantanea(e.base, e.destino))
        r += ruta + ": " + que + "\n";
    return r;
}

void comprobar_escenario(const tipo_escenario& e, const std::string& antes) {
    const std::string despues = foto_fuera(e);
    EXIGIR(despues == antes, "outside the target, before:\n%s\nafter:\n%s", antes.c_str(),
           despues.c_str());
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(e.destino, ec);
    EXIGIR(fs::is_directory(st) && !fs::is_symlink(st), "the target is no longer a folder");
    const fs::path dentro = fs::canonical(e.destino, ec);
    for (auto it = fs::recursive_directory_iterator(e.destino, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_symlink(ec))
            continue;
        const fs::path real = fs::canonical(it->path(), ec);
        if (ec) {
            ec.clear(); // leads nowhere (yet)
            continue;
        }
        const std::string r = real.string(), d = dentro.string();
        EXIGIR(r == d || r.compare(0, d.size() + 1, d + "/") == 0, "link %s leads to %s",
               it->path().c_str(), r.c_str());
    }
}
