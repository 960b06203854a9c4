/*
 * Low-level helpers for reading RAR headers. They cover positioned file reads and a bounds-checked
 * little-endian cursor (lector_cabecera) whose roto flag sticks once any read overruns. Other
 * helpers convert names to UTF-8 with '/' separators and convert between DOS, Unix and FILETIME
 * times. Two more store a volume comment or step past a block's data.
 */
#include "lectura.h"

#include "cabeceras.h"
#include "platform/nombres_miembro.h"
#include "unrar.h"

#include <ctime>

namespace {

// Seconds from 1601 (FILETIME's epoch) to 1970, and FILETIME ticks per second.
constexpr uint64_t segundos_1601_a_1970 = 11644473600ull;
constexpr uint64_t ticks_por_segundo = 10000000ull;

} // namespace

bool leer_en(FILE* f, int64_t pos, void* dest, size_t n) {
    if (fseeko(f, pos, SEEK_SET) != 0)
        return false;
    return fread(dest, 1, n, f) == n;
}

// On a short read, pos moves to the end, so every later read also fails and returns 0 or null
// instead of reading past p.
bool lector_cabecera::hay(size_t k) {
    if (n - pos < k || pos > n) {
        roto = true;
        pos = n;
        return false;
    }
    return true;
}

// Bytes 34 12 with bytes 2 give 0x1234.
uint64_t lector_cabecera::le(int bytes) {
    if (!hay(size_t(bytes)))
        return 0;
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint64_t(p[pos + i]) << (8 * i);
    pos += size_t(bytes);
    return v;
}

// Seven bits per byte, lowest first, with the high bit meaning more follows: 0x85 0x01 gives 5 +
// (1 << 7) = 133. Running past ten bytes sets roto.
uint64_t lector_cabecera::vint() {
    uint64_t v = 0;
    for (int sh = 0; sh < 70; sh += 7) {
        if (!hay(1))
            return 0;
        const unsigned char b = p[pos++];
        v |= uint64_t(b & 0x7f) << sh;
        if (!(b & 0x80))
            return v;
    }
    roto = true;
    return 0;
}

const unsigned char* lector_cabecera::bytes(size_t k) {
    if (!hay(k))
        return nullptr;
    const unsigned char* r = p + pos;
    pos += k;
    return r;
}

void anadir_utf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xc0 | (c >> 6));
        s += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        s += char(0xe0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3f));
        s += char(0x80 | (c & 0x3f));
    } else {
        s += char(0xf0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3f));
        s += char(0x80 | ((c >> 6) & 0x3f));
        s += char(0x80 | (c & 0x3f));
    }
}

// A name that is not valid UTF-8 is read as one byte per code point, so byte 0xE9 becomes C3 A9.
std::string nombre_a_utf8(const std::string& bytes) {
    if (utf8_valido(bytes))
        return bytes;
    std::string r;
    for (unsigned char c : bytes)
        anadir_utf8(r, c);
    return r;
}

std::string normalizar_separadores(std::string s) {
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return s;
}

// DOS time packs seconds/2, minutes, hours, day, month and years since 1980. mktime reads it as
// local time, and 0 stands for no time.
uint64_t dos_a_filetime(uint32_t dos) {
    if (dos == 0)
        return 0;
    struct tm t = {};
    t.tm_sec = int(dos & 0x1f) * 2;
    t.tm_min = int((dos >> 5) & 0x3f);
    t.tm_hour = int((dos >> 11) & 0x1f);
    t.tm_mday = int((dos >> 16) & 0x1f);
    t.tm_mon = int((dos >> 21) & 0x0f) - 1;
    t.tm_year = int((dos >> 25) & 0x7f) + 80;
    t.tm_isdst = -1;
    const time_t s = mktime(&t);
    if (s == time_t(-1))
        return 0;
    return unix_a_filetime(uint64_t(s));
}

// Times before 1970, or local years before 1980, give 0.
uint32_t filetime_a_dos(uint64_t ft) {
    if (ft < segundos_1601_a_1970 * ticks_por_segundo)
        return 0;
    const time_t s = time_t(ft / ticks_por_segundo - segundos_1601_a_1970);
    struct tm t;
#ifdef _WIN32
    if (localtime_s(&t, &s) != 0 || t.tm_year < 80)
#else
    if (!localtime_r(&s, &t) || t.tm_year < 80)
#endif
        return 0;
    return uint32_t(t.tm_sec / 2) | uint32_t(t.tm_min) << 5 | uint32_t(t.tm_hour) << 11 |
           uint32_t(t.tm_mday) << 16 | uint32_t(t.tm_mon + 1) << 21 |
           uint32_t(t.tm_year - 80) << 25;
}

uint64_t unix_a_filetime(uint64_t segundos) {
    return (segundos + segundos_1601_a_1970) * ticks_por_segundo;
}

// The comment is stored only when the whole text is read; otherwise the volume keeps its earlier
// state.
void leer_texto_comentario(FILE* f, int64_t desde, uint64_t largo, tipo_volumen_rar& vol) {
    std::string t(size_t(largo), '\0');
    if (leer_en(f, desde, t.data(), t.size())) {
        vol.texto_comentario = t;
        vol.estado_comentario = 1;
    }
}

bool saltar_datos(int64_t& pos, int64_t fin, int64_t largo_cabecera, uint64_t datos,
                  tipo_volumen_rar& vol) {
    // With pos 100, a 30-byte header and fin 1000, up to 870 data bytes fit, and pos moves to 130
    // + datos.
    if (datos > uint64_t(fin - pos - largo_cabecera)) {
        vol.error = ERAR_BAD_DATA;
        return false;
    }
    pos += largo_cabecera + int64_t(datos);
    return true;
}
