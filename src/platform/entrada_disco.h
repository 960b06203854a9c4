// What a host path holds, and making room there, for the checks and writes
// that keep archive members inside their folder. Standard types only: the
// UnRAR-interface library uses it too.
#pragma once

#include <string>

enum class tipo_entrada_disco { nada, carpeta, enlace, fichero };

// Does not follow a link in the last place: a link is reported as one.
// A Windows junction or other reparse point counts as a link.
tipo_entrada_disco entrada_disco(const std::string& ruta_host);

// Makes room for a new entry at a host path: a file or a link already there
// is removed (the link itself, never what it leads to). False when a folder
// is there or the old entry cannot be removed; true when nothing was there.
bool despejar_entrada(const std::string& ruta_host);

// Removes a file or a link, never a folder; false when nothing was removed.
bool borrar_entrada(const std::string& ruta_host);

// Whether a host path leads to a folder, links followed.
bool lleva_a_carpeta(const std::string& ruta_host);
