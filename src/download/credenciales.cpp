#include "download/credenciales.h"

#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "settings/config.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

bool en_memoria = false;
std::optional<QString> memoria;

// Runs a keychain job to its end. The jobs report through signals, so a
// local loop waits for them; user input stays blocked meanwhile.
bool ejecutar(QKeychain::Job& job, QString* error) {
    if (QCoreApplication::instance() == nullptr) {
        if (error)
            *error = texto_propio(tipo_texto::almacen_sin_programa);
        return false;
    }
    job.setAutoDelete(false);
    job.setKey(QString::fromLatin1(clave_password));
    bool terminado = false;
    QEventLoop bucle;
    QObject::connect(&job, &QKeychain::Job::finished, &bucle, [&] {
        terminado = true;
        bucle.quit();
    });
    job.start();
    if (!terminado)
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (job.error() != QKeychain::NoError && error)
        *error = job.errorString();
    return job.error() == QKeychain::NoError;
}

} // namespace

void credenciales_en_memoria(bool activo) {
    en_memoria = activo;
    memoria.reset();
}

std::optional<QString> leer_password(QString* error) {
    if (error)
        error->clear();
    if (en_memoria)
        return memoria;
    QKeychain::ReadPasswordJob job(QString::fromLatin1(servicio_credenciales));
    QString e;
    if (!ejecutar(job, &e)) {
        if (job.error() != QKeychain::EntryNotFound && error)
            *error = e;
        return std::nullopt;
    }
    return job.textData();
}

bool guardar_password(const QString& password, QString* error) {
    if (en_memoria) {
        memoria = password;
        return true;
    }
    QKeychain::WritePasswordJob job(QString::fromLatin1(servicio_credenciales));
    job.setTextData(password);
    return ejecutar(job, error);
}

bool borrar_password(QString* error) {
    if (en_memoria) {
        memoria.reset();
        return true;
    }
    QKeychain::DeletePasswordJob job(QString::fromLatin1(servicio_credenciales));
    QString e;
    if (ejecutar(job, &e) || job.error() == QKeychain::EntryNotFound)
        return true;
    if (error)
        *error = e;
    return false;
}

std::optional<QString> password_para_login(bool pedir) {
    QString error;
    std::optional<QString> guardada = leer_password(&error);
    if (guardada && !guardada->isEmpty() && !pedir)
        return guardada;
    std::optional<QString> tecleada = pedir_password(usuario);
    if (!tecleada || tecleada->isEmpty())
        return std::nullopt;
    if (error.isEmpty() && guardar_password(*tecleada, &error))
        return tecleada;
    // The store's own words (often a raw D-Bus error) only as the detail.
    mostrar_aviso(con_detalle(texto_propio(tipo_texto::password_no_guardada), error));
    return tecleada;
}
