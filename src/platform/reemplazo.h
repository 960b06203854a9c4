// A file written under a temporary name beside its target, then given the
// target's name in one step: whoever looks finds the old file or the new
// one, never a half. Standard types only (host paths in UTF-8), so the
// UnRAR-interface library may use it too.
#pragma once

#include <string>

// A name beside the host path ruta, in its folder, that nothing holds yet;
// short, so that it fits wherever ruta's own name fits. Hidden on POSIX.
std::string nombre_temporal_junto_a(const std::string& ruta);

// Gives the file or link at origen the host path destino, replacing in one
// step a file or link that is there (the link itself, never what it leads
// to); a folder there is not replaced. False, with the system's words in
// error, when it could not: both are then as they were.
bool reemplazar_entrada(const std::string& origen, const std::string& destino, std::string& error);
