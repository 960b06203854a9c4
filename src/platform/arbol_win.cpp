// The folder read gives each entry's kind, size and time: no call per file.
#include "arbol_so.h"

#include "platform/ancha_win.h"

#include <windows.h>

#include <chrono>
#include <string_view>

namespace so {

namespace {

// The input ends with a NUL (-1), so n counts the terminator: n <= 1 means an empty name. The
// string gets n - 1 characters, and the terminator lands in its own end slot.
std::string utf8(const wchar_t* w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1)
        return {};
    std::string r(size_t(n - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, -1, r.data(), n, nullptr, nullptr);
    return r;
}

// The stored time is joined from its two 32-bit halves.
int64_t ticks(const FILETIME& f) {
    using namespace std::chrono;
    // FILETIME counts 100 ns from 1601; the system clock from 1970.
    const int64_t desde_1601 = (int64_t(f.dwHighDateTime) << 32) | f.dwLowDateTime;
    // Subtracting the constant moves the count to the 1970 origin, and multiplying by 100 turns it
    // into nanoseconds.
    const sys_time<nanoseconds> s{nanoseconds((desde_1601 - 116444736000000000LL) * 100)};
    return int64_t(
        time_point_cast<file_clock::duration>(file_clock::from_sys(s)).time_since_epoch().count());
}

} // namespace

bool entradas_del_arbol(const std::string& carpeta, std::vector<tipo_entrada_arbol>& r) {
    // ruta_ancha gives the long form for deep paths. A backslash is added unless there is one,
    // then * matches every entry.
    std::wstring patron = ruta_ancha(carpeta);
    if (!patron.empty() && patron.back() != L'\\')
        patron += L'\\';
    patron += L'*';
    WIN32_FIND_DATAW f;
    // FindExInfoBasic skips the short names, and FIND_FIRST_EX_LARGE_FETCH reads entries in larger
    // batches.
    const HANDLE h = FindFirstFileExW(patron.c_str(), FindExInfoBasic, &f, FindExSearchNameMatch,
                                      nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND; // an empty root
    do {
        // The link check comes before the folder check, so junctions, which are also folders, are
        // skipped.
        if (f.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            continue; // a link or a junction: never followed, never listed
        const std::wstring_view n = f.cFileName;
        if (n == L"." || n == L"..")
            continue;
        if (f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            r.push_back({utf8(f.cFileName), true, 0, 0});
        else if (!(f.dwFileAttributes & FILE_ATTRIBUTE_DEVICE))
            r.push_back({utf8(f.cFileName), false,
                         (int64_t(f.nFileSizeHigh) << 32) | f.nFileSizeLow,
                         ticks(f.ftLastWriteTime)});
    } while (FindNextFileW(h, &f));
    // The loop ends on any FindNextFileW failure; only ERROR_NO_MORE_FILES means the listing is
    // complete.
    const bool fin = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(h);
    return fin;
}

bool fichero_de_arbol(const std::string& ruta, tipo_entrada_arbol& r) {
    WIN32_FILE_ATTRIBUTE_DATA a;
    // The same kinds as in the walk are refused: a folder, a reparse point or a device.
    if (!GetFileAttributesExW(ruta_ancha(ruta).c_str(), GetFileExInfoStandard, &a) ||
        (a.dwFileAttributes &
         (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)))
        return false;
    r = {{}, false, (int64_t(a.nFileSizeHigh) << 32) | a.nFileSizeLow, ticks(a.ftLastWriteTime)};
    return true;
}

} // namespace so
