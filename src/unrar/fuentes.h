// The volumes of a set as libarchive's input, each seen from its RAR
// signature on: a self-extracting first volume starts after its program part.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct archive;

struct tipo_fuente_rar {
    std::string ruta;
    int64_t inicio = 0;
    FILE* f = nullptr;
    std::vector<char> bloque;
    ~tipo_fuente_rar();
};

// Opens `lector` over the volumes; `fuentes` must outlive it.
int abrir_fuentes_rar(struct archive* lector, const std::vector<std::string>& volumenes,
                      std::vector<std::unique_ptr<tipo_fuente_rar>>& fuentes);
