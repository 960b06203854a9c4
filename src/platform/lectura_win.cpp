// Reading with the share mode that lets other programs read the file too but
// refuses them write access while it is open (and refuses the open when a
// writer has it already).
#include "platform/ancha_win.h"
#include "platform/lectura_so.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace so {

namespace {

// The system's own wording of an error code, in UTF-8.
std::string texto_error(DWORD codigo) {
    wchar_t* texto = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, codigo, 0, reinterpret_cast<LPWSTR>(&texto), 0, nullptr);
    std::wstring w(texto ? texto : L"", n);
    if (texto)
        LocalFree(texto);
    while (!w.empty() && (w.back() == L'\n' || w.back() == L'\r' || w.back() == L' '))
        w.pop_back();
    if (w.empty())
        return "error " + std::to_string(codigo);
    const int largo =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), nullptr, 0, nullptr, nullptr);
    std::string r(size_t(largo), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), r.data(), largo, nullptr, nullptr);
    return r;
}

} // namespace

std::intptr_t abrir_lectura(const std::string& ruta_host, std::string& error) {
    HANDLE h = CreateFileW(ruta_ancha(ruta_host).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = texto_error(GetLastError());
        return -1;
    }
    return reinterpret_cast<std::intptr_t>(h);
}

int64_t leer_lectura(std::intptr_t fichero, void* destino, int64_t largo, std::string& error) {
    DWORD leidos = 0;
    const DWORD pedir = DWORD(std::min<int64_t>(largo, 1 << 30));
    if (!ReadFile(reinterpret_cast<HANDLE>(fichero), destino, pedir, &leidos, nullptr)) {
        error = texto_error(GetLastError());
        return -1;
    }
    return leidos;
}

void cerrar_lectura(std::intptr_t fichero) {
    CloseHandle(reinterpret_cast<HANDLE>(fichero));
}

} // namespace so
