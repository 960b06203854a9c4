// The one rule that keeps an archive's members inside the target folder,
// shared by the ZIP extraction and the UnRAR-interface library. Stored names
// may use "/" or "\" as separator. Standard library only: the library has no
// Qt, and what the disk holds is asked through the extractor's own query.
#pragma once

#include "platform/entrada_disco.h"

#include <functional>
#include <string>
#include <string_view>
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
    // The name and the target are UTF-8 text, as the RAR reader hands them
    // over: any other bytes (an overlong form of "." or "/" among them) would
    // make a name that neither the program nor the clean-up could list.
    bool exige_utf8 = false;
};

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool utf8_valido(std::string_view texto);

// The components of a stored name, without the empty and "." ones.
std::vector<std::string> partes_de_nombre(const std::string& ruta);

// The host path of a stored name below the host folder `raiz`.
std::string ruta_debajo(const std::string& raiz, const std::string& nombre);

// The one rule for "this name stays inside that folder", for archive members
// and for the names the game list and the settings hand over. A name is
// refused when it starts with "/" or "\", when its second character is ":"
// (a drive), when a component between separators is "..", or anything else
// that is empty once its trailing dots and spaces are gone ("...", " ", ". ":
// Windows drops them, so they name the folder or its parent there), when a
// component is a Windows device name ("CON", "nul.txt", "COM1", "LPT9.x",
// any case: they open the device there, on every drive), when it names the
// folder itself ("", ".", "./."), or when it holds a NUL. The
// options relax or tighten that for the callers whose names are used
// differently.
struct tipo_contencion {
    // The name only ever gets a suffix appended ("x" becomes "x.zip"), so a
    // name of the folder itself still names something inside it.
    bool admite_la_carpeta = false;
    // A NUL is left for the file functions to refuse.
    bool admite_nul = false;
    // ":" refused anywhere, not only after a drive letter: no stream of a
    // file and no drive further on.
    bool sin_dos_puntos = false;
    // Components compared without the white space around them (the set Qt
    // trims), so "\t..\t" counts as "..". For UTF-16 names.
    bool recortar = false;
};

// Positions count in code units: bytes for stored names, UTF-16 units for
// names the program holds as text.
bool nombre_contenido(std::string_view nombre, const tipo_contencion& c = {});
bool nombre_contenido(std::u16string_view nombre, const tipo_contencion& c = {});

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
