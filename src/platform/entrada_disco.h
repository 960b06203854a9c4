// What a host path holds, for the checks that keep archive members inside
// their folder. Standard types only: the UnRAR-interface library uses it too.
#pragma once

#include <string>

enum class tipo_entrada_disco { nada, carpeta, enlace, fichero };

// Does not follow a link in the last place: a link is reported as one.
// A Windows junction or other reparse point counts as a link.
tipo_entrada_disco entrada_disco(const std::string& ruta_host);
