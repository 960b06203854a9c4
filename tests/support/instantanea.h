// A record of everything below a folder, links not followed, to show that an
// extraction changed nothing outside its target. Standard library only, so
// that the fuzz targets share it.
#pragma once

#include <map>
#include <string>

// Relative path -> what is there: "carpeta", "enlace -> text" or
// "fichero <size> <contents>". The excluded folder is recorded by its kind
// alone (it must stay a real folder), not by what it holds.
using tipo_instantanea = std::map<std::string, std::string>;

tipo_instantanea tomar_instantanea(const std::string& raiz, const std::string& excluida);

// The entries below `carpeta` (a real folder), links not followed.
tipo_instantanea contenido_de(const std::string& carpeta);
