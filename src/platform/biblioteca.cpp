#include "biblioteca.h"

#include "rutas.h"
#include "so.h"

void* cargar_biblioteca(const QString& ruta) {
    // A bare name is left to the system's search; a path is translated.
    const bool con_carpeta = ruta.contains(u'\\') || ruta.contains(u'/');
    const QString h = con_carpeta ? ruta_host(ruta) : ruta;
    return so::cargar_biblioteca(h.toStdString());
}

void* buscar_funcion(void* biblioteca, const char* nombre) {
    return so::buscar_funcion(biblioteca, nombre);
}

void liberar_biblioteca(void* biblioteca) {
    so::liberar_biblioteca(biblioteca);
}

QString error_biblioteca() {
    return QString::fromStdString(so::error_biblioteca());
}

bool es_ejecutable(const QString& ruta) {
    return so::es_ejecutable(ruta_host(ruta).toStdString());
}
