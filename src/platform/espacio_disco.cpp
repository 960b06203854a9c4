/*
 * Sends each disk query to the function a test has set, or, when none is set, to the system's own
 * answer.
 */
#include "platform/espacio_disco.h"

#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace {

// Set by tests only; read by the worker that downloads.
QMutex cerrojo;
std::function<tipo_disco(const std::string&)> sustituto;

} // namespace

tipo_disco disco_de(const std::string& ruta_host) {
    std::function<tipo_disco(const std::string&)> f;
    {
        QMutexLocker l(&cerrojo);
        // Copied under the lock so that the call below runs unlocked and a concurrent swap cannot
        // change it partway.
        f = sustituto;
    }
    return f ? f(ruta_host) : disco_del_sistema(ruta_host);
}

void sustituir_disco_de(std::function<tipo_disco(const std::string&)> f) {
    QMutexLocker l(&cerrojo);
    sustituto = std::move(f);
}
