#include "download/api_json.h"

#include <QJsonArray>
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

namespace {

// Walks a document that the JSON reader has already accepted, to find where
// each top-level member's value is written: a number's own text is lost
// once it is read as a double (12.50 would come back as 12.5, 1e2 as 100).
class texto_crudo {
public:
    explicit texto_crudo(const QByteArray& d) : d_(d) {
        if (d_.startsWith("\xEF\xBB\xBF"))
            i_ = 3;
    }

    // The text of the value of the last top-level member named nombre
    // (the one the reader keeps when a name repeats).
    QByteArray valor_de(const QString& nombre) {
        QByteArray r;
        blancos();
        if (!toca('{'))
            return r;
        ++i_;
        for (;;) {
            blancos();
            if (!toca('"'))
                return r;
            const qsizetype a = i_;
            cadena();
            const QString clave = nombre_de(d_.mid(a, i_ - a));
            blancos();
            ++i_; // ':'
            blancos();
            const qsizetype b = i_;
            valor();
            if (clave == nombre)
                r = d_.mid(b, i_ - b);
            blancos();
            if (!toca(','))
                return r;
            ++i_;
        }
    }

private:
    bool toca(char c) const { return i_ < d_.size() && d_[i_] == c; }

    void blancos() {
        while (i_ < d_.size() &&
               (d_[i_] == ' ' || d_[i_] == '\t' || d_[i_] == '\n' || d_[i_] == '\r'))
            ++i_;
    }

    void cadena() {
        ++i_; // opening quote
        while (i_ < d_.size() && d_[i_] != '"')
            i_ += d_[i_] == '\\' ? 2 : 1;
        ++i_; // closing quote
    }

    void valor() {
        if (toca('"')) {
            cadena();
            return;
        }
        if (toca('{') || toca('[')) {
            int nivel = 0;
            do {
                if (toca('"')) {
                    cadena();
                    continue;
                }
                if (toca('{') || toca('['))
                    ++nivel;
                else if (toca('}') || toca(']'))
                    --nivel;
                ++i_;
            } while (nivel > 0 && i_ < d_.size());
            return;
        }
        // A number or a literal runs to the next separator.
        while (i_ < d_.size() && !QByteArray(",}] \t\n\r").contains(d_[i_]))
            ++i_;
    }

    // A member name with its escapes resolved, as the reader compares it.
    static QString nombre_de(const QByteArray& literal) {
        if (!literal.contains('\\'))
            return QString::fromUtf8(literal.mid(1, literal.size() - 2));
        return QJsonDocument::fromJson("[" + literal + "]").array().at(0).toString();
    }

    const QByteArray& d_;
    qsizetype i_ = 0;
};

} // namespace

QString miembro_como_texto(const QByteArray& cuerpo, const QString& nombre) {
    QJsonParseError pe;
    QJsonDocument doc = QJsonDocument::fromJson(cuerpo, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        return "0";
    const QJsonValue v = doc.object().value(nombre);
    // A string's contents as they are, even empty; a number as the server
    // wrote it. Whoever needs an integer converts the text.
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::fromUtf8(texto_crudo(cuerpo).valor_de(nombre));
    return "0";
}
