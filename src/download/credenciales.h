// The server account's password. It lives only in the operating system's
// credential store (the Credential Manager on Windows, the Secret Service on
// Linux: platform/almacen_claves.h), one entry per account and server: the key is
// the account and the server's host ("demo01@descargas.example"), so a
// password is never sent to another server or for another account. It is
// kept there only once the server has taken it; it is read when a login is
// made and never written to a file, a log or a message.
#pragma once

#include <QString>
#include <optional>

// Name under which the launcher's entries are kept in the store.
inline constexpr const char* servicio_credenciales = "Tarnyx";
// The key of the one entry of earlier versions, sent to whatever server and
// account the settings named. It is read once and moved under its own key.
inline constexpr const char* clave_antigua = "password";

// The key of an account on the server of a base address: the account, "@"
// and the host in lower case, with the port when it is not HTTPS's own.
QString clave_credencial(const QString& url, const QString& cuenta);
// The key of the account and server the settings name now (usuario, url_base).
QString clave_actual();

// One entry of the store, by key. Reading: empty when none is stored (error
// left empty) or when the store cannot be read (error says why, without the
// secret). Forgetting a missing entry counts as done.
std::optional<QString> leer_credencial(const QString& clave, QString* error = nullptr);
bool guardar_credencial(const QString& clave, const QString& password, QString* error = nullptr);
bool borrar_credencial(const QString& clave, QString* error = nullptr);

// The entry of the account and server the settings name now.
std::optional<QString> leer_password(QString* error = nullptr);
bool guardar_password(const QString& password, QString* error = nullptr);
bool borrar_password(QString* error = nullptr);

// A password for one login and where it came from.
struct tipo_password {
    enum tipo_origen { guardada, antigua, tecleada };
    QString texto;
    tipo_origen origen = tecleada;
};

// The password for a login: the stored one, else the entry stored the old
// way, else the one the user types. Empty when the user cancels. Nothing is
// stored here. pedir: ask even when one is stored (the server has just
// refused it).
std::optional<tipo_password> password_para_login(bool pedir = false);
// The server took it: a typed password, or the old entry, is stored under
// the account and server (the old entry goes). A store that cannot keep it
// is reported.
void password_aceptada(const tipo_password& p);
// The server refused it (401): the entry it came from is forgotten, so the
// prompt comes back and the user can replace a wrong one.
void password_rechazada(const tipo_password& p);

// Tests must never touch the user's own store: this keeps the entries in
// memory for the run instead (never in a file).
void credenciales_en_memoria(bool activo);
