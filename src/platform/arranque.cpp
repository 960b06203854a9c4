/*
 * Splits a Windows parameter string into arguments and starts a program or opens a document
 * through the so layer, after turning the given path into a host path with ruta_host.
 * so::iniciar_programa gets both the raw string and the split list, and each system's side uses
 * the one it needs. Its results come back as out-parameters, which are copied into the caller's
 * optional pointers.
 */
#include "platform/arranque.h"

#include "platform/arranque_so.h"
#include "platform/rutas.h"

#include <string>
#include <utility>
#include <vector>

QStringList dividir_parametros(const QString& parametros) {
    // The rules of the Microsoft C runtime: blanks separate arguments outside
    // double quotes; 2n backslashes before a quote give n and the quote
    // toggles quoting, 2n+1 give n and a literal quote; "" inside quotes is a
    // literal quote; other backslashes are plain characters.
    QStringList r;
    const qsizetype largo = parametros.size();
    qsizetype i = 0;
    // Bounds-checked, so a test one past the end is false rather than an out-of-range read.
    auto blanco = [&](qsizetype j) {
        return j < largo && (parametros[j] == u' ' || parametros[j] == u'\t');
    };
    for (;;) {
        while (blanco(i))
            ++i;
        if (i >= largo)
            break;
        QString arg;
        bool entre_comillas = false;
        for (;;) {
            qsizetype barras = 0;
            // Backslashes are counted first, because their meaning depends on whether a quote
            // follows. For x\\"y z" the two backslashes give one and the quote opens quoting, so
            // the result is x\y z.
            while (i < largo && parametros[i] == u'\\') {
                ++i;
                ++barras;
            }
            bool copiar = true;
            if (i < largo && parametros[i] == u'"') {
                if (barras % 2 == 0) {
                    // Inside quotes, a doubled quote skips the first and copies the second, and
                    // quoting goes on. An even count before a quote in any other case toggles
                    // quoting and drops the quote.
                    if (entre_comillas && i + 1 < largo && parametros[i + 1] == u'"') {
                        ++i;
                    } else {
                        copiar = false;
                        entre_comillas = !entre_comillas;
                    }
                }
                barras /= 2;
            }
            // Odd counts, such as three backslashes then a quote, keep one backslash and a literal
            // quote. Backslashes with no quote after them go in unhalved.
            arg += QString(barras, u'\\');
            // An unclosed quote runs to the end. "" still yields an empty argument, since quoting
            // ends before the break.
            if (i >= largo || (!entre_comillas && blanco(i)))
                break;
            if (copiar)
                arg += parametros[i];
            ++i;
        }
        r << arg;
    }
    return r;
}

bool iniciar_programa(const QString& ejecutable, const QString& parametros,
                      tipo_error_arranque* error, std::uintptr_t propietario,
                      tipo_proceso* proceso) {
    std::vector<std::string> argumentos;
    for (const QString& a : dividir_parametros(parametros))
        argumentos.push_back(a.toStdString());
    const QString host = ruta_host(ejecutable);
    // Only the so layer's answer sets these; the defaults matter only if it leaves them untouched.
    tipo_fallo_arranque fallo = tipo_fallo_arranque::no_arranca;
    std::string detalle;
    int64_t id = 0;
    const bool ok = so::iniciar_programa(host.toStdString(), parametros.toStdString(), argumentos,
                                         propietario, fallo, detalle, id);
    // proceso is written only on success, and error only on failure.
    if (ok && proceso)
        *proceso = proceso_de(id);
    if (!ok && error)
        *error = {fallo, host, QString::fromStdString(detalle)};
    return ok;
}

bool abrir_documento(const QString& ruta) {
    return so::abrir_documento(ruta_host(ruta).toStdString());
}
