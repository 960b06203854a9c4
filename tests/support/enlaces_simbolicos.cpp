#include "enlaces_simbolicos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef _WIN32
// windows.h must come before the other system headers.
#include <windows.h>
#endif

bool hay_enlaces_simbolicos(const QString& carpeta) {
    const QString enlace = QDir(carpeta).filePath(".sonda-enlace");
#ifdef _WIN32
    // QFile::link makes a shell shortcut here, not a link: the same call the
    // program makes, checked by what is then on disk.
    const std::wstring ruta = QDir::toNativeSeparators(enlace).toStdWString();
    CreateSymbolicLinkW(ruta.c_str(), L"objetivo", SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    const DWORD a = GetFileAttributesW(ruta.c_str());
    const bool hecho = a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT);
    if (a != INVALID_FILE_ATTRIBUTES)
        DeleteFileW(ruta.c_str());
    return hecho;
#else
    const bool hecho = QFile::link("objetivo", enlace) && QFileInfo(enlace).isSymLink();
    QFile::remove(enlace);
    return hecho;
#endif
}
