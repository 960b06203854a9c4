#include "cabeceras.h"

#include "unrar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <zlib.h>

namespace {

const unsigned char firma4[7] = {'R', 'a', 'r', '!', 0x1a, 0x07, 0x00};
const unsigned char firma5[8] = {'R', 'a', 'r', '!', 0x1a, 0x07, 0x01, 0x00};
// A self-extracting module is a small program; the archive starts within it.
const int64_t maximo_sfx = 4 << 20;

struct cerrar_fichero {
    void operator()(FILE* f) const { fclose(f); }
};
using fichero = std::unique_ptr<FILE, cerrar_fichero>;

int64_t tamano_fichero(FILE* f) {
    if (fseeko(f, 0, SEEK_END) != 0)
        return -1;
    return ftello(f);
}

bool leer_en(FILE* f, int64_t pos, void* dest, size_t n) {
    if (fseeko(f, pos, SEEK_SET) != 0)
        return false;
    return fread(dest, 1, n, f) == n;
}

// Little-endian reader over one header; a read past its end sets `roto`
// and yields zeros, so a short header can never be read beyond.
struct lector {
    const unsigned char* p;
    size_t n, pos = 0;
    bool roto = false;
    lector(const unsigned char* d, size_t largo) : p(d), n(largo) {}
    bool hay(size_t k) {
        if (n - pos < k || pos > n) {
            roto = true;
            pos = n;
            return false;
        }
        return true;
    }
    uint64_t le(int bytes) {
        if (!hay(size_t(bytes)))
            return 0;
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= uint64_t(p[pos + i]) << (8 * i);
        pos += size_t(bytes);
        return v;
    }
    uint64_t vint() {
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
    const unsigned char* bytes(size_t k) {
        if (!hay(k))
            return nullptr;
        const unsigned char* r = p + pos;
        pos += k;
        return r;
    }
};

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

bool es_utf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = s[i];
        int k = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (k < 0 || i + size_t(k) >= s.size() + (k == 0 ? 1 : 0))
            return false;
        for (int j = 1; j <= k; ++j)
            if ((static_cast<unsigned char>(s[i + size_t(j)]) >> 6) != 2)
                return false;
        i += size_t(k) + 1;
    }
    return true;
}

// Names without the Unicode part are in the creator's code page; UTF-8 ones
// (made on Unix) are kept, anything else is read as Latin-1 so that the name
// stays valid text.
std::string nombre_a_utf8(const std::string& bytes) {
    if (es_utf8(bytes))
        return bytes;
    std::string r;
    for (unsigned char c : bytes)
        anadir_utf8(r, c);
    return r;
}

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
    return (uint64_t(s) + 11644473600ull) * 10000000ull;
}

uint32_t filetime_a_dos(uint64_t ft) {
    if (ft < 116444736000000000ull)
        return 0;
    const time_t s = time_t(ft / 10000000ull - 11644473600ull);
    struct tm t;
    if (!localtime_r(&s, &t) || t.tm_year < 80)
        return 0;
    return uint32_t(t.tm_sec / 2) | uint32_t(t.tm_min) << 5 | uint32_t(t.tm_hour) << 11 |
           uint32_t(t.tm_mday) << 16 | uint32_t(t.tm_mon + 1) << 21 |
           uint32_t(t.tm_year - 80) << 25;
}

std::string normalizar_separadores(std::string s) {
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return s;
}

// ---- RAR 1.5 - 4.x -------------------------------------------------------

enum : unsigned {
    tipo4_main = 0x73,
    tipo4_file = 0x74,
    tipo4_newsub = 0x7a,
    tipo4_end = 0x7b,
};

void leer_volumen4(FILE* f, int64_t pos, int64_t fin, int indice, tipo_volumen_rar& vol) {
    bool principal = false;
    while (pos < fin) {
        unsigned char base[7];
        if (fin - pos < 7 || !leer_en(f, pos, base, 7)) {
            // Old archives end without an end block; anything else is cut short.
            if (fin - pos >= 7 || !principal)
                vol.error = ERAR_BAD_DATA;
            return;
        }
        const unsigned crc_cab = base[0] | base[1] << 8;
        const unsigned tipo = base[2];
        const unsigned flags = base[3] | base[4] << 8;
        const unsigned largo = base[5] | base[6] << 8;
        if (largo < 7 || int64_t(largo) > fin - pos) {
            vol.error = principal ? ERAR_BAD_DATA : ERAR_BAD_ARCHIVE;
            return;
        }
        std::vector<unsigned char> cab(largo);
        if (!leer_en(f, pos, cab.data(), largo)) {
            vol.error = ERAR_EREAD;
            return;
        }
        if (tipo == tipo4_main && (flags & 0x0080)) {
            // Encrypted headers: nothing after the main header can be read.
            vol.cabeceras_cifradas = true;
        }
        // Old archives' comment blocks use another CRC; only blocks whose CRC
        // is well defined are checked.
        const bool comprobar =
            tipo == tipo4_main || tipo == tipo4_file || tipo == tipo4_newsub || tipo == tipo4_end;
        if (comprobar && (crc32(0, cab.data() + 2, largo - 2) & 0xffff) != crc_cab) {
            vol.error = principal ? ERAR_BAD_DATA : ERAR_BAD_ARCHIVE;
            return;
        }
        lector r(cab.data() + 7, largo - 7);
        uint64_t datos = 0;
        if (tipo == tipo4_main) {
            principal = true;
            vol.es_volumen = flags & 0x0001;
            vol.comentario = flags & 0x0002;
            vol.bloqueado = flags & 0x0004;
            vol.solido = flags & 0x0008;
            vol.numeracion_nueva = flags & 0x0010;
            vol.firmado = flags & 0x0020;
            vol.recuperacion = flags & 0x0040;
            vol.primer_volumen = flags & 0x0100;
            if (vol.cabeceras_cifradas)
                return;
        } else if (!principal) {
            vol.error = ERAR_BAD_ARCHIVE;
            return;
        } else if (tipo == tipo4_file || tipo == tipo4_newsub) {
            tipo_cabecera_rar m;
            uint64_t comprimido = r.le(4);
            uint64_t tamano = r.le(4);
            m.host = unsigned(r.le(1));
            m.crc = uint32_t(r.le(4));
            m.tiene_crc = true;
            m.hora_dos = uint32_t(r.le(4));
            m.version = unsigned(r.le(1));
            m.metodo = unsigned(r.le(1));
            const size_t largo_nombre = size_t(r.le(2));
            m.atributos = uint32_t(r.le(4));
            if (flags & 0x0100) {
                comprimido |= r.le(4) << 32;
                tamano |= r.le(4) << 32;
            }
            const unsigned char* n = r.bytes(largo_nombre);
            if (r.roto || !n) {
                vol.error = ERAR_BAD_DATA;
                return;
            }
            datos = comprimido;
            if (tipo == tipo4_newsub) {
                // Service blocks: only the archive comment is of interest.
                if (largo_nombre == 3 && memcmp(n, "CMT", 3) == 0 && vol.estado_comentario == 0) {
                    vol.comentario = true;
                    vol.estado_comentario = ERAR_UNKNOWN_FORMAT;
                    if (m.metodo == 0x30 && !(flags & 0x0004) && comprimido <= 65536 &&
                        comprimido <= uint64_t(fin - pos - largo)) {
                        std::string t(size_t(comprimido), '\0');
                        if (leer_en(f, pos + largo, t.data(), t.size())) {
                            vol.texto_comentario = t;
                            vol.estado_comentario = 1;
                        }
                    }
                }
            } else {
                const size_t cero = size_t(std::find(n, n + largo_nombre, 0) - n);
                std::string ascii(reinterpret_cast<const char*>(n), cero);
                if ((flags & 0x0200) && cero < largo_nombre) {
                    const std::u32string w =
                        decodificar_nombre_rar4(n, cero, n + cero + 1, largo_nombre - cero - 1);
                    for (char32_t c : w)
                        anadir_utf8(m.nombre, c);
                } else {
                    // Without a Unicode part a NUL ends nothing: a name that goes
                    // on after one is kept whole, so that the member rule sees it.
                    size_t fin_nombre = largo_nombre;
                    while (fin_nombre > cero && n[fin_nombre - 1] == 0)
                        --fin_nombre;
                    ascii.assign(reinterpret_cast<const char*>(n), fin_nombre);
                    m.nombre = nombre_a_utf8(ascii);
                }
                m.nombre = normalizar_separadores(m.nombre);
                m.partida_antes = flags & 0x0001;
                m.partida_despues = flags & 0x0002;
                m.cifrado = flags & 0x0004;
                m.solido = flags & 0x0010;
                m.carpeta = (flags & 0x00e0) == 0x00e0;
                if (m.host == RAR_HOST_DOS || m.host == RAR_HOST_WIN32 || m.host == RAR_HOST_OS2)
                    m.carpeta = m.carpeta || (m.atributos & 0x10);
                m.diccionario_kb = m.carpeta ? 0 : 64u << ((flags >> 5) & 7);
                m.tamano_comprimido = comprimido;
                m.tamano = tamano;
                m.tamano_desconocido = tamano == 0xffffffffu && !(flags & 0x0100);
                m.hora_win = dos_a_filetime(m.hora_dos);
                m.volumen = indice;
                vol.miembros.push_back(std::move(m));
            }
        } else if (tipo == tipo4_end) {
            vol.tiene_fin = true;
            vol.sigue_volumen = flags & 0x0001;
            return;
        } else if (flags & 0x8000) {
            datos = r.le(4);
        }
        // The header lies within the file (checked above); its data must too.
        // Sizes come from the file: compared with what remains, never added first.
        if (datos > uint64_t(fin - pos - int64_t(largo))) {
            vol.error = ERAR_BAD_DATA;
            return;
        }
        pos += int64_t(largo) + int64_t(datos);
    }
    if (!principal)
        vol.error = ERAR_BAD_ARCHIVE;
}

// ---- RAR 5.0 ------------------------------------------------------------

void leer_extra5(lector& r, tipo_cabecera_rar& m) {
    while (r.pos < r.n && !r.roto) {
        const uint64_t largo = r.vint();
        if (r.roto || largo == 0 || largo > r.n - r.pos)
            return;
        lector x(r.p + r.pos, size_t(largo));
        r.pos += size_t(largo);
        const uint64_t tipo = x.vint();
        if (tipo == 0x01) {
            m.cifrado = true;
        } else if (tipo == 0x02) {
            if (x.vint() == 0) {
                const unsigned char* h = x.bytes(32);
                if (h) {
                    memcpy(m.blake2, h, 32);
                    m.tiene_blake2 = true;
                }
            }
        } else if (tipo == 0x03) {
            const uint64_t ft = x.vint();
            if (ft & 0x0002) {
                uint64_t t;
                if (ft & 0x0001)
                    t = (x.le(4) + 11644473600ull) * 10000000ull;
                else
                    t = x.le(8);
                if (!x.roto)
                    m.hora_win = t;
            }
        } else if (tipo == 0x05) {
            m.tipo_enlace = unsigned(x.vint());
            x.vint();
            const uint64_t ln = x.vint();
            const unsigned char* d = ln <= x.n ? x.bytes(size_t(ln)) : nullptr;
            if (d)
                m.destino_enlace.assign(reinterpret_cast<const char*>(d), size_t(ln));
        }
    }
}

void leer_volumen5(FILE* f, int64_t pos, int64_t fin, int indice, tipo_volumen_rar& vol) {
    bool principal = false;
    while (pos < fin) {
        // CRC32 (4) then the header size as a variable-length number (1..3 bytes).
        unsigned char ini[7] = {};
        const size_t ver = size_t(std::min<int64_t>(7, fin - pos));
        if (ver < 5 || !leer_en(f, pos, ini, ver)) {
            vol.error = principal ? ERAR_BAD_DATA : ERAR_BAD_ARCHIVE;
            return;
        }
        lector c(ini + 4, ver - 4);
        const uint64_t largo = c.vint();
        // Headers are limited to 2 MB by the format.
        if (c.roto || largo == 0 || largo > (2u << 20) ||
            pos + 4 + int64_t(c.pos) + int64_t(largo) > fin) {
            vol.error = principal ? ERAR_BAD_DATA : ERAR_BAD_ARCHIVE;
            return;
        }
        const size_t total = 4 + c.pos + size_t(largo);
        std::vector<unsigned char> cab(total);
        if (!leer_en(f, pos, cab.data(), total)) {
            vol.error = ERAR_EREAD;
            return;
        }
        const uint32_t crc_cab =
            uint32_t(cab[0] | cab[1] << 8 | cab[2] << 16 | uint32_t(cab[3]) << 24);
        if (crc32(0, cab.data() + 4, uInt(total - 4)) != crc_cab) {
            vol.error = principal ? ERAR_BAD_DATA : ERAR_BAD_ARCHIVE;
            return;
        }
        lector r(cab.data() + 4 + c.pos, size_t(largo));
        const uint64_t tipo = r.vint();
        const uint64_t flags = r.vint();
        const uint64_t largo_extra = (flags & 0x0001) ? r.vint() : 0;
        const uint64_t datos = (flags & 0x0002) ? r.vint() : 0;
        if (r.roto || largo_extra > r.n - r.pos) {
            vol.error = ERAR_BAD_DATA;
            return;
        }
        const size_t inicio_extra = r.n - size_t(largo_extra);
        if (tipo == 4) {
            vol.cabeceras_cifradas = true;
            return;
        }
        if (tipo == 1) {
            principal = true;
            const uint64_t af = r.vint();
            vol.es_volumen = af & 0x0001;
            vol.solido = af & 0x0004;
            vol.recuperacion = af & 0x0008;
            vol.bloqueado = af & 0x0010;
            vol.numeracion_nueva = true;
            uint64_t numero = 0;
            if (af & 0x0002)
                numero = r.vint();
            vol.primer_volumen = vol.es_volumen && numero == 0;
        } else if (!principal) {
            vol.error = ERAR_BAD_ARCHIVE;
            return;
        } else if (tipo == 2 || tipo == 3) {
            tipo_cabecera_rar m;
            const uint64_t ff = r.vint();
            m.tamano = r.vint();
            m.tamano_desconocido = ff & 0x0008;
            m.atributos = uint32_t(r.vint());
            if (ff & 0x0002)
                m.hora_win = (r.le(4) + 11644473600ull) * 10000000ull;
            if (ff & 0x0004) {
                m.crc = uint32_t(r.le(4));
                m.tiene_crc = true;
            }
            const uint64_t comp = r.vint();
            const unsigned host5 = unsigned(r.vint());
            const uint64_t ln = r.vint();
            const unsigned char* n = ln <= r.n ? r.bytes(size_t(ln)) : nullptr;
            if (r.roto || !n || r.pos > inicio_extra) {
                vol.error = ERAR_BAD_DATA;
                return;
            }
            std::string nombre(reinterpret_cast<const char*>(n), size_t(ln));
            if (tipo == 3) {
                if (nombre == "CMT" && vol.estado_comentario == 0) {
                    vol.comentario = true;
                    vol.estado_comentario = ERAR_UNKNOWN_FORMAT;
                    if (((comp >> 7) & 7) == 0 && datos <= 65536 &&
                        datos <= uint64_t(fin - pos - int64_t(total))) {
                        std::string t(size_t(datos), '\0');
                        if (leer_en(f, pos + int64_t(total), t.data(), t.size())) {
                            vol.texto_comentario = t;
                            vol.estado_comentario = 1;
                        }
                    }
                }
            } else {
                m.carpeta = ff & 0x0001;
                m.host = host5 == 0 ? RAR_HOST_WIN32 : RAR_HOST_UNIX;
                m.nombre = nombre_a_utf8(nombre);
                if (m.host == RAR_HOST_WIN32)
                    m.nombre = normalizar_separadores(m.nombre);
                m.partida_antes = flags & 0x0008;
                m.partida_despues = flags & 0x0010;
                m.solido = comp & 0x0040;
                m.version = 50;
                m.metodo = 0x30 + unsigned((comp >> 7) & 7);
                m.diccionario_kb = m.carpeta ? 0 : 128u << ((comp >> 10) & 0x0f);
                m.tamano_comprimido = datos;
                lector x(cab.data() + 4 + c.pos + inicio_extra, size_t(largo_extra));
                leer_extra5(x, m);
                m.hora_dos = filetime_a_dos(m.hora_win);
                m.volumen = indice;
                vol.miembros.push_back(std::move(m));
            }
        } else if (tipo == 5) {
            vol.tiene_fin = true;
            vol.sigue_volumen = r.vint() & 0x0001;
            return;
        }
        if (datos > uint64_t(fin - pos - int64_t(total))) {
            vol.error = ERAR_BAD_DATA;
            return;
        }
        pos += int64_t(total) + int64_t(datos);
    }
    if (!principal)
        vol.error = ERAR_BAD_ARCHIVE;
}

} // namespace

std::u32string decodificar_nombre_rar4(const unsigned char* ascii, size_t largo_ascii,
                                       const unsigned char* cod, size_t largo_cod) {
    std::u32string r;
    size_t p = 0;
    if (largo_cod == 0)
        return r;
    const unsigned alto = cod[p++];
    unsigned flags = 0;
    int bits = 0;
    // Each pair of flag bits tells how the next characters are stored.
    while (p < largo_cod && r.size() < 2048) {
        if (bits == 0) {
            flags = cod[p++];
            bits = 8;
        }
        switch (flags >> 6) {
        case 0:
            if (p >= largo_cod)
                return r;
            r += char32_t(cod[p++]);
            break;
        case 1:
            if (p >= largo_cod)
                return r;
            r += char32_t(cod[p++] | alto << 8);
            break;
        case 2:
            if (p + 1 >= largo_cod)
                return r;
            r += char32_t(cod[p] | cod[p + 1] << 8);
            p += 2;
            break;
        default: {
            if (p >= largo_cod)
                return r;
            unsigned largo = cod[p++];
            if (largo & 0x80) {
                if (p >= largo_cod)
                    return r;
                const unsigned correccion = cod[p++];
                for (largo = (largo & 0x7f) + 2; largo > 0; --largo) {
                    const size_t i = r.size();
                    if (i >= largo_ascii)
                        return r;
                    r += char32_t(((ascii[i] + correccion) & 0xff) | alto << 8);
                }
            } else {
                for (largo += 2; largo > 0; --largo) {
                    const size_t i = r.size();
                    if (i >= largo_ascii)
                        return r;
                    r += char32_t(ascii[i]);
                }
            }
            break;
        }
        }
        flags = (flags << 2) & 0xff;
        bits -= 2;
    }
    return r;
}

int64_t buscar_firma_rar(const std::string& ruta, bool& rar5) {
    fichero f(fopen(ruta.c_str(), "rb"));
    if (!f)
        return -1;
    std::vector<unsigned char> buf(size_t(1) << 16);
    int64_t base = 0;
    while (base < maximo_sfx) {
        if (fseeko(f.get(), base, SEEK_SET) != 0)
            return -1;
        const size_t n = fread(buf.data(), 1, buf.size(), f.get());
        if (n < 7)
            return -1;
        for (size_t i = 0; i + 7 <= n; ++i) {
            if (buf[i] != 'R' || memcmp(buf.data() + i, firma4, 6) != 0)
                continue;
            if (buf[i + 6] == 0x00) {
                rar5 = false;
                return base + int64_t(i);
            }
            if (i + 8 <= n && memcmp(buf.data() + i, firma5, 8) == 0) {
                rar5 = true;
                return base + int64_t(i);
            }
        }
        if (n < buf.size())
            return -1;
        base += int64_t(n) - 7;
    }
    return -1;
}

bool leer_volumen_rar(const std::string& ruta, int indice, tipo_volumen_rar& vol, int& codigo) {
    vol = tipo_volumen_rar{};
    fichero f(fopen(ruta.c_str(), "rb"));
    if (!f) {
        codigo = ERAR_EOPEN;
        return false;
    }
    const int64_t fin = tamano_fichero(f.get());
    bool rar5 = false;
    const int64_t inicio = buscar_firma_rar(ruta, rar5);
    if (fin < 0 || inicio < 0) {
        codigo = ERAR_BAD_ARCHIVE;
        return false;
    }
    vol.rar5 = rar5;
    if (rar5)
        leer_volumen5(f.get(), inicio + 8, fin, indice, vol);
    else
        leer_volumen4(f.get(), inicio + 7, fin, indice, vol);
    if (vol.error == ERAR_BAD_ARCHIVE && vol.miembros.empty() && !vol.cabeceras_cifradas) {
        codigo = ERAR_BAD_ARCHIVE;
        return false;
    }
    codigo = ERAR_SUCCESS;
    return true;
}
