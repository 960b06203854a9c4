/*
 * Lowers the soft file-size limit while the object lives and restores it afterwards, ignoring
 * SIGXFSZ. On Windows it does nothing.
 */
#include "limite_fichero.h"

#ifdef _WIN32

tipo_limite_fichero::tipo_limite_fichero(long) {}
tipo_limite_fichero::~tipo_limite_fichero() {}
bool tipo_limite_fichero::disponible() {
    return false;
}

#else

#include <csignal>
#include <sys/resource.h>

tipo_limite_fichero::tipo_limite_fichero(long bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    if (getrlimit(RLIMIT_FSIZE, &r) != 0)
        return;
    antes_ = long(r.rlim_cur);
    r.rlim_cur = rlim_t(bytes);
    // If the limit cannot be read or set, puesto_ stays false and the destructor leaves the limit
    // alone.
    puesto_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
}

tipo_limite_fichero::~tipo_limite_fichero() {
    if (!puesto_)
        return;
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(antes_);
    setrlimit(RLIMIT_FSIZE, &r);
}

bool tipo_limite_fichero::disponible() {
    return true;
}

#endif
