/*
 * Rebuilds a solid multi-volume RAR 1.5 - 4.x set as one archive file. juntar_volumenes opens
 * every volume, writes the signature and a main header marked solid, and groups the parts into
 * chains that run from a member's first part to its last. For each chain, escribir_miembro_junto
 * rewrites the first part's header with the split flags cleared, the packed size summed over the
 * chain and the last part's CRC, then copies each part's packed data in order. poner_crc16 runs
 * after every header edit. tipo_salida_junta's running byte count gives each member's starting
 * offset. On failure the temporary file is removed.
 */
#include "juntar.h"

#include "bloques.h"
#include "lectura.h"
#include "unrar.h"

#include "platform/entrada_disco.h"
#include "platform/escritura_disco.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <zlib.h>

namespace {

// Offsets in a RAR 1.5 - 4.x file header.
const size_t pos_flags = 3, pos_comprimido = 7, pos_crc = 16, pos_comprimido_alto = 32;

// Little-endian: v 0x1234 is stored as 34 12.
void poner16(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v & 0xff);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xff);
}

void poner32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xff);
}

// The header CRC is the low 16 bits of CRC-32 over every byte after the CRC field, so it must run
// after all other bytes are final.
void poner_crc16(std::vector<unsigned char>& b) {
    poner16(b.data(), unsigned(crc32(0, b.data() + 2, uInt(b.size() - 2)) & 0xffff));
}

struct cerrar_fichero_c {
    void operator()(FILE* f) const { fclose(f); }
};
using fichero_c = std::unique_ptr<FILE, cerrar_fichero_c>;

// escritos is the running output size, which gives each member's starting offset.
struct tipo_salida_junta {
    int fd = -1;
    int64_t escritos = 0;
    bool escribir(const unsigned char* d, size_t n) {
        if (!escribir_todo(fd, d, n))
            return false;
        escritos += int64_t(n);
        return true;
    }
    bool escribir(const std::vector<unsigned char>& d) { return escribir(d.data(), d.size()); }
};

// Copies `n` bytes from `desde` in a volume.
bool copiar(FILE* f, int64_t desde, uint64_t n, tipo_salida_junta& s) {
    // Copies through a 1 MiB buffer, one chunk at a time.
    std::vector<unsigned char> buf(size_t(1) << 20);
    while (n > 0) {
        const size_t k = size_t(std::min<uint64_t>(n, buf.size()));
        if (!leer_en(f, desde, buf.data(), k) || !s.escribir(buf.data(), k))
            return false;
        desde += int64_t(k);
        n -= k;
    }
    return true;
}

// One whole member: its first part's header, mended, and the data of parts
// i..j. False, with the code, on a fault.
bool escribir_miembro_junto(const std::vector<fichero_c>& vols,
                            const std::vector<tipo_cabecera_rar>& partes, size_t i, size_t j,
                            tipo_salida_junta& s, int& codigo) {
    const tipo_cabecera_rar& p = partes[i];
    // A header shorter than pos_comprimido_alto cannot hold the fields rewritten below and counts
    // as damaged.
    std::vector<unsigned char> cab(p.largo_cabecera);
    if (cab.size() < pos_comprimido_alto ||
        !leer_en(vols[size_t(p.volumen)].get(), p.posicion, cab.data(), cab.size())) {
        codigo = ERAR_BAD_DATA;
        return false;
    }
    uint64_t total = 0;
    for (size_t k = i; k <= j; ++k)
        total += partes[k].tamano_comprimido;
    // The flags are read little-endian, and both split bits are cleared because the joined member
    // is whole.
    const unsigned flags = (cab[pos_flags] | cab[pos_flags + 1] << 8) &
                           ~(rar4_fichero_partido_antes | rar4_fichero_partido_despues);
    const bool con_64 = flags & rar4_fichero_tamanos_64;
    // Without 64-bit fields the sum must fit in 32 bits, so parts of 3 GiB and 2 GiB cannot be
    // joined.
    if (!con_64 && total > 0xffffffffu) {
        codigo = ERAR_UNKNOWN_FORMAT;
        return false;
    }
    // The header must reach the high size fields, 8 bytes from offset 32.
    if (con_64 && cab.size() < pos_comprimido_alto + 8) {
        codigo = ERAR_BAD_DATA;
        return false;
    }
    poner16(&cab[pos_flags], flags);
    poner32(&cab[pos_comprimido], uint32_t(total));
    if (con_64)
        poner32(&cab[pos_comprimido_alto], uint32_t(total >> 32));
    // The last part's CRC is the whole member's.
    poner32(&cab[pos_crc], partes[j].crc);
    poner_crc16(cab);
    if (!s.escribir(cab)) {
        codigo = ERAR_EWRITE;
        return false;
    }
    for (size_t k = i; k <= j; ++k) {
        const tipo_cabecera_rar& q = partes[k];
        // Each part's data starts right after its own header.
        if (!copiar(vols[size_t(q.volumen)].get(), q.posicion + q.largo_cabecera,
                    q.tamano_comprimido, s)) {
            codigo = ERAR_EREAD;
            return false;
        }
    }
    return true;
}

} // namespace

bool juntar_volumenes(const std::vector<std::string>& volumenes,
                      const std::vector<tipo_cabecera_rar>& partes, std::string& temporal,
                      std::vector<int64_t>& posiciones, int& codigo) {
    std::vector<fichero_c> vols;
    for (const std::string& v : volumenes) {
        // Every volume is opened up front; fichero_c closes them all on any return.
        vols.emplace_back(fopen(v.c_str(), "rb"));
        if (!vols.back()) {
            codigo = ERAR_EOPEN;
            return false;
        }
    }
    std::error_code e;
    const std::filesystem::path carpeta = std::filesystem::temp_directory_path(e);
    tipo_salida_junta s;
    if (!e)
        s.fd = crear_fichero_temporal((carpeta / "rar").string(), 0600, temporal);
    if (e || s.fd < 0) {
        codigo = ERAR_ECREATE;
        return false;
    }
    static const unsigned char firma[] = {'R', 'a', 'r', '!', 0x1a, 0x07, 0x00};
    // Main header: CRC (2 bytes), type, flags (2), size 13 (2), then six zero bytes, which makes
    // 13 bytes.
    std::vector<unsigned char> principal = {0, 0, rar4_bloque_principal, 0, 0, 13, 0, 0, 0, 0, 0,
                                            0, 0};
    poner16(&principal[3], rar4_principal_solido);
    poner_crc16(principal);
    bool bien = s.escribir(firma, sizeof firma) && s.escribir(principal);
    codigo = bien ? 0 : ERAR_EWRITE;
    // The parts are grouped as the set's members are joined for extraction.
    size_t i = 0;
    while (bien && i < partes.size()) {
        // Continuation parts are skipped here; they are reached through their member's first part.
        if (partes[i].partida_antes) {
            ++i;
            continue;
        }
        size_t j = i;
        // For parts A(after), A(before, after), A(before), B: i is 0, j ends at 2, and the next
        // pass starts at B.
        while (partes[j].partida_despues && j + 1 < partes.size() && partes[j + 1].partida_antes)
            ++j;
        // A member whose last part is missing stops the joining. The members before it are kept,
        // the end block is still written, and codigo stays 0.
        if (partes[j].partida_despues)
            break;
        // The offset is taken before the member's header is written.
        posiciones.push_back(s.escritos);
        bien = escribir_miembro_junto(vols, partes, i, j, s, codigo);
        i = j + 1;
    }
    std::vector<unsigned char> fin = {0, 0, rar4_bloque_fin, 0, 0x40, 7, 0};
    poner_crc16(fin);
    if (bien && !s.escribir(fin)) {
        bien = false;
        codigo = ERAR_EWRITE;
    }
    if (!cerrar_fichero(s.fd) && bien) {
        bien = false;
        codigo = ERAR_EWRITE;
    }
    // On failure the file is removed here; on success the caller removes it.
    if (!bien)
        borrar_entrada(temporal);
    return bien;
}
