// The one rule that keeps an archive's members inside the target folder,
// shared by the ZIP extraction and the UnRAR-interface library. Stored names
// may use "/" or "\" as separator. Standard library only: the library has no
// Qt, and what the disk holds is asked through the extractor's own query.
#pragma once

#include "platform/entrada_disco.h"

#include <functional>
#include <string>
#include <vector>

// What the disk holds at a host path; entrada_disco, or a model of a disk.
using consulta_en_disco = std::function<tipo_entrada_disco(const std::string& ruta_host)>;

// `otro`: a device, a pipe or a socket, which no game or package needs and
// which is never made.
enum class clase_miembro { fichero, carpeta, enlace, enlace_duro, otro };

struct tipo_miembro_archivo {
    std::string nombre; // as stored
    clase_miembro clase = clase_miembro::fichero;
    // enlace: the link's text as stored; enlace_duro: the stored name of the
    // member it shares its data with.
    std::string objetivo;
};

// The components of a stored name, without the empty and "." ones.
std::vector<std::string> partes_de_nombre(const std::string& ruta);

// The host path of a stored name below the host folder `raiz`.
std::string ruta_debajo(const std::string& raiz, const std::string& nombre);

// A relative name without a drive, a NUL byte or ".." components that names
// something below the target, never the target itself ("." or "a/.." do).
bool nombre_seguro(const std::string& nombre);

// A link stored at `nombre` whose text `destino` leads to a place inside the
// target, whatever the links already there point at: ".." may only open the
// text, climbing the real folders that hold the link, never out of the target.
bool enlace_seguro(const std::string& nombre, const std::string& destino);

// Whether a folder on the way from `raiz` to `nombre` is a link; with
// `con_ultimo` the last component counts as a folder on the way too.
bool pasa_por_enlace(const std::string& raiz, const std::string& nombre,
                     const consulta_en_disco& consulta, bool con_ultimo);

// Whether the member may be written below the host folder `raiz` as it is on
// disk now. Every refused member is left out; the others are still wanted.
bool miembro_admitido(const std::string& raiz, const tipo_miembro_archivo& m,
                      const consulta_en_disco& consulta);
