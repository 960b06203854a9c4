// Writing unpacked members: folders, new files, their time, links. Standard
// types only: the UnRAR-interface library, which has no Qt, is their user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Creates one folder. False when it could not be made; ya_estaba tells
// whether something was there already.
bool crear_carpeta_host(const std::string& ruta, bool& ya_estaba);

// A new file that did not exist (a link in its place is not followed), with
// the given permission bits; -1 when it cannot be created.
int crear_fichero_nuevo(const std::string& ruta, unsigned modo);
// A new file beside `ruta`, in its folder, under a free name of its own (put
// in `temporal`), with the given permission bits; -1 when none can be made.
int crear_fichero_temporal(const std::string& ruta, unsigned modo, std::string& temporal);
// Gives the file `temporal` the name `ruta` in one step, in place of a file
// or a link there (the link itself, never what it leads to); never in place
// of a folder. False when it could not.
bool dar_nombre_final(const std::string& temporal, const std::string& ruta);
// Writes all bytes, going on after interruptions; false on a write error.
bool escribir_todo(int fichero, const unsigned char* datos, size_t n);
// Sets the modification time (seconds and nanoseconds since 1970).
void poner_hora_modificacion(int fichero, int64_t segundos, long nanosegundos);
// False when the last writes could not be completed.
bool cerrar_fichero(int fichero);

bool crear_enlace_simbolico(const std::string& objetivo, const std::string& ruta);
bool crear_enlace_duro(const std::string& origen, const std::string& ruta);

// A regular file is there (links followed).
bool es_fichero_regular(const std::string& ruta);
// Both paths name the same file (links followed); false if either is missing.
bool mismo_fichero(const std::string& a, const std::string& b);
