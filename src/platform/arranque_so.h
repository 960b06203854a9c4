// The operating-system side of starting programs and opening documents.
// Standard types only, so the Windows side compiles without Qt. Paths are
// host paths in UTF-8.
#pragma once

#include "platform/fallo_arranque.h"

#include <cstdint>
#include <string>
#include <vector>

namespace so {

// Starts a program without waiting for it, in the launcher's working folder.
// linea is the Windows parameter string (what the Windows shell is given);
// argumentos is the same string split as a Windows program would split it
// (what a POSIX exec is given). propietario is the native handle of the
// window that owns the start (0: none; POSIX has no use for it). On failure
// fallo says why, and detalle holds the system's own words when it gave any.
// On success id holds the started process's number (0 when the system did
// not tell it).
bool iniciar_programa(const std::string& ejecutable, const std::string& linea,
                      const std::vector<std::string>& argumentos, std::uintptr_t propietario,
                      tipo_fallo_arranque& fallo, std::string& detalle, int64_t& id);

// Opens a document with the desktop's registered program.
bool abrir_documento(const std::string& ruta);

// Whether the host file is a program of this system (ELF, or a script
// starting with "#!"); never on Windows, where every emulator is native.
bool es_programa_nativo(const std::string& ruta);

// Host path of an emulator's own build for this system: the program named by
// ajuste (a path, or a name looked up on PATH) when it is given, else the
// program called nombre on PATH or in the distributions' games folders.
// Empty when none is found, and always on Windows.
std::string buscar_programa_nativo(const std::string& nombre, const std::string& ajuste);

} // namespace so
