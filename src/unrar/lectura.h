// Pieces both header walks share: reads at an offset, a bounds-checked
// reader over one header, and the name and time conversions.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct tipo_volumen_rar;

bool leer_en(FILE* f, int64_t pos, void* dest, size_t n);

// Little-endian reader over one header; a read past its end sets `roto`
// and yields zeros, so a short header can never be read beyond.
struct lector_cabecera {
    const unsigned char* p = nullptr;
    size_t n = 0, pos = 0;
    bool roto = false;
    lector_cabecera() = default;
    lector_cabecera(const unsigned char* d, size_t largo) : p(d), n(largo) {}
    bool hay(size_t k);
    uint64_t le(int bytes);
    uint64_t vint();
    const unsigned char* bytes(size_t k);
};

void anadir_utf8(std::string& s, char32_t c);

// Names without the Unicode part are in the creator's code page; UTF-8 ones
// (made on Unix) are kept, anything else (overlong forms too) is read as
// Latin-1 so that the name stays valid text.
std::string nombre_a_utf8(const std::string& bytes);

std::string normalizar_separadores(std::string s);

uint64_t dos_a_filetime(uint32_t dos);
uint32_t filetime_a_dos(uint64_t ft);
uint64_t unix_a_filetime(uint64_t segundos);

// Reads a stored comment the caller has already found to lie within the file.
void leer_texto_comentario(FILE* f, int64_t desde, uint64_t largo, tipo_volumen_rar& vol);

// Moves `pos` past a header of `largo_cabecera` bytes (already known to lie
// within the file) and its `datos`. Sizes come from the file: they are
// compared with what remains, never added first. False, with vol.error set,
// when the data would run past the end.
bool saltar_datos(int64_t& pos, int64_t fin, int64_t largo_cabecera, uint64_t datos,
                  tipo_volumen_rar& vol);
