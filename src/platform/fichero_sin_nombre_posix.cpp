#include "platform/fichero_sin_nombre.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int crear_fichero_sin_nombre(const std::string& carpeta) {
#ifdef O_TMPFILE
    return ::open(carpeta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    (void)carpeta;
    return -1;
#endif
}

bool dar_nombre_a_fichero(int fichero, const std::string& destino, std::string& error) {
    // Through /proc, as an unprivileged process can; without /proc, by the
    // descriptor itself, which only a privileged process may.
    char enlace[64];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fichero);
    if (::linkat(AT_FDCWD, enlace, AT_FDCWD, destino.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    const int fallo = errno;
#ifdef AT_EMPTY_PATH
    if (fallo == ENOENT && ::linkat(fichero, "", AT_FDCWD, destino.c_str(), AT_EMPTY_PATH) == 0)
        return true;
#endif
    error = std::strerror(fallo);
    return false;
}

void descartar_fichero_sin_nombre(int fichero) {
    ::close(fichero);
}
