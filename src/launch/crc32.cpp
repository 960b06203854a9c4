/*
 * Computes the CRC-32 of memory blocks and whole files, carrying one running register from block
 * to block. crc32_bloque sends the whole 16-byte blocks of a block of 64 bytes or more through
 * carry-less multiplication when both the build and the processor allow it. The rest goes through
 * crc32_bloque_portable, which uses the shared slicing tables. Both give the same register, so
 * data may be split anywhere. crc32file feeds fixed-size chunks of the file to crc32_bloque on a
 * worker and turns a read failure into a std::runtime_error.
 */
#include "crc32.h"

#include "i18n/textos.h"
#include "interaccion/trabajo.h"
#include "platform/ficheros.h"
#include "platform/lectura.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// The fast path is built only for x86-64 with GCC or Clang, whose target attribute and cpu-feature
// builtins it uses.
#define TARNYX_CRC_PCLMUL 1
#endif

namespace {

// Reads four bytes as a little-endian value, whatever the host's byte order, with no alignment
// needed.
inline uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline uint32_t grupo8(uint32_t r, const unsigned char* p) {
    const auto& t = crc32table;
    // The register enters the first four bytes. The first byte still has seven bytes after it, so
    // it takes table 7, and the last byte of b takes table 0.
    const uint32_t a = r ^ le32(p);
    const uint32_t b = le32(p + 4);
    return t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^
           t[3][b & 0xFF] ^ t[2][(b >> 8) & 0xFF] ^ t[1][(b >> 16) & 0xFF] ^ t[0][b >> 24];
}

#ifdef TARNYX_CRC_PCLMUL
// Carry-less multiplication folding: four 128-bit lanes folded 64 bytes at a
// time, then to one lane, then a Barrett reduction to 32 bits. Takes and
// returns the running register; len must be a multiple of 16 and >= 64.
__attribute__((target("pclmul,sse4.1"))) uint32_t
crc32_plegado(uint32_t crc, const unsigned char* buf, size_t len) {
    alignas(16) static const uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static const uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static const uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
    alignas(16) static const uint64_t poly[] = {0x01db710641, 0x01f7011641};

    __m128i x0, x1, x2, x3, x4, x5, x6, x7, x8;
    x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 0x00));
    x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 0x10));
    x3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 0x20));
    x4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 0x30));
    // The running register goes into the low 32 bits of the first lane, just as grupo8 XORs it
    // into the first four bytes.
    x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(int(crc)));
    x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    buf += 64;
    len -= 64;

    while (len >= 64) {
        // Each lane's low half is multiplied by the low constant (selector 0x00) and its high half
        // by the high one (0x11). Their XOR with the next 64 bytes becomes the new lane.
        x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
        x6 = _mm_clmulepi64_si128(x2, x0, 0x00);
        x7 = _mm_clmulepi64_si128(x3, x0, 0x00);
        x8 = _mm_clmulepi64_si128(x4, x0, 0x00);
        x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
        x2 = _mm_clmulepi64_si128(x2, x0, 0x11);
        x3 = _mm_clmulepi64_si128(x3, x0, 0x11);
        x4 = _mm_clmulepi64_si128(x4, x0, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, x5),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 0x00)));
        x2 = _mm_xor_si128(_mm_xor_si128(x2, x6),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 0x10)));
        x3 = _mm_xor_si128(_mm_xor_si128(x3, x7),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 0x20)));
        x4 = _mm_xor_si128(_mm_xor_si128(x4, x8),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 0x30)));
        buf += 64;
        len -= 64;
    }

    x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    // The other three lanes are folded into the first in buffer order, then any 16-byte blocks the
    // main loop left over.
    for (__m128i siguiente : {x2, x3, x4}) {
        x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
        x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, siguiente), x5);
    }
    while (len >= 16) {
        x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf));
        x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
        x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, x2), x5);
        buf += 16;
        len -= 16;
    }

    x2 = _mm_clmulepi64_si128(x1, x0, 0x10);
    x3 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_srli_si128(x1, 8);
    x1 = _mm_xor_si128(x1, x2);
    x0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_and_si128(x1, x3);
    x1 = _mm_clmulepi64_si128(x1, x0, 0x00);
    x1 = _mm_xor_si128(x1, x2);

    x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    x2 = _mm_and_si128(x1, x3);
    x2 = _mm_clmulepi64_si128(x2, x0, 0x10);
    x2 = _mm_and_si128(x2, x3);
    x2 = _mm_clmulepi64_si128(x2, x0, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    // The reduced register ends up in 32-bit element 1; extracting it is an SSE4.1 instruction.
    return uint32_t(_mm_extract_epi32(x1, 1));
}

bool hay_plegado() {
    // Evaluated once, on the first call, and then kept. SSE4.1 is required as well because the
    // final extraction uses it.
    static const bool si = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return si;
}
#endif

} // namespace

uint32_t crc32_bloque_portable(uint32_t r, const unsigned char* p, size_t n) {
    // For 45 bytes: one pass of four groups takes 32, one more group takes 8, and the last 5 go
    // byte by byte.
    while (n >= 32) {
        r = grupo8(r, p);
        r = grupo8(r, p + 8);
        r = grupo8(r, p + 16);
        r = grupo8(r, p + 24);
        p += 32;
        n -= 32;
    }
    while (n >= 8) {
        r = grupo8(r, p);
        p += 8;
        n -= 8;
    }
    while (n--)
        r = crc32table[0][(r ^ *p++) & 0xFF] ^ (r >> 8);
    return r;
}

uint32_t crc32_bloque(uint32_t r, const unsigned char* p, size_t n) {
#ifdef TARNYX_CRC_PCLMUL
    if (n >= 64 && hay_plegado()) {
        // The fold takes only whole 16-byte blocks: for 100 bytes it folds 96 and the tables take
        // the last 4. Below 64 bytes, the tables take everything.
        const size_t grueso = n & ~size_t(15);
        r = crc32_plegado(r, p, grueso);
        p += grueso;
        n -= grueso;
    }
#endif
    return crc32_bloque_portable(r, p, n);
}

namespace {

std::runtime_error error_lectura(const QString& ruta, const QString& causa) {
    return std::runtime_error(
        con_detalle(texto_propio(tipo_texto::fichero_no_legible).arg(ruta), causa).toStdString());
}

} // namespace

uint32_t crc32file(const QString& ruta) {
    // On a worker: a game archive may take seconds. The reason of a failure
    // comes back as a value and is worded here, in the interface language.
    tipo_trabajo t(modo_comprobacion);
    t.poner_nombre(ruta);
    QString fallo;
    const uint32_t crc = en_trabajador(t, [&]() -> uint32_t {
        // Others may read the archive meanwhile, but nobody may change it
        // while its checksum is taken.
        TFicheroLectura f(ruta);
        if (!f.abierto()) {
            fallo = f.error();
            return 0;
        }
        // A negative size counts as zero in the progress total.
        t.total = std::max<int64_t>(tamano_de_fichero(ruta), 0);
        constexpr int64_t tamano_buffer = 524288;
        const std::unique_ptr<unsigned char[]> buffer(new unsigned char[tamano_buffer]);
        uint32_t r = 0xFFFFFFFFu;
        for (;;) {
            // The job is checked before every read, so it is looked at once per chunk.
            t.comprobar();
            const int64_t leidos = f.leer(buffer.get(), tamano_buffer);
            if (leidos < 0) {
                fallo = f.error();
                return 0;
            }
            // Reading zero bytes ends the file; an empty file gives 0xFFFFFFFF ^ 0xFFFFFFFF = 0.
            if (leidos == 0)
                break;
            r = crc32_bloque(r, buffer.get(), size_t(leidos));
            t.hechos.fetch_add(leidos, std::memory_order_relaxed);
        }
        return r ^ 0xFFFFFFFFu;
    });
    // On a failure, the 0 returned by the worker never reaches the caller.
    if (!fallo.isEmpty())
        throw error_lectura(ruta, fallo);
    return crc;
}
