/*
 * Thin POSIX wrappers for writing unpacked members. The intended order is crear_fichero_temporal,
 * escribir_todo, poner_hora_modificacion, cerrar_fichero, then dar_nombre_final; it swaps in a
 * complete file under the final name in one rename.
 */
#include "platform/escritura_disco.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool crear_carpeta_host(const std::string& ruta, bool& ya_estaba) {
    ya_estaba = false;
    // The umask still trims 0777.
    if (mkdir(ruta.c_str(), 0777) == 0)
        return true;
    // EEXIST is reported, and it may be a file, not a folder.
    ya_estaba = errno == EEXIST;
    return false;
}

int crear_fichero_nuevo(const std::string& ruta, unsigned modo) {
    // O_EXCL with O_NOFOLLOW fails on any existing entry, a link included, so nothing is written
    // through a link.
    return open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(modo));
}

int crear_fichero_temporal(const std::string& ruta, unsigned modo, std::string& temporal) {
    const size_t barra = ruta.find_last_of('/');
    const std::string carpeta =
        barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
    // Hidden and short, whatever the target's name: a long name plus a
    // suffix could pass the system's limit. A name taken (by a member of
    // the same archive, say) is skipped.
    for (unsigned k = 0; k < 1000; ++k) {
        // For process 1234 the first try is .tarnyx-1234-0.tmp in the target's folder. The same
        // folder keeps the later rename on one filesystem.
        temporal =
            carpeta + ".tarnyx-" + std::to_string(getpid()) + "-" + std::to_string(k) + ".tmp";
        const int fd = crear_fichero_nuevo(temporal, modo);
        // Any error but EEXIST ends the search at once, with -1 and errno set.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool dar_nombre_final(const std::string& temporal, const std::string& ruta) {
    // rename replaces a file or a link in one step.
    return rename(temporal.c_str(), ruta.c_str()) == 0;
}

bool escribir_todo(int fichero, const unsigned char* datos, size_t n) {
    while (n > 0) {
        const ssize_t w = write(fichero, datos, n);
        if (w < 0) {
            // An interrupted write is retried; a short write moves on past the bytes written.
            if (errno == EINTR)
                continue;
            return false;
        }
        datos += w;
        n -= size_t(w);
    }
    return true;
}

void poner_hora_modificacion(int fichero, int64_t segundos, long nanosegundos) {
    struct timespec t[2];
    t[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time as it is; a futimens failure is ignored.
    t[0].tv_nsec = UTIME_OMIT;
    t[1].tv_sec = time_t(segundos);
    t[1].tv_nsec = nanosegundos;
    futimens(fichero, t);
}

bool cerrar_fichero(int fichero) {
    return close(fichero) == 0;
}

bool crear_enlace_simbolico(const std::string& objetivo, const std::string& ruta) {
    return symlink(objetivo.c_str(), ruta.c_str()) == 0;
}

bool crear_enlace_duro(const std::string& origen, const std::string& ruta) {
    return link(origen.c_str(), ruta.c_str()) == 0;
}

bool es_fichero_regular(const std::string& ruta) {
    struct stat st;
    return stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool mismo_fichero(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    // Device plus inode identifies a file, so two links to it compare equal.
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}
