// The request and reply objects of the server API and their JSON form.
// The login body is written by hand so that its bytes are exactly the ones
// the server expects; replies are read with their members matched without
// regard to letter case.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

struct TLoginRequest {
    QString Usuario;
    QString Password;
};

struct TLoginResponse {
    bool Ok = false;
    QString Token;
    int32_t ExpiraEnSegundos = 0; // read, never used
    QString Mensaje;
};

struct TMessageResponse {
    bool Ok = false;
    QString Mensaje;
};

// {"usuario":"...","password":"..."}: members in field order, no white space,
// characters below 32 and above 127 as \u escapes.
QByteArray escribir_json(const TLoginRequest& peticion);
// A JSON string literal in the same form.
QByteArray cadena_json(const QString& texto);

// Maps a reply body onto a reply object. Nothing (and error set) when the
// body is not a JSON object or a member has the wrong type; a member that is
// absent or null keeps the field's initial value.
std::optional<TLoginResponse> leer_login(const QString& cuerpo, QString& error);
std::optional<TMessageResponse> leer_mensaje(const QString& cuerpo, QString& error);

// The text of one member of a top-level JSON object, looked up by its exact
// name: a string's contents unchanged (an empty string stays empty) or a
// number exactly as written ("12.50", "1e2"). "0" for anything else (not an
// object, member absent, null, or of another type).
QString miembro_como_texto(const QByteArray& cuerpo, const QString& nombre);
