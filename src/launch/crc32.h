// CRC-32 of whole files (the reflected polynomial 0xEDB88320, as zlib's).
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

// Slicing-by-8 tables, filled once by init_crc32.
extern std::array<std::array<uint32_t, 256>, 8> crc32table;

void init_crc32();

// The CRC-32 of the file's whole content, read while other programs may read
// the file but not write it. Throws std::runtime_error (with a text fit for a
// message, in the interface language) when the file cannot be opened or read.
uint32_t crc32file(const QString& ruta);

// Continues a running CRC register over a block (r starts at 0xFFFFFFFF and
// the result is r ^ 0xFFFFFFFF). The portable form uses only the tables.
uint32_t crc32_bloque(uint32_t r, const unsigned char* datos, size_t largo);
uint32_t crc32_bloque_portable(uint32_t r, const unsigned char* datos, size_t largo);
