// The operating-system side of walking a folder tree: one folder's entries,
// what each is, and a file's size and time, from the folder read itself
// where the system gives them there (Windows) and from one status call per
// file otherwise. A launch walks a game of thousands of files several times,
// so this is where its cost lies. Standard types only; host paths in UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace so {

#ifdef _WIN32
inline constexpr char separador_host = '\\';
#else
inline constexpr char separador_host = '/';
#endif

struct tipo_entrada_arbol {
    std::string nombre; // UTF-8
    bool carpeta = false;
    int64_t tamano = 0;
    // Ticks of std::filesystem's file clock; comparable with other walks
    // on the same system.
    int64_t modificado = 0;
};

// The files and folders of one folder. Links (and Windows reparse points),
// devices and the like are left out, never followed. False when the folder
// cannot be read.
bool entradas_del_arbol(const std::string& carpeta, std::vector<tipo_entrada_arbol>& r);

// One regular file as a walk would give it (nombre left empty); false for
// anything else, a link included.
bool fichero_de_arbol(const std::string& ruta, tipo_entrada_arbol& r);

} // namespace so
