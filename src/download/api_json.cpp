#include "download/api_json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>

QByteArray cadena_json(const QString& texto) {
    QByteArray r;
    r.reserve(texto.size() + 2);
    r += '"';
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 32 || u > 127) {
            // Every code unit on its own: a character beyond the BMP becomes
            // its two surrogate escapes, as JSON requires.
            r += "\\u";
            r += QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        } else if (u == '"' || u == '\\') {
            r += '\\';
            r += char(u);
        } else {
            r += char(u);
        }
    }
    r += '"';
    return r;
}

QByteArray escribir_json(const TLoginRequest& peticion) {
    return "{\"usuario\":" + cadena_json(peticion.Usuario) +
           ",\"password\":" + cadena_json(peticion.Password) + "}";
}

namespace {

// The member whose name equals the field's without regard to case.
QJsonValue buscar(const QJsonObject& objeto, const QString& campo) {
    QJsonValue r = QJsonValue::Undefined;
    for (auto it = objeto.begin(); it != objeto.end(); ++it)
        if (it.key().compare(campo, Qt::CaseInsensitive) == 0)
            r = it.value();
    return r;
}

bool tomar_bool(const QJsonObject& o, const QString& campo, bool& destino, QString& error) {
    QJsonValue v = buscar(o, campo);
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isBool()) {
        error = QString("el miembro \"%1\" no es booleano").arg(campo);
        return false;
    }
    destino = v.toBool();
    return true;
}

bool tomar_texto(const QJsonObject& o, const QString& campo, QString& destino, QString& error) {
    QJsonValue v = buscar(o, campo);
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isString()) {
        error = QString("el miembro \"%1\" no es texto").arg(campo);
        return false;
    }
    destino = v.toString();
    return true;
}

bool tomar_entero(const QJsonObject& o, const QString& campo, int32_t& destino, QString& error) {
    QJsonValue v = buscar(o, campo);
    if (v.isUndefined() || v.isNull())
        return true;
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::floor(d) || d < INT32_MIN || d > INT32_MAX) {
        error = QString("el miembro \"%1\" no es un entero de 32 bits").arg(campo);
        return false;
    }
    destino = int32_t(d);
    return true;
}

std::optional<QJsonObject> objeto_de(const QString& cuerpo, QString& error) {
    QJsonParseError pe;
    QJsonDocument doc = QJsonDocument::fromJson(cuerpo.toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError) {
        error =
            QString("JSON no valido en la posicion %1: %2").arg(pe.offset).arg(pe.errorString());
        return std::nullopt;
    }
    if (!doc.isObject()) {
        error = "la respuesta no es un objeto JSON";
        return std::nullopt;
    }
    return doc.object();
}

} // namespace

std::optional<TLoginResponse> leer_login(const QString& cuerpo, QString& error) {
    auto o = objeto_de(cuerpo, error);
    if (!o)
        return std::nullopt;
    TLoginResponse r;
    if (!tomar_bool(*o, "Ok", r.Ok, error) || !tomar_texto(*o, "Token", r.Token, error) ||
        !tomar_entero(*o, "ExpiraEnSegundos", r.ExpiraEnSegundos, error) ||
        !tomar_texto(*o, "Mensaje", r.Mensaje, error))
        return std::nullopt;
    return r;
}

std::optional<TMessageResponse> leer_mensaje(const QString& cuerpo, QString& error) {
    auto o = objeto_de(cuerpo, error);
    if (!o)
        return std::nullopt;
    TMessageResponse r;
    if (!tomar_bool(*o, "Ok", r.Ok, error) || !tomar_texto(*o, "Mensaje", r.Mensaje, error))
        return std::nullopt;
    return r;
}

QString miembro_como_texto(const QByteArray& cuerpo, const QString& nombre) {
    QJsonParseError pe;
    QJsonDocument doc = QJsonDocument::fromJson(cuerpo, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        return "0";
    QJsonValue v = doc.object().value(nombre);
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Whole numbers as the integer they were written as (a CRC-32 needs
        // all ten digits, which the default double format would round).
        if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    return "0";
}
