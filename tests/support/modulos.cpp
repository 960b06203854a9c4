/*
 * Wraps the system loader behind opaque handles. It uses LoadLibrary, GetProcAddress and
 * FreeLibrary on Windows, and dlopen, dlsym and dlclose elsewhere.
 */
#include "modulos.h"

#ifdef _WIN32
#include <windows.h>

void* modulo_ya_cargado(const char* nombre) {
    HMODULE m = nullptr;
    return GetModuleHandleExA(0, nombre, &m) ? reinterpret_cast<void*>(m) : nullptr;
}

void* abrir_modulo(const std::string& ruta) {
    return reinterpret_cast<void*>(LoadLibraryA(ruta.c_str()));
}

void* simbolo_modulo(void* modulo, const char* nombre) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(modulo), nombre));
}

void cerrar_modulo(void* modulo) {
    FreeLibrary(static_cast<HMODULE>(modulo));
}
#else
#include <dlfcn.h>

void* modulo_ya_cargado(const char* nombre) {
    // With RTLD_NOLOAD, a handle comes back only if the library is already loaded, and nothing is
    // loaded.
    return dlopen(nombre, RTLD_NOW | RTLD_NOLOAD);
}

void* abrir_modulo(const std::string& ruta) {
    return dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* simbolo_modulo(void* modulo, const char* nombre) {
    return dlsym(modulo, nombre);
}

void cerrar_modulo(void* modulo) {
    dlclose(modulo);
}
#endif
