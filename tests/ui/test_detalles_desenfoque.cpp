// The blurred preview: reduced sizes, area averaging, the box passes, and the
// preview shown for pictures that cannot be decoded.
#include "base_temporal.h"
#include "ui/desenfoque.h"
#include "ui/vista_previa.h"
#include "ventanas.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Builds a one-row RGB image of the given grays, left to right.
QImage fila(std::initializer_list<int> grises) {
    QImage r(int(grises.size()), 1, QImage::Format_RGB888);
    int x = 0;
    for (int g : grises)
        r.setPixelColor(x++, 0, QColor(g, g, g));
    return r;
}

// The same as a single column, top to bottom.
QImage columna(std::initializer_list<int> grises) {
    QImage r(1, int(grises.size()), QImage::Format_RGB888);
    int y = 0;
    for (int g : grises)
        r.setPixelColor(0, y++, QColor(g, g, g));
    return r;
}

// Reads only the red channel, enough because every picture these checks read is gray.
std::vector<int> grises_de_fila(const QImage& img, int y = 0) {
    std::vector<int> r;
    for (int x = 0; x < img.width(); ++x)
        r.push_back(qRed(img.pixel(x, y)));
    return r;
}

// True when every pixel equals c; an empty image passes.
bool todo_de_color(const QImage& img, QColor c) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != c)
                return false;
    return true;
}

} // namespace

TEST(DetallesDesenfoque, ReducedSizeFollowsTheWidth) {
    struct caso {
        QSize original, reducido;
    };
    // A width above 600 divides by four, above 400 by three, otherwise by two, the height by the
    // same factor, rounding down: 601 by 300 gives 150 by 75 and 401 by 300 gives 133 by 100. The
    // widest case becomes 4100 by 2050 first, then 1025 by 512.
    const caso casos[] = {
        {{640, 480}, {160, 120}},
        {{601, 300}, {150, 75}},
        {{600, 300}, {200, 100}},
        {{401, 300}, {133, 100}},
        {{400, 300}, {200, 150}},
        {{320, 200}, {160, 100}},
        {{3, 1}, {1, 1}},            // never below one pixel
        {{8000, 4000}, {1025, 512}}, // too wide: brought down to 4100 first
    };
    for (const caso& c : casos)
        EXPECT_EQ(tamano_reducido(c.original), c.reducido) << c.original.width();
}

// Worked: the first target covers source 0 to 1.5, (0 + 90 × 0.5) / 1.5 = 30; the second covers
// 1.5 to 3, (90 × 0.5 + 180) / 1.5 = 150.
TEST(DetallesDesenfoque, ResamplingAveragesTheCoveredArea) {
    // Three to two: each target pixel covers one and a half source pixels.
    EXPECT_EQ(grises_de_fila(remuestrear_area(fila({0, 90, 180}), {2, 1})),
              (std::vector<int>{30, 150}));
    EXPECT_EQ(grises_de_fila(remuestrear_area(fila({0, 100, 200, 40}), {2, 1})),
              (std::vector<int>{50, 120}));
    // Growing: a target pixel inside one source pixel takes its value, one
    // across the border the mean by overlap.
    EXPECT_EQ(grises_de_fila(remuestrear_area(fila({0, 200}), {4, 1})),
              (std::vector<int>{0, 0, 200, 200}));
    // The middle target spans source 0.67 to 1.33, equal parts of each pixel: (0 + 201) / 2 =
    // 100.5, stored as 101.
    EXPECT_EQ(grises_de_fila(remuestrear_area(fila({0, 201}), {3, 1})),
              (std::vector<int>{0, 101, 201}));
    // Both axes at once, in every channel.
    QImage cuadro(2, 2, QImage::Format_RGB888);
    cuadro.setPixelColor(0, 0, QColor(255, 0, 0));
    cuadro.setPixelColor(1, 0, QColor(0, 255, 0));
    cuadro.setPixelColor(0, 1, QColor(0, 0, 255));
    cuadro.setPixelColor(1, 1, QColor(1, 1, 1));
    // Each channel averages to (255 + 0 + 0 + 1) / 4 = 64.
    EXPECT_EQ(remuestrear_area(cuadro, {1, 1}).pixelColor(0, 0), QColor(64, 64, 64));
}

TEST(DetallesDesenfoque, BoxPassClipsAtTheEdgesAndTruncates) {
    const QImage f = fila({9, 0, 0, 0, 0, 0, 0, 7});
    // The box spans two pixels each side, clipped at the edges, divided by the pixels it covers
    // and truncated: pixel 0 gives 9 / 3 = 3, pixel 2 gives 9 / 5 = 1, pixel 7 gives 7 / 3 = 2.
    EXPECT_EQ(grises_de_fila(pasada_caja(f, Qt::Horizontal)),
              (std::vector<int>{3, 2, 1, 0, 0, 1, 1, 2}));
    // Along columns a one-row picture has nothing to mix.
    EXPECT_EQ(grises_de_fila(pasada_caja(f, Qt::Vertical)), grises_de_fila(f));
    const QImage r = pasada_caja(columna({9, 0, 0, 0, 0, 0, 0, 7}), Qt::Vertical);
    std::vector<int> v;
    for (int y = 0; y < r.height(); ++y)
        v.push_back(qRed(r.pixel(0, y)));
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1, 0, 0, 1, 1, 2}));
}

TEST(DetallesDesenfoque, UniformStaysUniformAndAnEdgeSpreads) {
    // The widths take each reduction factor and the over-wide path; averaging a single colour must
    // give back exactly that colour at the original size.
    for (int ancho : {640, 401, 400, 8200}) {
        QImage liso(ancho, 40, QImage::Format_RGB888);
        liso.fill(QColor(37, 150, 201));
        const QImage b = desenfocar(liso);
        EXPECT_EQ(b.size(), liso.size());
        EXPECT_TRUE(todo_de_color(b, QColor(37, 150, 201))) << ancho;
    }

    QImage borde(640, 200, QImage::Format_RGB888);
    borde.fill(Qt::black);
    for (int y = 0; y < 200; ++y)
        for (int x = 320; x < 640; ++x)
            borde.setPixelColor(x, y, Qt::white);
    const QImage b = desenfocar(borde);
    ASSERT_EQ(b.size(), borde.size());
    // At a quarter of the size the box reaches two reduced pixels, eight
    // source pixels, each side of the edge: a ramp instead of a step.
    const std::vector<int> g = grises_de_fila(b, 100);
    // Outside 304 to 335 the sides stay pure black and white; in between the grays must rise from
    // left to right, with at least twelve in-between values.
    int grises_medios = 0;
    for (int x = 0; x < 640; ++x) {
        if (x < 304)
            EXPECT_EQ(g[size_t(x)], 0) << x;
        else if (x >= 336)
            EXPECT_EQ(g[size_t(x)], 255) << x;
        else if (g[size_t(x)] > 0 && g[size_t(x)] < 255)
            ++grises_medios;
    }
    EXPECT_GE(grises_medios, 12);
    for (int x = 305; x < 336; ++x)
        EXPECT_LE(g[size_t(x - 1)], g[size_t(x)]) << x;
    // The same along the other axis (factor 2 for a 200-pixel width).
    QImage alto(200, 640, QImage::Format_RGB888);
    alto.fill(Qt::black);
    for (int y = 320; y < 640; ++y)
        for (int x = 0; x < 200; ++x)
            alto.setPixelColor(x, y, Qt::white);
    const QImage a = desenfocar(alto);
    // A 200-pixel width halves, so the ramp along y is narrower: black at 300, white at 340,
    // partly mixed at 318 and 322.
    EXPECT_EQ(qRed(a.pixel(100, 300)), 0);
    EXPECT_GT(qRed(a.pixel(100, 318)), 0);
    EXPECT_LT(qRed(a.pixel(100, 322)), 255);
    EXPECT_EQ(qRed(a.pixel(100, 340)), 255);
}

TEST(DetallesDesenfoque, PreviewShowsPicturesPlainOrBlurredAndBlackWhenUndecodable) {
    aplicacion();
    base_temporal base;
    QLabel image;
    image.resize(320, 200);

    QImage captura(64, 40, QImage::Format_RGB888);
    captura.fill(Qt::black);
    for (int x = 32; x < 64; ++x)
        for (int y = 0; y < 40; ++y)
            captura.setPixelColor(x, y, Qt::white);
    // The picture is written through the host path and shown through the Windows form of the same
    // file.
    ASSERT_TRUE(captura.save(base.host + "buena.png"));
    base.escribir("rota.png", "\x89PNG\r\n\x1a\n not really a picture");

    mostrar_captura(&image, base.windows + "buena.png", false);
    EXPECT_EQ(image.pixmap().toImage().convertToFormat(QImage::Format_RGB888), captura);

    mostrar_captura(&image, base.windows + "buena.png", true);
    const QImage borrosa = image.pixmap().toImage();
    EXPECT_EQ(borrosa.size(), captura.size());
    // Blurred, the columns on each side of the black-white border mix.
    EXPECT_GT(qRed(borrosa.pixel(31, 20)), 0);
    EXPECT_LT(qRed(borrosa.pixel(32, 20)), 255);

    // A good picture is shown first each time, so the check proves an undecodable file clears it,
    // leaving a null pixmap and a black area at the label's 320 by 200, blurred or not.
    for (bool borrosa_tambien : {false, true}) {
        mostrar_captura(&image, base.windows + "buena.png", false);
        mostrar_captura(&image, base.windows + "rota.png", borrosa_tambien);
        EXPECT_TRUE(image.pixmap().isNull());
        const QImage negro = image.grab().toImage();
        EXPECT_EQ(negro.size(), QSize(320, 200));
        EXPECT_TRUE(todo_de_color(negro, Qt::black));
    }
}
