// POSIX has no mode that keeps writers out while a file is read; the file is
// read plainly.
#include "lectura_so.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace so {

std::intptr_t abrir_lectura(const std::string& ruta_host, std::string& error) {
    int fd;
    do
        fd = ::open(ruta_host.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    return fd;
}

int64_t leer_lectura(std::intptr_t fichero, void* destino, int64_t largo, std::string& error) {
    ssize_t n;
    do
        n = ::read(int(fichero), destino, size_t(largo));
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        error = std::strerror(errno);
        return -1;
    }
    return n;
}

void cerrar_lectura(std::intptr_t fichero) {
    ::close(int(fichero));
}

} // namespace so
