#include "biblioteca_archivo.h"
#include "biblioteca_curl.h"
#include "biblioteca_unrar.h"

// windows.h must come before the other system headers.
#include <windows.h>

#include <string>

// A 64-bit program cannot load the vendor's 32-bit library: the user's own
// copy of its 64-bit one, put beside the program, is taken before the
// UnRAR-interface library shipped there. Only the program's folder is
// looked at, never the current folder, so no stray DLL is picked up.
const char* nombre_biblioteca_unrar() {
    std::wstring ruta(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, ruta.data(), DWORD(ruta.size()));
    ruta.resize(n);
    const size_t corte = ruta.find_last_of(L"\\/");
    ruta.resize(corte == std::wstring::npos ? 0 : corte + 1);
    ruta += L"UnRAR64.dll";
    const DWORD a = GetFileAttributesW(ruta.c_str());
    if (n > 0 && a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY))
        return "UnRAR64.dll";
    return "libunrar.dll";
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
    static const char* const nombres[] = {"libarchive.dll", "archive.dll", "libarchive-13.dll"};
    return nombres;
}
