/*
 * Writes a RAR archive, version 5 or the 1.5 - 4.x layout, of every file under a folder, each
 * member stored as is with its CRC-32. The archive holds the signature and a main header, then one
 * file header followed by the raw data for each file, then an end block. The small helpers build
 * little-endian fields and variable-length integers, and wrap each header with the checksum its
 * version expects.
 */
#include "rar_hecho.h"

#include <QDirIterator>
#include <QFile>
#include <zlib.h>

namespace {

QByteArray le16(uint16_t v) {
    QByteArray r;
    r += char(v & 0xff);
    r += char(v >> 8);
    return r;
}

QByteArray le32(uint32_t v) {
    QByteArray r;
    for (int i = 0; i < 4; ++i)
        r += char((v >> (8 * i)) & 0xff);
    return r;
}

// Seven bits per byte, lowest first, with the top bit set on every byte but the last: 300 gives
// 0xAC 0x02. The do-while writes one zero byte for 0.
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

uint32_t crc_de(const QByteArray& d) {
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(d.constData()), uInt(d.size())));
}

// RAR 1.5 - 4.x block: CRC16 (low half of the CRC-32) of what follows it.
QByteArray bloque4(const QByteArray& cuerpo) {
    return le16(uint16_t(crc_de(cuerpo) & 0xffff)) + cuerpo;
}

// RAR 5 header: CRC-32 of its size field and body.
QByteArray bloque5(const QByteArray& cuerpo) {
    const QByteArray con_tamano = vint(uint64_t(cuerpo.size())) + cuerpo;
    return le32(crc_de(con_tamano)) + con_tamano;
}

QByteArray cabecera4(const QByteArray& nombre, const QByteArray& datos, bool solido) {
    // The header size below, 32 plus the name, counts the 2 CRC bytes and the 30 bytes of fixed
    // fields written here before the name.
    QByteArray c(1, char(0x74));
    c += le16(uint16_t(0x8000 | (solido ? 0x0010 : 0)));
    c += le16(uint16_t(32 + nombre.size()));
    // Packed and unpacked sizes are the same because members are stored.
    c += le32(uint32_t(datos.size()));
    c += le32(uint32_t(datos.size()));
    c += char(2); // Windows: "\" separators, DOS attributes
    c += le32(crc_de(datos));
    c += le32(0x5a210000); // DOS time
    c += char(29);
    c += char(0x30); // stored
    c += le16(uint16_t(nombre.size()));
    c += le32(0x20);
    c += nombre;
    return bloque4(c);
}

QByteArray cabecera5(const QByteArray& nombre, const QByteArray& datos) {
    QByteArray c = vint(2);
    c += vint(0x02); // data follow
    c += vint(uint64_t(datos.size()));
    c += vint(0x04); // CRC-32 present
    c += vint(uint64_t(datos.size()));
    c += vint(0100644);
    c += le32(crc_de(datos));
    c += vint(0); // stored
    c += vint(1); // Unix
    c += vint(uint64_t(nombre.size())) + nombre;
    return bloque5(c);
}

} // namespace

// Stops with false at the first member that cannot be opened, leaving a partly written archive.
bool escribir_rar(const QString& carpeta, const QString& archivo, tipo_rar_banco tipo) {
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const bool rar5 = tipo == tipo_rar_banco::rar5;
    const bool solido = tipo == tipo_rar_banco::rar4_solido;
    if (rar5) {
        f.write(QByteArray("Rar!\x1a\x07\x01\x00", 8));
        f.write(bloque5(vint(1) + vint(0) + vint(0)));
    } else {
        f.write(QByteArray("Rar!\x1a\x07\x00", 7));
        // Header size 13: the 11 bytes given here plus the 2 of the CRC.
        f.write(bloque4(QByteArray(1, char(0x73)) + le16(solido ? 0x0008 : 0) + le16(13) + le16(0) +
                        le32(0)));
    }
    QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
    bool primero = true;
    while (it.hasNext()) {
        const QString ruta = it.next();
        QFile g(ruta);
        if (!g.open(QIODevice::ReadOnly))
            return false;
        const QByteArray datos = g.readAll();
        // Assumes each path is `carpeta` plus a slash: "/a/b/x/y" under "/a/b" gives "x/y".
        QString relativo = ruta.mid(carpeta.size() + 1);
        if (!rar5)
            relativo.replace('/', '\\');
        const QByteArray nombre = relativo.toUtf8();
        // The first member is never marked solid, since it has no member before it.
        f.write(rar5 ? cabecera5(nombre, datos) : cabecera4(nombre, datos, solido && !primero));
        f.write(datos);
        primero = false;
    }
    if (rar5)
        f.write(bloque5(vint(5) + vint(0) + vint(0)));
    else
        f.write(bloque4(QByteArray(1, char(0x7b)) + le16(0x4000) + le16(7)));
    // Write failures stay recorded on the file, so one check after the last write covers them all.
    return f.error() == QFileDevice::NoError;
}
