/*
 * Tries the library file names in order and builds the texts of the faults that
 * tipo_carga_biblioteca throws. The system's reason for every name that failed to load is kept, so
 * the message can account for each attempt.
 */
#include "download/carga_biblioteca.h"

#include <QStringList>

void* cargar_primera(std::span<const char* const> nombres, QString& nombre, QString& razon) {
    QStringList razones;
    for (const char* n : nombres) {
        if (void* b = cargar_biblioteca(QString::fromUtf8(n))) {
            nombre = QString::fromUtf8(n);
            return b;
        }
        // The reasons are collected one per failed name, so two failing names leave "reason1;
        // reason2" in razon.
        razones << error_biblioteca();
    }
    razon = razones.join("; ");
    return nullptr;
}

QString texto_sin_biblioteca(std::span<const char* const> nombres, const QString& razon) {
    QStringList lista;
    for (const char* n : nombres)
        lista << QString::fromUtf8(n);
    return QString("No se puede cargar la biblioteca %1 (%2)").arg(lista.join(", "), razon);
}

QString texto_sin_funcion(const QString& biblioteca, const char* funcion, const QString& razon) {
    return QString("La biblioteca %1 no contiene la funcion %2 (%3)")
        .arg(biblioteca, QString::fromUtf8(funcion), razon);
}
