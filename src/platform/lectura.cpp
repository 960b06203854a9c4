/*
 * Wraps the so:: read calls for a Windows-form path, keeping the descriptor and the text of the
 * last system error.
 */
#include "lectura.h"

#include "lectura_so.h"
#include "rutas.h"

#include <string>

TFicheroLectura::TFicheroLectura(const QString& ruta) {
    std::string e;
    fichero_ = so::abrir_lectura(ruta_host(ruta).toStdString(), e);
    if (fichero_ == -1)
        error_ = QString::fromStdString(e);
}

TFicheroLectura::~TFicheroLectura() {
    if (fichero_ != -1)
        so::cerrar_lectura(fichero_);
}

int64_t TFicheroLectura::leer(void* destino, int64_t largo) {
    // A file that never opened reads as a failure, and error() keeps the reason it failed to open.
    if (fichero_ == -1)
        return -1;
    std::string e;
    const int64_t n = so::leer_lectura(fichero_, destino, largo, e);
    if (n < 0)
        error_ = QString::fromStdString(e);
    return n;
}
