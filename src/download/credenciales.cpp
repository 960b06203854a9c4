/*
 * Keeps the server password in the system's credential store, or in a map for the run once
 * credenciales_en_memoria(true) is called. password_para_login picks a password and tags where it
 * came from. The caller then reports the server's verdict to password_aceptada or
 * password_rechazada, which store, move or forget the entry according to that tag. Every read,
 * store and delete checks the in-memory switch before touching the store.
 */
#include "download/credenciales.h"

#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "platform/almacen_claves.h"
#include "settings/config.h"

#include <QUrl>
#include <map>

namespace {

// While this is set the store is never called. Switching it either way empties the map.
bool en_memoria = false;
std::map<QString, QString> memoria;

// The store's answer in the words a message shows; none for a missing entry.
bool resultado(tipo_resultado_almacen r, const std::string& e, QString* error) {
    if (r == tipo_resultado_almacen::hecho)
        return true;
    if (error && r == tipo_resultado_almacen::sin_programa)
        *error = texto_propio(tipo_texto::almacen_sin_programa);
    else if (error && r == tipo_resultado_almacen::fallo)
        *error = QString::fromStdString(e);
    return false;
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
    std::string secreto, e;
    if (!resultado(almacen_leer(servicio_credenciales, clave.toStdString(), secreto, e), e, error))
        return std::nullopt;
    const QString r = QString::fromStdString(secreto);
    // Only the temporary std::string goes to borrar_secreto. The returned QString keeps the value.
    borrar_secreto(secreto);
    return r;
}

bool guardar_credencial(const QString& clave, const QString& password, QString* error) {
    if (en_memoria) {
        memoria[clave] = password;
        return true;
    }
    std::string secreto = password.toStdString(), e;
    const tipo_resultado_almacen r =
        almacen_guardar(servicio_credenciales, clave.toStdString(), secreto, e);
    borrar_secreto(secreto);
    return resultado(r, e, error);
}

bool borrar_credencial(const QString& clave, QString* error) {
    if (en_memoria) {
        memoria.erase(clave);
        return true;
    }
    std::string e;
    const tipo_resultado_almacen r = almacen_borrar(servicio_credenciales, clave.toStdString(), e);
    // no_hay, the answer for a missing entry, counts as done before resultado is consulted, so
    // error is left untouched in that case.
    return r == tipo_resultado_almacen::no_hay || resultado(r, e, error);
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
        // An empty stored value counts as none and falls through to the old entry, then to the
        // prompt.
        if (guardada && !guardada->isEmpty())
            return tipo_password{*guardada, tipo_password::guardada};
        // The old key is tried only when pedir is false. After a refusal the user is asked
        // directly.
        guardada = leer_credencial(QString::fromLatin1(clave_antigua));
        if (guardada && !guardada->isEmpty())
            return tipo_password{*guardada, tipo_password::antigua};
    }
    std::optional<QString> tecleada = pedir_password(usuario);
    // A cancelled or empty prompt yields no password.
    if (!tecleada || tecleada->isEmpty())
        return std::nullopt;
    return tipo_password{*tecleada, tipo_password::tecleada};
}

void password_aceptada(const tipo_password& p) {
    // A password read under the current key is already stored there, so nothing is written.
    if (p.origen == tipo_password::guardada)
        return;
    // Moved, not copied: the old entry would go to any server named later.
    if (guardar_o_avisar(clave_actual(), p.texto) && p.origen == tipo_password::antigua)
        borrar_credencial(QString::fromLatin1(clave_antigua));
}

void password_rechazada(const tipo_password& p) {
    // A typed password was never stored, so its refusal leaves the store unchanged.
    if (p.origen == tipo_password::guardada)
        borrar_password();
    else if (p.origen == tipo_password::antigua)
        borrar_credencial(QString::fromLatin1(clave_antigua));
}
