#include "platform/escritura_disco.h"

#include "platform/ancha_win.h"

// windows.h must come before the other system headers.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>

namespace {

// Volume and file index of what a path leads to (links followed).
bool identidad(const std::string& ruta, BY_HANDLE_FILE_INFORMATION& info) {
    const HANDLE h = CreateFileW(ruta_ancha(ruta).c_str(), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const bool r = GetFileInformationByHandle(h, &info);
    CloseHandle(h);
    return r;
}

} // namespace

bool crear_carpeta_host(const std::string& ruta, bool& ya_estaba) {
    ya_estaba = false;
    if (CreateDirectoryW(ruta_ancha(ruta).c_str(), nullptr))
        return true;
    ya_estaba = GetLastError() == ERROR_ALREADY_EXISTS;
    return false;
}

// Windows keeps no POSIX permission bits: only the owner-write bit counts,
// as the read-only attribute.
int crear_fichero_nuevo(const std::string& ruta, unsigned modo) {
    const DWORD atributos = (modo & 0200) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    // CREATE_NEW fails on anything already there, a link included.
    const HANDLE h = CreateFileW(ruta_ancha(ruta).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 atributos | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return -1;
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0)
        CloseHandle(h);
    return fd;
}

int crear_fichero_temporal(const std::string& ruta, unsigned modo, std::string& temporal) {
    const size_t barra = ruta.find_last_of("/\\");
    const std::string carpeta =
        barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
    // Short, whatever the target's name: a long name plus a suffix could
    // pass the system's limit. A name taken (by a member of the same
    // archive, say) is skipped.
    for (unsigned k = 0; k < 1000; ++k) {
        temporal = carpeta + ".tarnyx-" + std::to_string(GetCurrentProcessId()) + "-" +
                   std::to_string(k) + ".tmp";
        const int fd = crear_fichero_nuevo(temporal, modo);
        if (fd >= 0)
            return fd;
        const DWORD e = GetLastError();
        if (e != ERROR_FILE_EXISTS && e != ERROR_ALREADY_EXISTS)
            return -1;
    }
    return -1;
}

bool dar_nombre_final(const std::string& temporal, const std::string& ruta) {
    const std::wstring origen = ruta_ancha(temporal);
    const std::wstring destino = ruta_ancha(ruta);
    // A link in the way is replaced itself; a folder never.
    if (MoveFileExW(origen.c_str(), destino.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    // Files from a game's CD are often read-only, which Windows will not
    // replace as POSIX does: the file the member replaces loses the
    // attribute first.
    const DWORD a = GetFileAttributesW(destino.c_str());
    if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY) ||
        !(a & FILE_ATTRIBUTE_READONLY))
        return false;
    if (!SetFileAttributesW(destino.c_str(), a & ~DWORD(FILE_ATTRIBUTE_READONLY)))
        return false;
    if (MoveFileExW(origen.c_str(), destino.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    SetFileAttributesW(destino.c_str(), a);
    return false;
}

bool escribir_todo(int fichero, const unsigned char* datos, size_t n) {
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fichero));
    while (n > 0) {
        const DWORD trozo = n > 0x40000000u ? 0x40000000u : DWORD(n);
        DWORD escrito = 0;
        if (!WriteFile(h, datos, trozo, &escrito, nullptr) || escrito == 0)
            return false;
        datos += escrito;
        n -= escrito;
    }
    return true;
}

void poner_hora_modificacion(int fichero, int64_t segundos, long nanosegundos) {
    // FILETIME counts 100 ns steps from 1601.
    const int64_t pasos = (segundos + 11644473600LL) * 10000000LL + nanosegundos / 100;
    if (pasos < 0)
        return;
    FILETIME t;
    t.dwLowDateTime = DWORD(uint64_t(pasos) & 0xFFFFFFFFu);
    t.dwHighDateTime = DWORD(uint64_t(pasos) >> 32);
    SetFileTime(reinterpret_cast<HANDLE>(_get_osfhandle(fichero)), nullptr, nullptr, &t);
}

bool cerrar_fichero(int fichero) {
    const bool escrito = FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fichero)));
    return _close(fichero) == 0 && escrito;
}

bool crear_enlace_simbolico(const std::string& objetivo, const std::string& ruta) {
    // Without the privilege (or developer mode) Windows refuses; the member
    // is then reported as not extracted.
    std::wstring o = ancha(objetivo);
    for (wchar_t& c : o)
        if (c == L'/')
            c = L'\\';
    return CreateSymbolicLinkW(ruta_ancha(ruta).c_str(), o.c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
}

bool crear_enlace_duro(const std::string& origen, const std::string& ruta) {
    return CreateHardLinkW(ruta_ancha(ruta).c_str(), ruta_ancha(origen).c_str(), nullptr) != 0;
}

bool es_fichero_regular(const std::string& ruta) {
    BY_HANDLE_FILE_INFORMATION info;
    return identidad(ruta, info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool mismo_fichero(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION ia, ib;
    return identidad(a, ia) && identidad(b, ib) &&
           ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
           ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}
