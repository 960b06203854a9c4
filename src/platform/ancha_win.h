#pragma once
// Windows' wide calls take UTF-16; the program's host paths are UTF-8.

#include <string>

#include <windows.h>

inline std::wstring ancha(const std::string& ruta_host) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, ruta_host.data(), int(ruta_host.size()), nullptr, 0);
    std::wstring r(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, ruta_host.data(), int(ruta_host.size()), r.data(), n);
    return r;
}
