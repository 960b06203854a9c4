// CRC-32 of whole files (the reflected polynomial 0xEDB88320, as zlib's).
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace detalle_crc32 {

// Table 0 is the byte-at-a-time table; table t advances a byte already
// through table t-1 by eight more bits, so eight bytes are folded per step.
constexpr std::array<std::array<uint32_t, 256>, 8> hacer_tablas() {
    std::array<std::array<uint32_t, 256>, 8> t{};
    for (uint32_t v = 0; v < 256; ++v) {
        uint32_t c = v;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        t[0][v] = c;
    }
    for (size_t n = 1; n < 8; ++n)
        for (uint32_t v = 0; v < 256; ++v) {
            const uint32_t prev = t[n - 1][v];
            t[n][v] = (prev >> 8) ^ t[0][prev & 0xFF];
        }
    return t;
}

} // namespace detalle_crc32

// Slicing-by-8 tables, built by the compiler: ready before any code runs.
inline constexpr std::array<std::array<uint32_t, 256>, 8> crc32table =
    detalle_crc32::hacer_tablas();

// The CRC-32 of the file's whole content, read while other programs may read
// the file but not write it. Throws std::runtime_error (with a text fit for a
// message, in the interface language) when the file cannot be opened or read.
uint32_t crc32file(const QString& ruta);

// Continues a running CRC register over a block (r starts at 0xFFFFFFFF and
// the result is r ^ 0xFFFFFFFF). The portable form uses only the tables.
uint32_t crc32_bloque(uint32_t r, const unsigned char* datos, size_t largo);
uint32_t crc32_bloque_portable(uint32_t r, const unsigned char* datos, size_t largo);
