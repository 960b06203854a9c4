#include "so.h"

#include "platform/ancha_win.h"

// windows.h must come before the other system headers.
#include <windows.h>

#include <mmsystem.h>

#include <cstdlib>
#include <string>

namespace so {

namespace {

std::string estrecho(const std::wstring& w) {
    if (w.empty())
        return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

} // namespace

std::string carpeta_ejecutable() {
    std::wstring buf(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
    buf.resize(n);
    size_t corte = buf.find_last_of(L"\\/");
    if (corte != std::wstring::npos)
        buf.resize(corte);
    return estrecho(buf);
}

std::string variable_entorno(const char* nombre) {
    std::wstring n = ancha(nombre);
    DWORD largo = GetEnvironmentVariableW(n.c_str(), nullptr, 0);
    if (largo == 0)
        return {};
    std::wstring v(largo, L'\0');
    largo = GetEnvironmentVariableW(n.c_str(), v.data(), largo);
    v.resize(largo);
    return estrecho(v);
}

bool carpeta_escribible(const std::string& ruta_host) {
    // Rights on a folder are told reliably only by trying: a file that
    // vanishes when closed.
    std::string prueba = ruta_host;
    if (!prueba.empty() && prueba.back() != '\\' && prueba.back() != '/')
        prueba += '\\';
    prueba += "tarnyx-" + std::to_string(GetCurrentProcessId()) + ".tmp";
    HANDLE h = CreateFileW(ruta_ancha(prueba).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
}

std::string carpeta_datos_usuario() {
    std::string local = variable_entorno("LOCALAPPDATA");
    if (local.empty())
        local = variable_entorno("USERPROFILE") + "\\AppData\\Local";
    return local + "\\Tarnyx";
}

std::string ruta_host(const std::string& ruta_windows) {
    std::string r = ruta_windows;
    for (char& c : r)
        if (c == '/')
            c = '\\';
    return r;
}

std::string ruta_windows(const std::string& ruta) {
    return so::ruta_host(ruta);
}

std::string ruta_visible(const std::string& ruta_windows) {
    return ruta_windows;
}

// File pickers give "/" as the separator, as may a user: the program keeps
// paths in Windows form, which every emulator reads.
std::string ruta_de_visible(const std::string& texto) {
    return so::ruta_host(texto);
}

// Qt's converters know the code pages by name only when built with ICU,
// which the Windows build is not; its "Locale" converter is the ANSI code
// page itself (CP_ACP), whichever the system uses.
std::string nombre_codigo_ansi() {
    return "Locale";
}

std::string nombre_codigo_nativo() {
    return nombre_codigo_ansi();
}

int contar_joysticks() {
    UINT slots = joyGetNumDevs();
    int n = 0;
    for (UINT k = 0; k < slots; ++k) {
        JOYINFO info{};
        if (joyGetPos(k, &info) == JOYERR_NOERROR)
            ++n;
    }
    return n;
}

void* cargar_biblioteca(const std::string& ruta_host) {
    return reinterpret_cast<void*>(LoadLibraryW(ruta_ancha(ruta_host).c_str()));
}

void* buscar_funcion(void* biblioteca, const char* nombre) {
    if (!biblioteca)
        return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(biblioteca), nombre));
}

void liberar_biblioteca(void* biblioteca) {
    if (biblioteca)
        FreeLibrary(static_cast<HMODULE>(biblioteca));
}

std::string error_biblioteca() {
    return "error " + std::to_string(GetLastError());
}

} // namespace so
