// The operating-system side of reading a file that other programs may read
// meanwhile but not write. Standard types only, so the Windows side compiles
// without Qt. Paths are host paths in UTF-8.
#pragma once

#include <cstdint>
#include <string>

namespace so {

// Opens the file for reading; -1 when it cannot be opened (error says why).
std::intptr_t abrir_lectura(const std::string& ruta_host, std::string& error);
// Bytes read into destino; 0 at the end of the file, -1 on failure (error
// says why).
int64_t leer_lectura(std::intptr_t fichero, void* destino, int64_t largo, std::string& error);
void cerrar_lectura(std::intptr_t fichero);

} // namespace so
