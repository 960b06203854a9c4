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

// A host path for the wide file calls. In the classic form a path stops at
// MAX_PATH (a folder at 248 units), which a game's deep folders below a deep
// base folder pass: a long path goes in the "\\?\" form instead, made from
// the full path Windows itself resolves (".", "..", "/" and trailing dots and
// spaces dealt with as the classic form does), so both forms name the same
// file. Device paths stay as they are.
inline std::wstring ruta_ancha(const std::string& ruta_host) {
    std::wstring r = ancha(ruta_host);
    if (r.size() < 248 || r.starts_with(L"\\\\?\\") || r.starts_with(L"\\\\.\\"))
        return r;
    const DWORD n = GetFullPathNameW(r.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return r;
    std::wstring c(n, L'\0');
    const DWORD m = GetFullPathNameW(r.c_str(), n, c.data(), nullptr);
    if (m == 0 || m >= n)
        return r;
    c.resize(m);
    if (c.size() >= 3 && c[1] == L':' && c[2] == L'\\')
        return L"\\\\?\\" + c;
    if (c.starts_with(L"\\\\") && !c.starts_with(L"\\\\.\\") && !c.starts_with(L"\\\\?\\"))
        return L"\\\\?\\UNC\\" + c.substr(2);
    return r;
}
