#include "biblioteca_archivo.h"
#include "biblioteca_curl.h"
#include "biblioteca_unrar.h"

// The vendor's 32-bit library, found in the program's folder.
const char* nombre_biblioteca_unrar() {
    return "UnRAR32.dll";
}

// The names the usual Windows builds of libcurl carry.
std::span<const char* const> nombres_biblioteca_curl() {
    static const char* const nombres[] = {"libcurl-4.dll", "libcurl.dll"};
    return nombres;
}

// GetProcAddress looks in one module only: the OpenSSL calls are looked up
// in its DLLs, which libcurl has already loaded when it was built on them.
std::span<const char* const> nombres_bibliotecas_openssl() {
    static const char* const nombres[] = {"libcrypto-3-x64.dll", "libssl-3-x64.dll"};
    return nombres;
}

// The names the usual Windows builds of libarchive carry.
std::span<const char* const> nombres_biblioteca_archivo() {
    static const char* const nombres[] = {"archive.dll", "libarchive.dll", "libarchive-13.dll"};
    return nombres;
}
