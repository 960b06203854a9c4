// The server account's password. It lives only in the operating system's
// credential store (QtKeychain: the Credential Manager on Windows, the
// Secret Service on Linux) under the key "password"; it is read when a login
// is made and never written to a file, a log or a message.
#pragma once

#include <QString>
#include <optional>

// Name under which the launcher's entries are kept in the store.
inline constexpr const char* servicio_credenciales = "Tarnyx";
inline constexpr const char* clave_password = "password";

// The stored password. Empty when none is stored (error left empty) or when
// the store cannot be read (error says why, without the secret).
std::optional<QString> leer_password(QString* error = nullptr);
bool guardar_password(const QString& password, QString* error = nullptr);
// Forgets the stored password (a missing one counts as done).
bool borrar_password(QString* error = nullptr);

// The password for a login: the stored one or, when the store holds none,
// the one the user types once (then stored). Empty when the user cancels.
// A store that cannot keep it is reported and the typed one is used anyway.
// pedir: ask even when one is stored (the server has just refused it).
std::optional<QString> password_para_login(bool pedir = false);

// Tests must never touch the user's own store: this keeps the entry in
// memory for the run instead (never in a file).
void credenciales_en_memoria(bool activo);
