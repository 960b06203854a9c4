// RAR 1.5 - 4.x data that libarchive cannot decode (solid archives, the
// 1.5 and 2.0 compression) is decoded by unarr. unarr reads one volume from
// its start and knows nothing of links, folders or names the member rule
// must see: the header walk of this library tells those, unarr gives the
// bytes. The Windows build has no unarr: there it decodes nothing and every
// member it would have decoded is of an unknown format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct tipo_unarr;

// Whether this build has unarr.
bool hay_unarr();

// Opens the archive file; nullptr with the interface's code in `codigo`.
tipo_unarr* abrir_unarr(const std::string& ruta, bool solido, int& codigo);
void cerrar_unarr(tipo_unarr* u);

// Stands on the member whose header starts at `posicion`, of `tamano` bytes.
// In a solid archive the members before it are decoded to the end first (and
// their bytes dropped), as each one's state feeds the next.
int situar_unarr(tipo_unarr& u, int64_t posicion, uint64_t tamano);

// The next bytes of the member: how many, 0 at its end, or minus the
// interface's code of the fault (damaged data, a wrong checksum).
int64_t leer_unarr(tipo_unarr& u, unsigned char* destino, size_t n);
