#include "platform/fichero_sin_nombre.h"

// Windows has no file without a name: a named temporary file is used.
int crear_fichero_sin_nombre(const std::string&) {
    return -1;
}

bool dar_nombre_a_fichero(int, const std::string&, std::string& error) {
    error = "not supported";
    return false;
}

void descartar_fichero_sin_nombre(int) {}
