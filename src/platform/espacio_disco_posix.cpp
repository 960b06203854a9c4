/*
 * Answers the disk queries with POSIX calls: statvfs and stat on the path or its nearest existing
 * parent give free space and device id, and fsync flushes a file.
 */
#include "platform/espacio_disco.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

tipo_disco disco_del_sistema(const std::string& ruta_host) {
    std::string ruta = ruta_host;
    for (;;) {
        struct statvfs v;
        struct stat st;
        if (statvfs(ruta.c_str(), &v) == 0 && stat(ruta.c_str(), &st) == 0) {
            tipo_disco d;
            // f_bavail: what is left to a user who is not root.
            d.libre = int64_t(v.f_bavail) * int64_t(v.f_frsize);
            d.id = std::to_string(static_cast<unsigned long long>(st.st_dev));
            return d;
        }
        // Only a missing path component justifies climbing; any other error, such as a denied
        // permission, leaves the disk unknown.
        if (errno != ENOENT && errno != ENOTDIR)
            return {};
        const size_t barra = ruta.find_last_of('/');
        if (barra == std::string::npos)
            return {};
        // For example, "/a/b" becomes "/a", then "/a" becomes "/" because a slash at position 0 is
        // kept; a relative name with no slash gives an unknown disk.
        ruta.resize(barra == 0 ? 1 : barra);
    }
}

bool volcar_a_disco(const std::string& ruta_host) {
    const int f = ::open(ruta_host.c_str(), O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return false;
    const bool ok = ::fsync(f) == 0;
    ::close(f);
    return ok;
}
