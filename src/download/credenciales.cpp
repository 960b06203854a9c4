#include "download/credenciales.h"

#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "settings/config.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QUrl>
#include <map>
#include <qt6keychain/keychain.h>

namespace {

bool en_memoria = false;
std::map<QString, QString> memoria;

// Runs a keychain job to its end. The jobs report through signals, so a
// local loop waits for them; user input stays blocked meanwhile.
bool ejecutar(QKeychain::Job& job, const QString& clave, QString* error) {
    if (QCoreApplication::instance() == nullptr) {
        if (error)
            *error = texto_propio(tipo_texto::almacen_sin_programa);
        return false;
    }
    job.setAutoDelete(false);
    job.setKey(clave);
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

// Stores a password the server has just taken; a store that cannot keep it
// is reported with its own words (often a raw D-Bus error) as the detail.
bool guardar_o_avisar(const QString& clave, const QString& password) {
    QString error;
    if (guardar_credencial(clave, password, &error))
        return true;
    mostrar_aviso(con_detalle(texto_propio(tipo_texto::password_no_guardada), error));
    return false;
}

} // namespace

void credenciales_en_memoria(bool activo) {
    en_memoria = activo;
    memoria.clear();
}

QString clave_credencial(const QString& url, const QString& cuenta) {
    const QUrl u(url);
    QString servidor = u.host().toLower();
    if (u.port(443) != 443)
        servidor += ':' + QString::number(u.port());
    return cuenta + '@' + servidor;
}

QString clave_actual() {
    return clave_credencial(url_base, usuario);
}

std::optional<QString> leer_credencial(const QString& clave, QString* error) {
    if (error)
        error->clear();
    if (en_memoria) {
        const auto i = memoria.find(clave);
        return i == memoria.end() ? std::nullopt : std::optional<QString>(i->second);
    }
    QKeychain::ReadPasswordJob job(QString::fromLatin1(servicio_credenciales));
    QString e;
    if (!ejecutar(job, clave, &e)) {
        if (job.error() != QKeychain::EntryNotFound && error)
            *error = e;
        return std::nullopt;
    }
    return job.textData();
}

bool guardar_credencial(const QString& clave, const QString& password, QString* error) {
    if (en_memoria) {
        memoria[clave] = password;
        return true;
    }
    QKeychain::WritePasswordJob job(QString::fromLatin1(servicio_credenciales));
    job.setTextData(password);
    return ejecutar(job, clave, error);
}

bool borrar_credencial(const QString& clave, QString* error) {
    if (en_memoria) {
        memoria.erase(clave);
        return true;
    }
    QKeychain::DeletePasswordJob job(QString::fromLatin1(servicio_credenciales));
    QString e;
    if (ejecutar(job, clave, &e) || job.error() == QKeychain::EntryNotFound)
        return true;
    if (error)
        *error = e;
    return false;
}

std::optional<QString> leer_password(QString* error) {
    return leer_credencial(clave_actual(), error);
}

bool guardar_password(const QString& password, QString* error) {
    return guardar_credencial(clave_actual(), password, error);
}

bool borrar_password(QString* error) {
    return borrar_credencial(clave_actual(), error);
}

std::optional<tipo_password> password_para_login(bool pedir) {
    if (!pedir) {
        std::optional<QString> guardada = leer_password();
        if (guardada && !guardada->isEmpty())
            return tipo_password{*guardada, tipo_password::guardada};
        guardada = leer_credencial(QString::fromLatin1(clave_antigua));
        if (guardada && !guardada->isEmpty())
            return tipo_password{*guardada, tipo_password::antigua};
    }
    std::optional<QString> tecleada = pedir_password(usuario);
    if (!tecleada || tecleada->isEmpty())
        return std::nullopt;
    return tipo_password{*tecleada, tipo_password::tecleada};
}

void password_aceptada(const tipo_password& p) {
    if (p.origen == tipo_password::guardada)
        return;
    // Moved, not copied: the old entry would go to any server named later.
    if (guardar_o_avisar(clave_actual(), p.texto) && p.origen == tipo_password::antigua)
        borrar_credencial(QString::fromLatin1(clave_antigua));
}

void password_rechazada(const tipo_password& p) {
    if (p.origen == tipo_password::guardada)
        borrar_password();
    else if (p.origen == tipo_password::antigua)
        borrar_credencial(QString::fromLatin1(clave_antigua));
}
