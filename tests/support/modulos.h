// The libraries loaded in this test process, for the tests that check which
// library a first use loads and that nothing loads it earlier.
#pragma once

#include <string>

// The library if this process has it loaded (one more reference, given back
// with cerrar_modulo), else null.
void* modulo_ya_cargado(const char* nombre);
void* abrir_modulo(const std::string& ruta);
void* simbolo_modulo(void* modulo, const char* nombre);
void cerrar_modulo(void* modulo);

// A library of the system that is surely there and is no libarchive or
// libcurl.
#ifdef _WIN32
inline constexpr const char* biblioteca_ajena = "zlib1.dll";
#else
inline constexpr const char* biblioteca_ajena = "libz.so.1";
#endif
