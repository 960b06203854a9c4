// A library the program loads on its first use (libcurl, libarchive): the
// first of its file names that loads, and its calls looked up in it. A fault
// is thrown as the caller's error type, naming the library and the system's
// reason.
#pragma once

#include "platform/biblioteca.h"

#include <QString>
#include <span>

// The first of the names that loads; nullptr, with the system's reasons for
// each name in razon, when none does.
void* cargar_primera(std::span<const char* const> nombres, QString& nombre, QString& razon);
QString texto_sin_biblioteca(std::span<const char* const> nombres, const QString& razon);
QString texto_sin_funcion(const QString& biblioteca, const char* funcion, const QString& razon);

template <class Error> struct tipo_carga_biblioteca {
    void* biblioteca = nullptr;
    QString nombre;

    explicit tipo_carga_biblioteca(std::span<const char* const> nombres) {
        QString razon;
        biblioteca = cargar_primera(nombres, nombre, razon);
        if (!biblioteca)
            throw Error(texto_sin_biblioteca(nombres, razon).toStdString());
    }

    template <class F> void buscar(F& destino, const char* funcion) const {
        destino = reinterpret_cast<F>(buscar_funcion(biblioteca, funcion));
        if (!destino)
            fallar(funcion, error_biblioteca());
    }

    // The library goes again: nothing of it is used.
    [[noreturn]] void fallar(const char* funcion, const QString& razon) const {
        liberar_biblioteca(biblioteca);
        throw Error(texto_sin_funcion(nombre, funcion, razon).toStdString());
    }
};
