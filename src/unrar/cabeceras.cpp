/*
 * Finds where a RAR archive starts in a file, then reads one volume's headers with the 1.5-4.x or
 * the 5.0 walk, depending on which signature was found. It also decodes the packed Unicode names
 * of the older layout. leer_volumen_rar opens the file for the walk, and buscar_firma_rar opens it
 * again to search. The signature's length, 7 or 8 bytes, sets where the walk begins. A fault found
 * after some members have been read is left in the volume, so those members can still be listed.
 */
#include "cabeceras.h"

#include "recorridos.h"
#include "unrar.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Both signatures share their first six bytes; the seventh byte tells the two layouts apart.
const unsigned char firma4[7] = {'R', 'a', 'r', '!', 0x1a, 0x07, 0x00};
const unsigned char firma5[8] = {'R', 'a', 'r', '!', 0x1a, 0x07, 0x01, 0x00};
// A self-extracting module is a small program; the archive starts within it.
const int64_t maximo_sfx = 4 << 20;

struct cerrar_fichero {
    void operator()(FILE* f) const { fclose(f); }
};
using fichero = std::unique_ptr<FILE, cerrar_fichero>;

// Leaves the file position at the end; -1 when the seek fails.
int64_t tamano_fichero(FILE* f) {
    if (fseeko(f, 0, SEEK_END) != 0)
        return -1;
    return ftello(f);
}

} // namespace

std::u32string decodificar_nombre_rar4(const unsigned char* ascii, size_t largo_ascii,
                                       const unsigned char* cod, size_t largo_cod) {
    std::u32string r;
    size_t p = 0;
    if (largo_cod == 0)
        return r;
    // The first encoded byte is the high byte that modes 1 and 3 (with a correction) put above
    // each low byte.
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
                // For example, a length byte of 0x81 gives a run of 3 characters. Each is the
                // ASCII byte at the same index plus the correction, modulo 256, with the high byte
                // above it.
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
    // The search covers only the first 4 MiB, where a self-extracting module's archive is expected
    // to start.
    while (base < maximo_sfx) {
        if (fseeko(f.get(), base, SEEK_SET) != 0)
            return -1;
        const size_t n = fread(buf.data(), 1, buf.size(), f.get());
        if (n < 7)
            return -1;
        for (size_t i = 0; i + 7 <= n; ++i) {
            // Checking 'R' first skips the memcmp for most bytes.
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
        // Windows overlap by 7 bytes, so a signature across a boundary is still found; for
        // example, a full 65536-byte read moves base to 65529.
        base += int64_t(n) - 7;
    }
    return -1;
}

bool leer_volumen_rar(const std::string& ruta, int indice, tipo_volumen_rar& vol, int& codigo) {
    // Reset so that nothing from an earlier volume stays.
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
    // Refused only when nothing was read and the headers are not encrypted; otherwise the members
    // found so far are kept, with the fault in vol.error.
    if (vol.error == ERAR_BAD_ARCHIVE && vol.miembros.empty() && !vol.cabeceras_cifradas) {
        codigo = ERAR_BAD_ARCHIVE;
        return false;
    }
    codigo = ERAR_SUCCESS;
    return true;
}
