#include "platform/procesos.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>

namespace {

// Field 22 of /proc/<id>/stat, the start time in clock ticks since boot; 0
// where there is no /proc. The name in field 2 may hold blanks and ")", so
// the fields are counted from its last ")".
int64_t inicio_de(int64_t id) {
    std::ifstream f("/proc/" + std::to_string(id) + "/stat");
    std::string linea;
    if (!std::getline(f, linea))
        return 0;
    const size_t cierre = linea.rfind(')');
    if (cierre == std::string::npos)
        return 0;
    std::istringstream resto(linea.substr(cierre + 1));
    std::string campo;
    for (int i = 3; i <= 22; ++i)
        if (!(resto >> campo))
            return 0;
    try {
        return std::stoll(campo);
    } catch (...) {
        return 0;
    }
}

// A zombie has ended; only its parent has not collected it yet.
bool es_zombi(int64_t id) {
    std::ifstream f("/proc/" + std::to_string(id) + "/stat");
    std::string linea;
    if (!std::getline(f, linea))
        return false;
    const size_t cierre = linea.rfind(')');
    return cierre != std::string::npos && cierre + 2 < linea.size() && linea[cierre + 2] == 'Z';
}

} // namespace

tipo_proceso proceso_de(int64_t id) {
    return {id, id > 0 ? inicio_de(id) : 0};
}

bool proceso_vivo(const tipo_proceso& p) {
    if (p.id <= 0)
        return false;
    if (::kill(pid_t(p.id), 0) != 0 && errno != EPERM)
        return false;
    if (es_zombi(p.id))
        return false;
    return p.inicio == 0 || inicio_de(p.id) == p.inicio;
}
