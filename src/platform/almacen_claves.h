// The operating system's password store: the Credential Manager on
// Windows, the Secret Service (through QtKeychain) elsewhere. An entry is
// named by a service and a key; its secret goes to the caller alone and is
// never written to a file or a log here. Standard types only (UTF-8): the
// Windows side is compile-checked without Qt.
#pragma once

#include <string>

enum class tipo_resultado_almacen {
    hecho,
    no_hay,       // no entry under that name
    sin_programa, // the store needs the running application object
    fallo,        // the store refused or cannot be reached (error says why)
};

tipo_resultado_almacen almacen_leer(const std::string& servicio, const std::string& clave,
                                    std::string& secreto, std::string& error);
tipo_resultado_almacen almacen_guardar(const std::string& servicio, const std::string& clave,
                                       const std::string& secreto, std::string& error);
tipo_resultado_almacen almacen_borrar(const std::string& servicio, const std::string& clave,
                                      std::string& error);

// Overwrites a copy of a secret before its memory goes back.
void borrar_secreto(std::string& secreto);
