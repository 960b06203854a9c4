#include "ico.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A picture with every kind of pixel an icon has: opaque, see-through and
// partly transparent, different in each corner so a flipped row shows.
QImage muestra(int lado) {
    QImage img(lado, lado, QImage::Format_ARGB32);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            const int alfa = x < lado / 4 ? 0 : (y < lado / 2 ? 255 : 128);
            img.setPixel(x, y, qRgba(x * 255 / lado, y * 255 / lado, 90, alfa));
        }
    return img;
}

} // namespace

TEST(Ico, EverySizeReadsBackAsWritten) {
    const QList<int> lados = {16, 24, 32, 48, 64, 256};
    QList<QImage> imagenes;
    for (int l : lados)
        imagenes.push_back(muestra(l));
    QByteArray datos = fichero_ico(imagenes);
    ASSERT_FALSE(datos.isEmpty());
    QBuffer b(&datos);
    b.open(QIODevice::ReadOnly);
    QImageReader lector(&b, "ico");
    ASSERT_EQ(lector.imageCount(), lados.size());
    for (qsizetype i = 0; i < lados.size(); ++i) {
        ASSERT_TRUE(lector.jumpToImage(int(i)));
        const QImage leida = lector.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(leida.size(), QSize(lados[i], lados[i])) << lector.errorString().toStdString();
        // Colour is only defined where a pixel shows; the reader goes through
        // premultiplied colour, which may round a see-through pixel by one.
        int distintos = 0;
        for (int y = 0; y < lados[i]; ++y)
            for (int x = 0; x < lados[i]; ++x) {
                const QRgb a = imagenes[i].pixel(x, y), c = leida.pixel(x, y);
                const int holgura = qAlpha(a) == 255 ? 0 : 1;
                const auto lejos = [holgura](int u, int v) { return std::abs(u - v) > holgura; };
                if (qAlpha(a) != qAlpha(c) ||
                    (qAlpha(a) != 0 && (lejos(qRed(a), qRed(c)) || lejos(qGreen(a), qGreen(c)) ||
                                        lejos(qBlue(a), qBlue(c)))))
                    ++distintos;
            }
        EXPECT_EQ(distintos, 0) << "size " << lados[i];
    }
}

TEST(Ico, PicturesTheFormatCannotHoldGiveNothing) {
    struct caso {
        QSize tamano;
    } casos[] = {{QSize(32, 16)}, {QSize(512, 512)}, {QSize(0, 0)}};
    for (const caso& c : casos) {
        QImage img(c.tamano, QImage::Format_ARGB32);
        img.fill(Qt::red);
        EXPECT_TRUE(fichero_ico({muestra(16), img}).isEmpty()) << c.tamano.width();
    }
}
