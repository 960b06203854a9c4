// tarnyx-devserver: serves a folder (see servidor_descargas.h) over HTTPS on
// the loopback address until it is stopped (Ctrl+C or SIGTERM).
//
//   tarnyx-devserver --carpeta DIR [--puerto N] --certificado FILE [--url FILE]
//                    [--clave FILE] [--velocidad KIB]
//
// The certificate made for the run is written to FILE (PEM) so that the
// launcher can trust it through its "certificado" setting; --url writes the
// base address once the server listens. With --clave the key is kept in that
// file, and a later start that finds both files serves with them again, as a
// real server restarted keeps its certificate (the launcher trusts it still).
// --velocidad sends each download at that many KiB a second at most, so that
// the server can be stopped by hand half-way through one.
#include "servidor_descargas.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <semaphore>
#include <sstream>
#include <stdexcept>

namespace {

std::binary_semaphore fin(0);

void al_senal(int) {
    fin.release();
}

int uso() {
    std::cerr << "usage: tarnyx-devserver --carpeta DIR [--puerto N] --certificado FILE"
                 " [--url FILE] [--clave FILE] [--velocidad KIB]\n";
    return 2;
}

std::string leer(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return f ? s.str() : std::string();
}

// The certificate kept from an earlier start, or a new one (its key then
// written for the next start, readable by its owner alone).
tipo_certificado certificado_de(const std::string& certificado, const std::string& clave) {
    if (!clave.empty()) {
        tipo_certificado c{leer(certificado), leer(clave)};
        if (!c.cert_pem.empty() && !c.clave_pem.empty())
            return c;
    }
    tipo_certificado c = crear_certificado();
    if (!clave.empty()) {
        std::ofstream f(clave, std::ios::binary | std::ios::trunc);
        std::filesystem::permissions(clave, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::owner_write);
        f << c.clave_pem;
        if (!f)
            throw std::runtime_error("cannot write " + clave);
    }
    return c;
}

} // namespace

int main(int argc, char** argv) {
    std::string carpeta, certificado, url, clave;
    int puerto = 0;
    long long kib = 0;
    for (int i = 1; i < argc; ++i) {
        auto valor = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (!std::strcmp(argv[i], "--carpeta") && (v = valor()))
            carpeta = v;
        else if (!std::strcmp(argv[i], "--puerto") && (v = valor()))
            puerto = std::atoi(v);
        else if (!std::strcmp(argv[i], "--certificado") && (v = valor()))
            certificado = v;
        else if (!std::strcmp(argv[i], "--url") && (v = valor()))
            url = v;
        else if (!std::strcmp(argv[i], "--clave") && (v = valor()))
            clave = v;
        else if (!std::strcmp(argv[i], "--velocidad") && (v = valor()) && (kib = std::atoll(v)) > 0)
            continue;
        else
            return uso();
    }
    if (carpeta.empty() || certificado.empty())
        return uso();

    try {
        TServidorDescargas servidor(carpeta, certificado_de(certificado, clave));
        servidor.guardar_certificado(certificado);
        servidor.limitar_velocidad(kib * 1024);
        servidor.iniciar(puerto);
        if (!url.empty())
            std::ofstream(url, std::ios::trunc) << servidor.url_base() << '\n';
        std::cout << "tarnyx-devserver: serving " << carpeta << " at " << servidor.url_base()
                  << std::endl;
        std::signal(SIGINT, al_senal);
        std::signal(SIGTERM, al_senal);
        fin.acquire();
        servidor.parar();
    } catch (const std::exception& e) {
        std::cerr << "tarnyx-devserver: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
