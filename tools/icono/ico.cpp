/*
 * Builds a Windows icon file in memory from square Qt images. Each image becomes a PNG at 256
 * pixels, or otherwise a 32-bit bottom-up bitmap with a transparency mask. fichero_ico then writes
 * a 6-byte header, one 16-byte directory entry per image with its body offset, and the bodies in
 * the same order. An image that is not square, falls outside 1 to 256 pixels, or fails to encode
 * makes the whole result empty.
 */
#include "ico.h"

#include <QBuffer>
#include <QDataStream>

namespace {

QByteArray mapa_de_bits(const QImage& imagen) {
    const QImage img = imagen.convertToFormat(QImage::Format_ARGB32);
    const int lado = img.width();
    QByteArray datos;
    QDataStream s(&datos, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // Mask rows hold one bit per pixel, padded to whole 4-byte words: 16 pixels need 4 bytes and
    // 48 need 8.
    const int fila_mascara = ((lado + 31) / 32) * 4;
    const quint32 tamano_pixeles = quint32(lado * lado * 4 + fila_mascara * lado);
    // The header counts the colour rows and the mask's rows as one picture
    // twice as tall.
    s << quint32(40) << qint32(lado) << qint32(lado * 2) << quint16(1) << quint16(32) << quint32(0)
      << tamano_pixeles << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    // Rows are written bottom first, with each pixel as blue, green, red and alpha.
    for (int y = lado - 1; y >= 0; --y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < lado; ++x)
            s << quint8(qBlue(fila[x])) << quint8(qGreen(fila[x])) << quint8(qRed(fila[x]))
              << quint8(qAlpha(fila[x]));
    }
    // The mask: a set bit is a transparent pixel, for readers that ignore
    // the alpha channel.
    for (int y = lado - 1; y >= 0; --y) {
        const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        QByteArray bits(fila_mascara, '\0');
        for (int x = 0; x < lado; ++x)
            if (qAlpha(fila[x]) == 0)
                bits[x / 8] = char(quint8(bits[x / 8]) | (0x80 >> (x % 8)));
        s.writeRawData(bits.constData(), int(bits.size()));
    }
    return datos;
}

QByteArray png(const QImage& imagen) {
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    if (!imagen.convertToFormat(QImage::Format_ARGB32).save(&b, "PNG"))
        return {};
    return datos;
}

} // namespace

QByteArray fichero_ico(const QList<QImage>& imagenes) {
    QList<QByteArray> cuerpos;
    for (const QImage& img : imagenes) {
        if (img.width() != img.height() || img.width() < 1 || img.width() > 256)
            return {};
        cuerpos.push_back(img.width() == 256 ? png(img) : mapa_de_bits(img));
        if (cuerpos.back().isEmpty())
            return {};
    }
    QByteArray datos;
    QDataStream s(&datos, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(imagenes.size());
    // The first body starts after the header and every entry; with three images that is 6 + 48 =
    // 54.
    quint32 posicion = quint32(6 + 16 * imagenes.size());
    for (qsizetype i = 0; i < imagenes.size(); ++i) {
        // 256 is written as 0: the field is one byte.
        const quint8 lado = quint8(imagenes[i].width() % 256);
        // Each entry holds width, height, no palette, a reserved byte, one plane, 32 bits per
        // pixel, the body size and its offset.
        s << lado << lado << quint8(0) << quint8(0) << quint16(1) << quint16(32)
          << quint32(cuerpos[i].size()) << posicion;
        posicion += quint32(cuerpos[i].size());
    }
    for (const QByteArray& c : cuerpos)
        s.writeRawData(c.constData(), int(c.size()));
    return datos;
}
