/*
 * Walks folders on POSIX systems. A folder is opened with O_NOFOLLOW, its entries are read with
 * readdir, and a file's size and time come from fstatat relative to that open folder, without
 * following links. Times become ticks of std::filesystem's file clock, so separate walks can be
 * compared.
 */
#include "arbol_so.h"

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace so {

namespace {

struct cerrar_carpeta {
    void operator()(DIR* d) const { ::closedir(d); }
};

// The seconds and nanoseconds of a timespec become a system time and then a file_clock count.
int64_t ticks(const struct timespec& t) {
    using namespace std::chrono;
    const sys_time<nanoseconds> s{seconds(t.tv_sec) + nanoseconds(t.tv_nsec)};
    return int64_t(
        time_point_cast<file_clock::duration>(file_clock::from_sys(s)).time_since_epoch().count());
}

} // namespace

bool entradas_del_arbol(const std::string& carpeta, std::vector<tipo_entrada_arbol>& r) {
    // O_NOFOLLOW makes the open fail when the folder itself is a link.
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // fdopendir takes over fd on success, so closedir closes it; on failure fd is closed by hand.
    std::unique_ptr<DIR, cerrar_carpeta> d(::fdopendir(fd));
    if (!d) {
        ::close(fd);
        return false;
    }
    for (;;) {
        // errno is reset so that the end of the folder (null with errno 0) is told apart from a
        // read error.
        errno = 0;
        const dirent* e = ::readdir(d.get());
        if (!e)
            return errno == 0;
        const std::string nombre = e->d_name;
        if (nombre == "." || nombre == "..")
            continue;
        // The folder read tells folders and links apart without a status
        // call; a file's size and time need one.
        if (e->d_type == DT_DIR) {
            r.push_back({nombre, true, 0, 0});
            continue;
        }
        // DT_UNKNOWN, from file systems that give no type, goes on to fstatat to learn what the
        // entry is.
        if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN)
            continue;
        struct stat s;
        // The status is taken relative to the open folder, so the entry checked is the one in the
        // folder that was read.
        if (::fstatat(::dirfd(d.get()), e->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        if (S_ISDIR(s.st_mode))
            r.push_back({nombre, true, 0, 0});
        else if (S_ISREG(s.st_mode))
            r.push_back({nombre, false, int64_t(s.st_size), ticks(s.st_mtim)});
    }
}

bool fichero_de_arbol(const std::string& ruta, tipo_entrada_arbol& r) {
    struct stat s;
    if (::lstat(ruta.c_str(), &s) != 0 || !S_ISREG(s.st_mode))
        return false;
    r = {{}, false, int64_t(s.st_size), ticks(s.st_mtim)};
    return true;
}

} // namespace so
