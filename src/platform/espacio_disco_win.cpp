/*
 * Answers the disk queries on Windows. It climbs a path until something exists there, reduces a
 * file to its folder and ends the folder with a backslash. It then asks for the free space left to
 * this user and takes the volume's mount path, in UTF-8, as the disk id. Flushing opens the file
 * for writing and calls FlushFileBuffers.
 */
#include "platform/espacio_disco.h"

#include "platform/ancha_win.h"

#include <windows.h>

tipo_disco disco_del_sistema(const std::string& ruta_host) {
    std::wstring ruta = ruta_ancha(ruta_host);
    // The climb and the trailing separator below look only for backslashes, so slashes are turned
    // into backslashes first.
    for (wchar_t& c : ruta)
        if (c == L'/')
            c = L'\\';
    for (;;) {
        const DWORD a = GetFileAttributesW(ruta.c_str());
        if (a != INVALID_FILE_ATTRIBUTES) {
            // The folder that holds a file: the free space is asked of a folder.
            if (!(a & FILE_ATTRIBUTE_DIRECTORY)) {
                const size_t barra = ruta.find_last_of(L'\\');
                if (barra != std::wstring::npos)
                    ruta.resize(barra + 1);
            }
            break;
        }
        const size_t barra = ruta.find_last_of(L'\\');
        // With no separator left, or only a leading one, there is nothing above to try, so the
        // disk stays unknown.
        if (barra == std::wstring::npos || barra == 0)
            return {};
        ruta.resize(barra);
    }
    // The free-space call is given a folder that ends in a separator; for example, C:\games
    // becomes C:\games\.
    if (ruta.empty() || ruta.back() != L'\\')
        ruta += L'\\';
    tipo_disco d;
    ULARGE_INTEGER libre;
    // What is left to this user, quotas counted.
    if (GetDiskFreeSpaceExW(ruta.c_str(), &libre, nullptr, nullptr))
        d.libre = int64_t(libre.QuadPart);
    wchar_t volumen[MAX_PATH + 1] = {};
    if (GetVolumePathNameW(ruta.c_str(), volumen, MAX_PATH + 1)) {
        const std::wstring v(volumen);
        // The first call, with no buffer, measures the UTF-8 length, and the second fills the
        // string sized to it.
        const int n =
            WideCharToMultiByte(CP_UTF8, 0, v.data(), int(v.size()), nullptr, 0, nullptr, nullptr);
        d.id.resize(size_t(n));
        WideCharToMultiByte(CP_UTF8, 0, v.data(), int(v.size()), d.id.data(), n, nullptr, nullptr);
    }
    return d;
}

bool volcar_a_disco(const std::string& ruta_host) {
    const HANDLE h = CreateFileW(ruta_ancha(ruta_host).c_str(), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const bool ok = FlushFileBuffers(h) != 0;
    CloseHandle(h);
    return ok;
}
