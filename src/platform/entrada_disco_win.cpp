/*
 * Works from GetFileAttributesW on the wide path, and the reparse-point bit makes junctions and
 * symbolic links count as links.
 */
#include "entrada_disco.h"

#include "platform/ancha_win.h"

#include <windows.h>

namespace {

DWORD atributos(const std::string& ruta_host) {
    return GetFileAttributesW(ruta_ancha(ruta_host).c_str());
}

} // namespace

tipo_entrada_disco entrada_disco(const std::string& ruta_host) {
    const DWORD a = atributos(ruta_host);
    if (a == INVALID_FILE_ATTRIBUTES)
        return tipo_entrada_disco::nada;
    // Checked before the folder bit, because a link to a folder carries both bits; in that order
    // it is reported as a link.
    if (a & FILE_ATTRIBUTE_REPARSE_POINT)
        return tipo_entrada_disco::enlace;
    if (a & FILE_ATTRIBUTE_DIRECTORY)
        return tipo_entrada_disco::carpeta;
    return tipo_entrada_disco::fichero;
}

bool despejar_entrada(const std::string& ruta_host) {
    const DWORD a = atributos(ruta_host);
    if (a == INVALID_FILE_ATTRIBUTES)
        return true;
    // Only a real folder is refused; a reparse point to a folder goes on to borrar_entrada.
    if ((a & FILE_ATTRIBUTE_DIRECTORY) && !(a & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    return borrar_entrada(ruta_host);
}

bool borrar_entrada(const std::string& ruta_host) {
    const std::wstring r = ruta_ancha(ruta_host);
    const DWORD a = GetFileAttributesW(r.c_str());
    if (a == INVALID_FILE_ATTRIBUTES)
        return false;
    // A link to a folder is removed as a folder, which removes the link alone.
    if (a & FILE_ATTRIBUTE_DIRECTORY)
        return (a & FILE_ATTRIBUTE_REPARSE_POINT) && RemoveDirectoryW(r.c_str());
    return DeleteFileW(r.c_str());
}

bool lleva_a_carpeta(const std::string& ruta_host) {
    // Access 0 only queries. FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened, and without
    // FILE_FLAG_OPEN_REPARSE_POINT the link is followed to its target.
    const HANDLE h = CreateFileW(ruta_ancha(ruta_host).c_str(), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool carpeta =
        GetFileInformationByHandle(h, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(h);
    return carpeta;
}
