/*
 * Windows replacement of one entry by another: a folder at the destination is refused, then the
 * move replaces whatever file is there, and any failure code becomes the system's message text.
 */
#include "platform/reemplazo.h"

#include "platform/ancha_win.h"

#include <windows.h>

namespace {

std::string texto_de_error(DWORD codigo) {
    char* texto = nullptr;
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, codigo, 0, reinterpret_cast<char*>(&texto), 0, nullptr);
    // When FormatMessageA fails, n is 0 and the text falls back to "error" plus the number, e.g.
    // "error 5".
    std::string r = n && texto ? std::string(texto, n) : "error " + std::to_string(codigo);
    LocalFree(texto);
    // System messages end in CR LF, which would otherwise end up inside the caller's error text.
    while (!r.empty() && (r.back() == '\n' || r.back() == '\r'))
        r.pop_back();
    return r;
}

} // namespace

bool reemplazar_entrada(const std::string& origen, const std::string& destino, std::string& error) {
    const std::wstring a = ruta_ancha(origen);
    const std::wstring b = ruta_ancha(destino);
    // INVALID_FILE_ATTRIBUTES means nothing is there yet, and the move goes ahead.
    const DWORD atributos = GetFileAttributesW(b.c_str());
    if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY)) {
        error = texto_de_error(ERROR_DIRECTORY);
        return false;
    }
    // With write-through, the call returns only after the move has been flushed to disk.
    if (MoveFileExW(a.c_str(), b.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    error = texto_de_error(GetLastError());
    return false;
}
