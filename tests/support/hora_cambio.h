// Sets the time of last change of a file or a folder (host path), as a
// program writing there at another moment would. std::filesystem cannot do
// it for a folder on Windows (MinGW's runtime opens only files), so the tests
// go through this. Throws std::runtime_error when the system refuses, so a
// test never goes on believing the time was set.
#pragma once

#include <QString>
#include <chrono>

void poner_hora_cambio(const QString& ruta_host, std::chrono::system_clock::time_point cuando);

// The same, that many seconds from now (negative: before now).
void poner_hora_cambio(const QString& ruta_host, std::chrono::seconds desde_ahora);
