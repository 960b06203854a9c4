/*
 * Draws the made-up screenshots the details panel tests show. captura_lisa fills a 320 x 200 RGB
 * image with one colour. captura_escena paints a simple landscape on a 160 x 100 canvas, doubles
 * it with nearest-pixel scaling, then writes the title on the doubled image so the text keeps full
 * resolution.
 */
#include "muestras_detalles.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

QImage captura_lisa(QColor color) {
    QImage r(320, 200, QImage::Format_RGB888);
    r.fill(color);
    return r;
}

QImage captura_escena(QColor tono, const QString& titulo) {
    // Drawn at half size and doubled without smoothing, for the big pixels of
    // a 320 x 200 game.
    QImage p(160, 100, QImage::Format_RGB888);
    QPainter g(&p);
    // Sky bands one pixel high, each lighter than the last: lighter(100 + y * 2) leaves the colour
    // as it is at y = 0 and reaches lighter(222) at y = 61, just above the grass at row 62.
    for (int y = 0; y < 62; ++y)
        g.fillRect(0, y, 160, 1, tono.lighter(100 + y * 2));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 236, 140));
    g.drawEllipse(118, 10, 18, 18);
    g.setBrush(QColor(92, 84, 120));
    g.drawPolygon(QPolygon(
        {{0, 62}, {30, 30}, {52, 50}, {80, 22}, {118, 58}, {140, 40}, {160, 56}, {160, 62}}));
    g.setBrush(QColor(60, 140, 70));
    g.drawRect(0, 62, 160, 38);
    g.setBrush(QColor(40, 110, 55));
    for (int x = 4; x < 160; x += 22)
        g.drawEllipse(x, 58, 14, 10);
    // A small castle and a hero on the path.
    g.setBrush(QColor(150, 150, 160));
    g.drawRect(96, 40, 26, 24);
    for (int x = 96; x < 122; x += 6)
        g.drawRect(x, 36, 4, 4);
    g.setBrush(QColor(70, 50, 40));
    g.drawRect(106, 54, 6, 10);
    g.setBrush(QColor(200, 180, 120));
    g.drawPolygon(QPolygon({{60, 100}, {100, 64}, {112, 64}, {90, 100}}));
    g.setBrush(QColor(200, 40, 40));
    g.drawRect(70, 76, 5, 7);
    g.setBrush(QColor(240, 200, 160));
    g.drawRect(71, 72, 3, 4);
    g.setBrush(QColor(20, 20, 40));
    // The dark strip covers canvas rows 88 to 99, which after doubling are rows 176 to 199: the
    // exact band where the title is drawn below.
    g.drawRect(0, 88, 160, 12);
    // The painter is ended before scaling so the canvas is complete when it is copied.
    g.end();

    QImage r = p.scaled(320, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter t(&r);
    QFont f = t.font();
    f.setPixelSize(14);
    f.setBold(true);
    t.setFont(f);
    t.setPen(QColor(255, 230, 120));
    t.drawText(QRect(0, 176, 320, 24), Qt::AlignCenter, titulo);
    return r;
}
