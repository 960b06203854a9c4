#include "entrada_disco.h"

#include <windows.h>

tipo_entrada_disco entrada_disco(const std::string& ruta_host) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, ruta_host.data(), int(ruta_host.size()), nullptr, 0);
    std::wstring ancha(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, ruta_host.data(), int(ruta_host.size()), ancha.data(), n);
    const DWORD a = GetFileAttributesW(ancha.c_str());
    if (a == INVALID_FILE_ATTRIBUTES)
        return tipo_entrada_disco::nada;
    if (a & FILE_ATTRIBUTE_REPARSE_POINT)
        return tipo_entrada_disco::enlace;
    if (a & FILE_ATTRIBUTE_DIRECTORY)
        return tipo_entrada_disco::carpeta;
    return tipo_entrada_disco::fichero;
}
