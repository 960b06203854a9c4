// The server's answers (login, logout, version and checksum replies) and the
// login body written for it.
#include "comun.h"

#include "download/api_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// What a JSON reader makes of a literal the program wrote.
QString leer_cadena(const QByteArray& literal) {
    const QJsonDocument d = QJsonDocument::fromJson("[" + literal + "]");
    EXIGIR(d.isArray() && d.array().size() == 1 && d.array()[0].isString(),
           "not one JSON string: %s", literal.constData());
    return d.array()[0].toString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(largo));
    const QString texto = QString::fromUtf8(bytes);
    QString error;
    if (const auto r = leer_login(texto, error); !r)
        EXIGIR(!error.isEmpty(), "a refused login reply gives no reason");
    error.clear();
    if (const auto r = leer_mensaje(texto, error); !r)
        EXIGIR(!error.isEmpty(), "a refused reply gives no reason");
    for (const char* miembro : {"version", "crc", "crc32", "Mensaje", ""})
        (void)miembro_como_texto(bytes, QString::fromLatin1(miembro));

    // Whatever the account and password hold, the body is one JSON object
    // with exactly those two members.
    qsizetype mitad = texto.size() / 2;
    if (mitad < texto.size() && texto[mitad].isLowSurrogate())
        ++mitad; // a character beyond the BMP stays whole
    const TLoginRequest peticion{texto.left(mitad), texto.mid(mitad)};
    EXIGIR(leer_cadena(cadena_json(texto)) == texto, "string literal does not read back");
    const QJsonDocument cuerpo = QJsonDocument::fromJson(escribir_json(peticion));
    EXIGIR(cuerpo.isObject() && cuerpo.object().size() == 2, "login body is not two members");
    EXIGIR(cuerpo.object().value("usuario").toString() == peticion.Usuario &&
               cuerpo.object().value("password").toString() == peticion.Password,
           "login body does not read back");
    return 0;
}
