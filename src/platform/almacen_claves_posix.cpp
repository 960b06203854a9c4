/*
 * Keeps the password store on QtKeychain. Reading, writing and deleting each build the matching
 * job for the service, and ejecutar sets the key, runs the job to its end and maps its error onto
 * the shared result. Nothing is started without a QCoreApplication instance. A read copies the
 * secret out only when the job ended without error.
 */
#include "platform/almacen_claves.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// Runs a keychain job to its end. The jobs report through signals, so a
// local loop waits for them; user input stays blocked meanwhile.
tipo_resultado_almacen ejecutar(QKeychain::Job& job, const std::string& clave, std::string& error) {
    // The job is checked here before it is touched, so without an application object nothing is
    // started.
    if (QCoreApplication::instance() == nullptr)
        return tipo_resultado_almacen::sin_programa;
    // The job lives on the caller's stack, so it must not delete itself once finished.
    job.setAutoDelete(false);
    job.setKey(QString::fromStdString(clave));
    bool terminado = false;
    QEventLoop bucle;
    QObject::connect(&job, &QKeychain::Job::finished, &bucle, [&] {
        terminado = true;
        bucle.quit();
    });
    job.start();
    // finished may already have fired inside start(); the flag keeps the code from waiting in a
    // loop that nothing would quit.
    if (!terminado)
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (job.error() == QKeychain::NoError)
        return tipo_resultado_almacen::hecho;
    if (job.error() == QKeychain::EntryNotFound)
        return tipo_resultado_almacen::no_hay;
    // error is written only on failure; on hecho or no_hay it keeps whatever the caller put there.
    error = job.errorString().toStdString();
    return tipo_resultado_almacen::fallo;
}

} // namespace

tipo_resultado_almacen almacen_leer(const std::string& servicio, const std::string& clave,
                                    std::string& secreto, std::string& error) {
    QKeychain::ReadPasswordJob job(QString::fromStdString(servicio));
    const tipo_resultado_almacen r = ejecutar(job, clave, error);
    if (r == tipo_resultado_almacen::hecho)
        secreto = job.textData().toStdString();
    return r;
}

tipo_resultado_almacen almacen_guardar(const std::string& servicio, const std::string& clave,
                                       const std::string& secreto, std::string& error) {
    QKeychain::WritePasswordJob job(QString::fromStdString(servicio));
    job.setTextData(QString::fromStdString(secreto));
    return ejecutar(job, clave, error);
}

tipo_resultado_almacen almacen_borrar(const std::string& servicio, const std::string& clave,
                                      std::string& error) {
    QKeychain::DeletePasswordJob job(QString::fromStdString(servicio));
    return ejecutar(job, clave, error);
}

void borrar_secreto(std::string& secreto) {
    // The volatile writes keep the zeroing from being dropped as dead stores. clear() keeps the
    // buffer, which now holds only zeros.
    volatile char* p = secreto.data();
    for (size_t i = 0; i < secreto.size(); ++i)
        p[i] = 0;
    secreto.clear();
}
