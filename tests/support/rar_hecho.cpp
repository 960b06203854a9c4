/*
 * Builds RAR archives byte by byte, with stored data only: hacer_rar5 in the RAR5 layout, and
 * hacer_rar4 and hacer_rar4_volumenes in the older one. Each archive is a signature, a main
 * header, a header per member followed by its raw bytes, and an end header. Helpers encode
 * variable-length and little-endian integers and prepend each header's checksum from zlib's crc32.
 */
#include "rar_hecho.h"

#include <zlib.h>

namespace {

// Seven bits per byte, low bits first, with the high bit set while more follow. For example, 300
// gives 0xAC 0x02, and 0 gives a single 0x00.
QByteArray vint(uint64_t v) {
    QByteArray r;
    do {
        char b = char(v & 0x7f);
        v >>= 7;
        if (v)
            b = char(b | 0x80);
        r += b;
    } while (v);
    return r;
}

// Least significant byte first: 0x01020304 gives 04 03 02 01.
QByteArray le32(uint32_t v) {
    QByteArray r;
    for (int i = 0; i < 4; ++i)
        r += char((v >> (8 * i)) & 0xff);
    return r;
}

// CRC32, size, then the header body (type onwards).
QByteArray bloque(const QByteArray& cuerpo) {
    // The checksum covers the size field and the body, not itself.
    const QByteArray con_tamano = vint(uint64_t(cuerpo.size())) + cuerpo;
    const uint32_t crc = uint32_t(
        crc32(0, reinterpret_cast<const Bytef*>(con_tamano.constData()), uInt(con_tamano.size())));
    return le32(crc) + con_tamano;
}

} // namespace

QByteArray hacer_rar5(const std::vector<tipo_miembro_rar5>& miembros) {
    QByteArray r("Rar!\x1a\x07\x01\x00", 8);
    // Main header of type 1, with no header flags and no archive flags.
    r += bloque(vint(1) + vint(0) + vint(0));
    for (const tipo_miembro_rar5& m : miembros) {
        const bool enlace = !m.enlace.isEmpty();
        QByteArray extra;
        if (enlace) {
            // Redirection record of type 5 and kind 1 (Unix link), with no flags, then the
            // target's length and bytes. The record is prefixed with its own size.
            const QByteArray rec =
                vint(5) + vint(1) + vint(0) + vint(uint64_t(m.enlace.size())) + m.enlace;
            extra = vint(uint64_t(rec.size())) + rec;
        }
        const uint32_t crc = uint32_t(
            crc32(0, reinterpret_cast<const Bytef*>(m.datos.constData()), uInt(m.datos.size())));
        QByteArray cuerpo = vint(2);
        // Flag 0x02 (data area) is always set, and 0x01 (extra area) only for a link. Each flag's
        // size field follows.
        cuerpo += vint((extra.isEmpty() ? 0 : 0x01) | 0x02);
        if (!extra.isEmpty())
            cuerpo += vint(uint64_t(extra.size()));
        cuerpo += vint(uint64_t(m.datos.size()));
        cuerpo += vint(0x04); // CRC32 present
        cuerpo += vint(uint64_t(m.datos.size()));
        // Unix mode in octal: a link with all permissions, or a regular file that all may read.
        cuerpo += vint(enlace ? 0120777 : 0100644);
        cuerpo += le32(crc);
        cuerpo += vint(0); // stored
        cuerpo += vint(1); // Unix
        cuerpo += vint(uint64_t(m.nombre.size())) + m.nombre;
        cuerpo += extra;
        r += bloque(cuerpo) + m.datos;
    }
    r += bloque(vint(5) + vint(0) + vint(0));
    return r;
}

namespace {

QByteArray le16(uint16_t v) {
    QByteArray r;
    r += char(v & 0xff);
    r += char(v >> 8);
    return r;
}

// Type onwards; the CRC16 (low half of the CRC32) goes in front.
QByteArray bloque4(const QByteArray& cuerpo) {
    const uint32_t crc =
        uint32_t(crc32(0, reinterpret_cast<const Bytef*>(cuerpo.constData()), uInt(cuerpo.size())));
    return le16(uint16_t(crc & 0xffff)) + cuerpo;
}

} // namespace

QByteArray hacer_rar4(const std::vector<tipo_miembro_rar5>& miembros, bool solido) {
    QByteArray r("Rar!\x1a\x07\x00", 7);
    // Main header of type 0x73, with flag 0x0008 when solid. Its size is 13: 2 CRC + 1 type + 2
    // flags + 2 size + 6 reserved.
    r += bloque4(QByteArray(1, char(0x73)) + le16(solido ? 0x0008 : 0) + le16(13) + le16(0) +
                 le32(0));
    bool primero = true;
    for (const tipo_miembro_rar5& m : miembros) {
        // A link's target is its data.
        const bool enlace = !m.enlace.isEmpty();
        const QByteArray& datos = enlace ? m.enlace : m.datos;
        const uint32_t crc = uint32_t(
            crc32(0, reinterpret_cast<const Bytef*>(datos.constData()), uInt(datos.size())));
        QByteArray cuerpo(1, char(0x74));
        // Data follow the header; members of a solid archive but the first
        // say so.
        cuerpo += le16(uint16_t(0x8000 | (solido && !primero ? 0x0010 : 0)));
        // The 7 common bytes plus 25 bytes of fixed fields below; a 5-byte name gives 37.
        cuerpo += le16(uint16_t(32 + m.nombre.size()));
        cuerpo += le32(uint32_t(datos.size())); // packed
        cuerpo += le32(uint32_t(datos.size())); // unpacked
        cuerpo += char(3);                      // Unix
        cuerpo += le32(crc);
        cuerpo += le32(0x2b210000); // DOS time
        cuerpo += char(20);         // unpack version
        cuerpo += char(0x30);       // stored
        cuerpo += le16(uint16_t(m.nombre.size()));
        cuerpo += le32(enlace ? 0120777 : 0100644);
        cuerpo += m.nombre;
        r += bloque4(cuerpo) + datos;
        primero = false;
    }
    r += bloque4(QByteArray(1, char(0x7b)) + le16(0x4000) + le16(7));
    return r;
}

namespace {

// One part of a member for a volume. It has the same file header as in hacer_rar4, but the packed
// size is the part's, and the split flags come from flags.
QByteArray parte4(const tipo_miembro_rar5& m, const QByteArray& datos, unsigned flags,
                  uint32_t crc) {
    QByteArray cuerpo(1, char(0x74));
    cuerpo += le16(uint16_t(0x8000 | flags));
    cuerpo += le16(uint16_t(32 + m.nombre.size()));
    cuerpo += le32(uint32_t(datos.size()));   // packed: this part
    cuerpo += le32(uint32_t(m.datos.size())); // unpacked: the whole member
    cuerpo += char(3);
    cuerpo += le32(crc);
    cuerpo += le32(0x2b210000);
    cuerpo += char(29);
    cuerpo += char(0x30);
    cuerpo += le16(uint16_t(m.nombre.size()));
    cuerpo += le32(0100644);
    cuerpo += m.nombre;
    return bloque4(cuerpo) + datos;
}

} // namespace

std::vector<QByteArray> hacer_rar4_volumenes(const std::vector<tipo_miembro_rar5>& miembros,
                                             bool solido) {
    const size_t n = miembros.size();
    // n members give n+1 volumes. With none, a single volume holds only the main and end headers.
    std::vector<QByteArray> vols(n + 1);
    for (size_t k = 0; k <= n; ++k) {
        // Volume, solid, new numbering, first volume.
        const unsigned flags = 0x0001 | (solido ? 0x0008 : 0) | 0x0010 | (k == 0 ? 0x0100 : 0);
        vols[k] = QByteArray("Rar!\x1a\x07\x00", 7);
        vols[k] += bloque4(QByteArray(1, char(0x73)) + le16(uint16_t(flags)) + le16(13) + le16(0) +
                           le32(0));
    }
    for (size_t i = 0; i < n; ++i) {
        const tipo_miembro_rar5& m = miembros[i];
        // An odd size leaves the extra byte in the second half, so 5 bytes split 2 and 3. An empty
        // member gives two empty parts.
        const QByteArray primera = m.datos.left(m.datos.size() / 2);
        const QByteArray segunda = m.datos.mid(primera.size());
        const unsigned s = solido && i > 0 ? 0x0010 : 0;
        // A part that goes on in the next volume carries its own CRC; the
        // last part carries the whole member's.
        const uint32_t crc_primera = uint32_t(
            crc32(0, reinterpret_cast<const Bytef*>(primera.constData()), uInt(primera.size())));
        const uint32_t crc_todo = uint32_t(
            crc32(0, reinterpret_cast<const Bytef*>(m.datos.constData()), uInt(m.datos.size())));
        // 0x0002 marks a part continued in the next volume, and 0x0001 a part continued from the
        // previous one.
        vols[i] += parte4(m, primera, s | 0x0002, crc_primera);
        vols[i + 1] += parte4(m, segunda, s | 0x0001, crc_todo);
    }
    for (size_t k = 0; k <= n; ++k)
        vols[k] += bloque4(QByteArray(1, char(0x7b)) + le16(k < n ? 0x4001 : 0x4000) + le16(7));
    return vols;
}
