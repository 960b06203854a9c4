/*
 * Picks an unused temporary name in the folder of a given path, drawing hex names from a counter
 * that threads share and that starts at a random value, and retries until no disk entry has that
 * name.
 */
#include "platform/reemplazo.h"

#include "platform/entrada_disco.h"

#include <atomic>
#include <cstdio>
#include <random>

std::string nombre_temporal_junto_a(const std::string& ruta) {
    const size_t barra = ruta.find_last_of("/\\");
    const std::string carpeta =
        barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
    static std::atomic<unsigned> cuenta{std::random_device{}()};
    for (;;) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, ".tarnyx-%08x.part",
                      cuenta.fetch_add(0x9e3779b9u, std::memory_order_relaxed));
        std::string r = carpeta + nombre;
        if (entrada_disco(r) == tipo_entrada_disco::nada)
            return r;
    }
}
