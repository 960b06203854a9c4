// What the launch pipeline calls in the download and archive modules.
// Declared here until those modules publish their own headers.
#pragma once

#include <QString>
#include <cstdint>

// Offers and performs a game download (kind 1: the game is missing; kind 3:
// its archive fails the checksum); true when the game is now on disk.
bool descargar_juego(int n, int tipo);

// Makes sure the emulator package of a system is installed; false stops the
// launch.
bool comprobar_emu(int32_t motor);

// Unpack a whole archive below a folder; errors go on to the caller.
void descomprime_zip(const QString& archivo, const QString& destino);
void descomprime_rar(const QString& archivo, const QString& destino);
