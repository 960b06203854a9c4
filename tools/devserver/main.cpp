// tarnyx-devserver: serves a folder (see servidor_descargas.h) over HTTPS on
// the loopback address until it is stopped (Ctrl+C or SIGTERM).
//
//   tarnyx-devserver --carpeta DIR [--puerto N] --certificado FILE [--url FILE]
//
// The certificate made for the run is written to FILE (PEM) so that the
// launcher can trust it through its "certificado" setting; --url writes the
// base address once the server listens.
#include "servidor_descargas.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <semaphore>

namespace {

std::binary_semaphore fin(0);

void al_senal(int) {
    fin.release();
}

int uso() {
    std::cerr << "usage: tarnyx-devserver --carpeta DIR [--puerto N] --certificado FILE"
                 " [--url FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string carpeta, certificado, url;
    int puerto = 0;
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
        else
            return uso();
    }
    if (carpeta.empty() || certificado.empty())
        return uso();

    try {
        TServidorDescargas servidor(carpeta);
        servidor.guardar_certificado(certificado);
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
