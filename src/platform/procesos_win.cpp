/*
 * Identifies a process by its id plus its creation time, so a later check can tell the same
 * process from a newer one that reused the id; a creation time of 0 means the time could not be
 * read, and it is then not compared.
 */
#include "platform/procesos.h"

#include <windows.h>

namespace {

int64_t inicio_de(HANDLE h) {
    FILETIME creado, fin, nucleo, usuario;
    if (!GetProcessTimes(h, &creado, &fin, &nucleo, &usuario))
        return 0;
    // Joins the two 32-bit halves of the creation FILETIME into one 64-bit count.
    return int64_t((uint64_t(creado.dwHighDateTime) << 32) | creado.dwLowDateTime);
}

} // namespace

tipo_proceso proceso_de(int64_t id) {
    tipo_proceso p{id, 0};
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(id));
    if (h) {
        p.inicio = inicio_de(h);
        CloseHandle(h);
    }
    return p;
}

bool proceso_vivo(const tipo_proceso& p) {
    if (p.id <= 0)
        return false;
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(p.id));
    if (!h)
        return false;
    DWORD codigo = 0;
    const bool vivo = GetExitCodeProcess(h, &codigo) && codigo == STILL_ACTIVE &&
                      (p.inicio == 0 || inicio_de(h) == p.inicio);
    CloseHandle(h);
    return vivo;
}
