/*
 * Makes symbolic links for tests and tells whether the system can. On Windows the system call's
 * success is checked against what is on disk; elsewhere QFile::link is used.
 * hay_enlaces_simbolicos makes a probe link named .sonda-enlace and removes it.
 */
#include "enlace_prueba.h"

#include <QDir>
#include <QFile>
#ifdef _WIN32
#include <QFileInfo>
#include <windows.h>
#endif

tipo_enlace crear_enlace(const QString& destino, const QString& enlace) {
    tipo_enlace r;
#ifdef _WIN32
    const std::wstring d = QDir::toNativeSeparators(destino).toStdWString();
    const std::wstring e = QDir::toNativeSeparators(enlace).toStdWString();
    DWORD opciones = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    if (QFileInfo(destino).isDir())
        opciones |= SYMBOLIC_LINK_FLAG_DIRECTORY;
    if (!CreateSymbolicLinkW(e.c_str(), d.c_str(), opciones)) {
        if (GetLastError() == ERROR_PRIVILEGE_NOT_HELD)
            r.imposible =
                "this Windows account may not make symbolic links (developer mode is off)";
        return r;
    }
    const DWORD atributos = GetFileAttributesW(e.c_str());
    // A reported success still counts as failure unless the path now exists as a reparse point.
    if (atributos == INVALID_FILE_ATTRIBUTES || !(atributos & FILE_ATTRIBUTE_REPARSE_POINT)) {
        r.imposible = "Wine makes no symbolic links: its CreateSymbolicLinkW reports success and "
                      "leaves nothing";
        return r;
    }
    r.hecho = true;
#else
    r.hecho = QFile::link(destino, enlace);
#endif
    return r;
}

bool hay_enlaces_simbolicos(const QString& carpeta) {
    const QString enlace = QDir(carpeta).filePath(".sonda-enlace");
    // The target "objetivo" need not exist; only whether the link itself was made matters.
    const bool hecho = crear_enlace("objetivo", enlace).hecho;
    QFile::remove(enlace);
    return hecho;
}
