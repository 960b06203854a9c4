#include "biblioteca_archivo.h"
#include "biblioteca_curl.h"
#include "biblioteca_unrar.h"

// Built beside the program from src/unrar; a system copy is found too.
const char* nombre_biblioteca_unrar() {
    return "libunrar.so";
}

// The build names the libcurl it compiled against (its SONAME), so that the
// library loaded matches the headers.
#ifndef TARNYX_CURL_BIBLIOTECA
#define TARNYX_CURL_BIBLIOTECA "libcurl.so.4"
#endif

std::span<const char* const> nombres_biblioteca_curl() {
    static const char* const nombres[] = {TARNYX_CURL_BIBLIOTECA};
    return nombres;
}

// dlsym on the libcurl handle searches the libraries libcurl brought in,
// which are the ones whose TLS contexts it hands out.
std::span<const char* const> nombres_bibliotecas_openssl() {
    return {};
}

// libarchive likewise, by the SONAME of the library the build compiled
// against.
#ifndef TARNYX_ARCHIVO_BIBLIOTECA
#define TARNYX_ARCHIVO_BIBLIOTECA "libarchive.so.13"
#endif

std::span<const char* const> nombres_biblioteca_archivo() {
    static const char* const nombres[] = {TARNYX_ARCHIVO_BIBLIOTECA};
    return nombres;
}
