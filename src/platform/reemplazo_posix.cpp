#include "platform/reemplazo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

bool reemplazar_entrada(const std::string& origen, const std::string& destino, std::string& error) {
    // A folder in the way stays, even an empty one that rename() would take.
    struct stat st, so;
    if (lstat(destino.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error = std::strerror(EISDIR);
            return false;
        }
        // Two names of one file (a hard link to itself): rename() would
        // keep both.
        if (lstat(origen.c_str(), &so) == 0 && so.st_dev == st.st_dev && so.st_ino == st.st_ino) {
            if (unlink(origen.c_str()) == 0)
                return true;
            error = std::strerror(errno);
            return false;
        }
    }
    if (std::rename(origen.c_str(), destino.c_str()) == 0)
        return true;
    error = std::strerror(errno);
    return false;
}
