// The operating-system primitives behind the platform layer. One
// implementation per system (so_posix.cpp, so_win.cpp); standard types only,
// so the Windows side compiles without Qt. Paths are UTF-8.
#pragma once

#include <string>

namespace so {

// Folder of the running program's file, as a host path without a trailing separator.
std::string carpeta_ejecutable();

// Whether the program may keep its files in this host folder. On POSIX a
// folder under /usr never counts, even for root: that tree belongs to the
// package manager and may be mounted read-only.
bool carpeta_escribible(const std::string& ruta_host);

// The user's own data folder for the program, as a host path without a
// trailing separator: $XDG_DATA_HOME/tarnyx (~/.local/share/tarnyx by
// default) on POSIX, %LOCALAPPDATA%\Tarnyx on Windows. Not created here.
std::string carpeta_datos_usuario();

// Value of an environment variable; empty when unset.
std::string variable_entorno(const char* nombre);

// Host path of a Windows-form path, and back (POSIX translates; Windows keeps
// the path, with "/" made "\").
std::string ruta_host(const std::string& ruta_windows);
std::string ruta_windows(const std::string& ruta_host);

// A Windows-form path as the user of this system reads and writes paths, and
// back: host paths on POSIX, the paths themselves on Windows.
std::string ruta_visible(const std::string& ruta_windows);
std::string ruta_de_visible(const std::string& texto);

// Name of the ANSI code page for text conversion ("windows-1252" on POSIX;
// on Windows Qt's "Locale", which is the system's ANSI code page).
std::string nombre_codigo_ansi();
// Name of the system's own text encoding: "UTF-8" on POSIX, the ANSI code
// page on Windows.
std::string nombre_codigo_nativo();

int contar_joysticks();

void* cargar_biblioteca(const std::string& ruta_host);
void* buscar_funcion(void* biblioteca, const char* nombre);
void liberar_biblioteca(void* biblioteca);
std::string error_biblioteca();

} // namespace so
