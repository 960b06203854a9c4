/*
 * Draws the program's pictures with QPainter paths and gradients rather than image files. dibujar
 * is the single entry point: it sets antialiasing, gives the six action pictures a rounded button
 * face and a smaller centred square, maps that square onto a 100 x 100 design box with caja, calls
 * the glyph function, and restores the painter afterwards. pixmap_de renders one picture onto a
 * transparent pixmap, and TMotorIcono serves the program's icon from such pixmaps, cached per
 * size. TImagen is a clickable widget that shows one picture and signals a click after a completed
 * left press.
 */
#include "ui/imagenes.h"

#include <QApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

namespace {

// Every glyph is drawn in a 100 x 100 box and mapped onto the target square.
void caja(QPainter& p, const QRectF& r) {
    // The shorter side decides, so the glyph stays square and centred: a 200 x 100 rectangle gives
    // lado 100, an x offset of 50 and a scale of 1.
    const double lado = std::min(r.width(), r.height());
    p.translate(r.center().x() - lado / 2, r.center().y() - lado / 2);
    p.scale(lado / 100.0, lado / 100.0);
}

QPen trazo(QColor c, double ancho) {
    QPen pen(c, ancho);
    // Round joins and caps keep the thick outlines from spiking at sharp corners.
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The face of an action picture: a soft rounded button; the download one is
// tinted so it stands out when it appears.
void boton(QPainter& p, const QRectF& r, QColor arriba, QColor abajo, QColor borde) {
    // The inset is 4 % of the height but at least 1, which keeps the border stroke inside r. At
    // height 40 it is 1.6, with a 1.2 wide border and corners of 0.2 × 36.8 = 7.4.
    const double m = std::max(1.0, r.height() * 0.04);
    const QRectF b = r.adjusted(m, m, -m, -m);
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, arriba);
    g.setColorAt(1, abajo);
    p.setPen(trazo(borde, std::max(1.0, r.height() * 0.03)));
    p.setBrush(g);
    p.drawRoundedRect(b, b.height() * 0.2, b.height() * 0.2);
}

// Outline colour shared by most glyphs.
const QColor tinta(0x2b, 0x3a, 0x55);

void libro(QPainter& p) {
    p.setPen(trazo(tinta, 5));
    QPainterPath izq, der;
    izq.moveTo(50, 28);
    izq.cubicTo(38, 20, 22, 20, 10, 24);
    izq.lineTo(10, 78);
    izq.cubicTo(22, 74, 38, 74, 50, 82);
    izq.closeSubpath();
    der.moveTo(50, 28);
    der.cubicTo(62, 20, 78, 20, 90, 24);
    der.lineTo(90, 78);
    der.cubicTo(78, 74, 62, 74, 50, 82);
    der.closeSubpath();
    p.setBrush(QColor(0xfd, 0xf6, 0xe3));
    p.drawPath(izq);
    p.drawPath(der);
    p.setPen(trazo(QColor(0x8a, 0x94, 0xa6), 3.5));
    // Three text lines per page, each sloping 2 units down toward the spine at x 50, mirrored
    // between the two pages.
    for (int i = 0; i < 3; ++i) {
        const double y = 38 + i * 11;
        p.drawLine(QPointF(19, y), QPointF(42, y + 2));
        p.drawLine(QPointF(58, y + 2), QPointF(81, y));
    }
}

void poste(QPainter& p) {
    p.setPen(trazo(tinta, 5));
    p.setBrush(QColor(0x8d, 0x6e, 0x4f));
    // The post is drawn before the two signs, so the signs cover it where they cross.
    p.drawRect(QRectF(46, 18, 8, 70));
    QPainterPath a, b;
    a.moveTo(20, 24);
    a.lineTo(72, 24);
    a.lineTo(86, 34);
    a.lineTo(72, 44);
    a.lineTo(20, 44);
    a.closeSubpath();
    b.moveTo(80, 52);
    b.lineTo(28, 52);
    b.lineTo(14, 62);
    b.lineTo(28, 72);
    b.lineTo(80, 72);
    b.closeSubpath();
    p.setBrush(QColor(0x3f, 0x9c, 0x5a));
    p.drawPath(a);
    p.setBrush(QColor(0xe0, 0x8e, 0x2b));
    p.drawPath(b);
}

void mapa(QPainter& p) {
    p.setPen(trazo(tinta, 5));
    const QPointF pts[] = {{10, 24}, {36, 16}, {64, 24}, {90, 16},
                           {90, 78}, {64, 86}, {36, 78}, {10, 86}};
    QPolygonF contorno;
    for (const auto& q : pts)
        contorno << q;
    p.setBrush(QColor(0xe4, 0xf1, 0xd9));
    p.drawPolygon(contorno);
    p.setPen(trazo(QColor(0x8a, 0x94, 0xa6), 3.5));
    p.drawLine(QPointF(36, 16), QPointF(36, 78));
    p.drawLine(QPointF(64, 24), QPointF(64, 86));
    // A dotted route to a marked spot.
    QPen ruta = trazo(QColor(0xc0, 0x39, 0x2b), 4);
    // Dash lengths are in pen widths: a 0.1 dash with round caps becomes a dot, followed by a gap
    // of 2.2 widths.
    ruta.setDashPattern({0.1, 2.2});
    p.setPen(ruta);
    QPainterPath r;
    r.moveTo(18, 70);
    r.cubicTo(30, 44, 50, 76, 66, 48);
    p.setBrush(Qt::NoBrush);
    p.drawPath(r);
    p.setPen(trazo(QColor(0xc0, 0x39, 0x2b), 5));
    // Two crossed lines mark the spot near the route's end.
    p.drawLine(QPointF(68, 34), QPointF(80, 46));
    p.drawLine(QPointF(80, 34), QPointF(68, 46));
}

void mando(QPainter& p) {
    p.setPen(trazo(tinta, 5));
    p.setBrush(QColor(0xd9, 0xde, 0xe8));
    QPainterPath c;
    c.addRoundedRect(QRectF(8, 30, 84, 44), 22, 22);
    p.drawPath(c);
    p.setPen(Qt::NoPen);
    p.setBrush(tinta);
    p.drawRect(QRectF(21, 48, 18, 7));
    p.drawRect(QRectF(26.5, 42.5, 7, 18));
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    p.drawEllipse(QPointF(68, 46), 5.5, 5.5);
    p.setBrush(QColor(0x2e, 0x86, 0xc1));
    p.drawEllipse(QPointF(78, 56), 5.5, 5.5);
}

void llave(QPainter& p) {
    // A spanner across a box: the game's own setup program.
    p.setPen(trazo(tinta, 5));
    p.setBrush(QColor(0xf3, 0xe2, 0xb8));
    p.drawRect(QRectF(14, 44, 56, 40));
    p.drawLine(QPointF(14, 56), QPointF(70, 56));
    // save and restore keep the rotation about (62, 40) to the spanner alone.
    p.save();
    p.translate(62, 40);
    p.rotate(-45);
    p.setBrush(QColor(0x9a, 0xa4, 0xb5));
    QPainterPath s;
    s.addRoundedRect(QRectF(-5, -4, 44, 10), 4, 4);
    s.addEllipse(QPointF(-8, 1), 12, 12);
    // simplified merges the bar and the round head into one outline, so their overlap is not
    // stroked inside.
    p.drawPath(s.simplified());
    p.setBrush(QColor(0xe9, 0xec, 0xf1));
    p.drawRect(QRectF(-22, -3, 12, 8));
    p.restore();
}

void flecha_abajo(QPainter& p) {
    p.setPen(trazo(QColor(0x1d, 0x5e, 0x2e), 5));
    p.setBrush(Qt::white);
    QPainterPath f;
    f.moveTo(40, 12);
    f.lineTo(60, 12);
    f.lineTo(60, 44);
    f.lineTo(76, 44);
    f.lineTo(50, 70);
    f.lineTo(24, 44);
    f.lineTo(40, 44);
    f.closeSubpath();
    p.drawPath(f);
    p.setBrush(Qt::NoBrush);
    QPainterPath bandeja;
    bandeja.moveTo(14, 66);
    bandeja.lineTo(14, 86);
    bandeja.lineTo(86, 86);
    bandeja.lineTo(86, 66);
    // The tray is stroked white and wider, after the arrow, so it shows over the green face of the
    // download button.
    p.setPen(trazo(Qt::white, 7));
    p.drawPath(bandeja);
}

void engranaje(QPainter& p, QColor relleno) {
    QPainterPath g;
    const int dientes = 8;
    // Sixteen steps of π/8 each alternate between tooth tips at radius 42 and roots at radius 32;
    // i = 0 spans -π/16 to π/16 on a tip, giving 8 teeth.
    for (int i = 0; i < dientes * 2; ++i) {
        const double a0 = (i - 0.5) * M_PI / dientes, a1 = (i + 0.5) * M_PI / dientes;
        const double rr = (i % 2 == 0) ? 42 : 32;
        const QPointF q0(50 + rr * std::cos(a0), 50 + rr * std::sin(a0));
        const QPointF q1(50 + rr * std::cos(a1), 50 + rr * std::sin(a1));
        if (i == 0)
            g.moveTo(q0);
        else
            g.lineTo(q0);
        g.lineTo(q1);
    }
    g.closeSubpath();
    QPainterPath agujero;
    agujero.addEllipse(QPointF(50, 50), 13, 13);
    p.setPen(trazo(tinta, 5));
    p.setBrush(relleno);
    // The hole is subtracted rather than painted over, so whatever lies behind shows through.
    p.drawPath(g.subtracted(agujero));
}

void info(QPainter& p) {
    QRadialGradient g(QPointF(40, 34), 60);
    g.setColorAt(0, QColor(0x6c, 0xb4, 0xee));
    g.setColorAt(1, QColor(0x1f, 0x5f, 0xa8));
    p.setPen(trazo(QColor(0x17, 0x3f, 0x70), 4));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 28), 7, 7);
    p.drawRoundedRect(QRectF(43, 41, 14, 38), 4, 4);
}

void disco(QPainter& p) {
    QRadialGradient g(QPointF(50, 50), 48);
    g.setColorAt(0.2, QColor(0xf4, 0xf6, 0xfa));
    g.setColorAt(0.6, QColor(0xb9, 0xd3, 0xf0));
    g.setColorAt(0.8, QColor(0xe8, 0xc8, 0xf0));
    g.setColorAt(1.0, QColor(0xa6, 0xb1, 0xc4));
    QPainterPath d;
    d.addEllipse(QPointF(50, 50), 46, 46);
    QPainterPath h;
    h.addEllipse(QPointF(50, 50), 11, 11);
    p.setPen(trazo(QColor(0x4a, 0x55, 0x6a), 6));
    p.setBrush(g);
    // The centre is cut out of the disc, so it stays transparent.
    p.drawPath(d.subtracted(h));
    p.setPen(trazo(QColor(0x8a, 0x94, 0xa6), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 22, 22);
}

void logo(QPainter& p) {
    // A joystick on a rounded tile: the program's own mark.
    QLinearGradient g(QPointF(0, 0), QPointF(0, 100));
    g.setColorAt(0, QColor(0x3b, 0x5b, 0x9a));
    g.setColorAt(1, QColor(0x1d, 0x2f, 0x57));
    // No outline is used: the shapes are drawn over one another in order, tile first.
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 20, 20);
    p.setBrush(QColor(0xe6, 0xe9, 0xf0));
    p.drawRoundedRect(QRectF(20, 66, 60, 18), 8, 8);
    p.setBrush(QColor(0xc7, 0xcd, 0xd9));
    p.drawRect(QRectF(46, 36, 8, 32));
    QRadialGradient bola(QPointF(46, 28), 16);
    bola.setColorAt(0, QColor(0xff, 0x8a, 0x7a));
    bola.setColorAt(1, QColor(0xc0, 0x39, 0x2b));
    p.setBrush(bola);
    p.drawEllipse(QPointF(50, 32), 13, 13);
    p.setBrush(QColor(0xf1, 0xc4, 0x0f));
    p.drawEllipse(QPointF(30, 70), 5, 5);
}

} // namespace

void dibujar(QPainter& p, const QRectF& r, dibujo d) {
    // save and restore keep caja's transform, pen and brush from reaching the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const bool accion = d == dibujo::manual || d == dibujo::guia || d == dibujo::mapa ||
                        d == dibujo::mandos || d == dibujo::instalar || d == dibujo::descargar;
    QRectF glifo = r;
    if (accion) {
        if (d == dibujo::descargar)
            boton(p, r, QColor(0x7c, 0xd3, 0x8e), QColor(0x2f, 0x9e, 0x4c),
                  QColor(0x1d, 0x5e, 0x2e));
        else
            boton(p, r, QColor(0xfb, 0xfc, 0xfe), QColor(0xdc, 0xe2, 0xec),
                  QColor(0x9a, 0xa4, 0xb5));
        // The glyph square is 84 % of the button's height and centred on it: a 120 x 40 button
        // gets a 33.6 square in its middle.
        const double lado = r.height() * 0.84;
        glifo = QRectF(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
    }
    caja(p, glifo);
    switch (d) {
    case dibujo::manual:
        libro(p);
        break;
    case dibujo::guia:
        poste(p);
        break;
    case dibujo::mapa:
        mapa(p);
        break;
    case dibujo::mandos:
        mando(p);
        break;
    case dibujo::instalar:
        llave(p);
        break;
    case dibujo::descargar:
        flecha_abajo(p);
        break;
    case dibujo::ajustes:
        engranaje(p, QColor(0xc7, 0xcd, 0xd9));
        break;
    case dibujo::acerca_de:
        info(p);
        break;
    case dibujo::cdrom:
        disco(p);
        break;
    case dibujo::programa:
        logo(p);
        break;
    }
    p.restore();
}

QPixmap pixmap_de(dibujo d, QSize tamano) {
    QPixmap px(tamano);
    // The pixmap is filled first because a new QPixmap's contents are undefined and the pictures
    // leave their corners unpainted.
    px.fill(Qt::transparent);
    QPainter p(&px);
    dibujar(p, QRectF(QPointF(0, 0), QSizeF(tamano)), d);
    return px;
}

namespace {

// The program's picture drawn at the size a desktop asks for, when it asks:
// nothing is drawn at start for an icon that may never be shown, nor at sizes
// no one shows. Each size is drawn once.
class TMotorIcono : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& r, QIcon::Mode, QIcon::State) override {
        // This path draws directly each time, with no cache.
        dibujar(*p, QRectF(r), dibujo::programa);
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        // One cache entry per size; if QPixmapCache has evicted it, the picture is drawn again.
        const QString clave =
            QStringLiteral("tarnyx-icono-%1x%2").arg(tamano.width()).arg(tamano.height());
        QPixmap px;
        if (!QPixmapCache::find(clave, &px)) {
            px = pixmap_de(dibujo::programa, tamano);
            QPixmapCache::insert(clave, px);
        }
        Q_UNUSED(estado);
        // Normal and Active share the plain picture; any other mode is derived from it by the
        // application style, and the state never changes the picture.
        if (modo == QIcon::Normal || modo == QIcon::Active)
            return px;
        // The disabled look, as the toolkit gives it to icons made of pictures.
        QStyleOption opcion;
        opcion.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(modo, px, &opcion);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        // These sizes are offered to whoever picks one; pixmap itself draws any size it is asked
        // for.
        QList<QSize> tamanos;
        for (int s : {16, 24, 32, 48, 64, 128, 256})
            tamanos.append(QSize(s, s));
        return tamanos;
    }
    // A clone needs no state of its own, since the drawn pixmaps live in the global cache.
    QIconEngine* clone() const override { return new TMotorIcono; }
};

} // namespace

QIcon icono_programa() {
    // The icon is made once and returned by value to each caller.
    static const QIcon icono(new TMotorIcono);
    return icono;
}

TImagen::TImagen(dibujo d, QWidget* padre) : QWidget(padre), d_(d) {
    setCursor(Qt::PointingHandCursor);
}

void TImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRectF r = rect();
    // While pressed, the picture drops by 2 % of the height, at least 1 pixel: 1 pixel at 50 high,
    // 2 at 100.
    if (pulsado_)
        r.translate(0, std::max(1.0, height() * 0.02));
    dibujar(p, r, d_);
}

void TImagen::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pulsado_ = true;
        update();
    }
}

void TImagen::mouseReleaseEvent(QMouseEvent* e) {
    // A release of another button, or one without a press seen here, is ignored.
    if (e->button() != Qt::LeftButton || !pulsado_)
        return;
    pulsado_ = false;
    update();
    // Releasing outside the widget ends the press without a click.
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}
