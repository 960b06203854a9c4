/*
 * Scales windows laid out in 96 dpi design coordinates to a chosen dpi. colocar and fuente_propia
 * store each control's design rectangle and font size as dynamic properties. escalar_ventana reads
 * those properties back and recomputes every geometry and font from them through escalado, so each
 * scaling starts from the design. It also gives the window and its widgets a fresh proxy style
 * that enlarges the style's fixed metrics.
 */
#include "ui/escala.h"

#include "ui/estilo.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>
#include <array>

namespace {

// Property names written by colocar and fuente_propia and read back by escalar_ventana; both sides
// must use the same names, or placed controls stop scaling.
constexpr const char* prop_rect = "tarnyx_diseno";
constexpr const char* prop_fuente = "tarnyx_fuente";
constexpr const char* prop_negrita = "tarnyx_negrita";

constexpr std::array<int, 5> escalas = {96, 120, 144, 192, 288};

// The size is clamped to at least 1, so a design size that scales to 0 still gives a usable pixel
// size.
void poner_fuente(QWidget* w, int pixeles, bool negrita, int escala) {
    QFont f = w->font();
    f.setPixelSize(std::max(1, escalado(pixeles, escala)));
    f.setBold(negrita);
    w->setFont(f);
}

// The style's own fixed sizes (check marks, radio dots, scroll bars, slider
// handles) grow with the window too, or they would stay at 100 % among
// scaled text.
class TEstiloEscalado : public QProxyStyle {
public:
    TEstiloEscalado(int escala, QObject* dueno) : QProxyStyle(nuevo_estilo()), escala_(escala) {
        setParent(dueno);
    }
    // Only the listed metrics are scaled from the base style's value; for example, a 13 pixel
    // indicator at 144 dpi becomes (1872 + 48) / 96 = 20.
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int v = QProxyStyle::pixelMetric(m, o, w);
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_SliderThickness:
        case PM_SliderLength:
        case PM_SliderControlThickness:
        case PM_SliderTickmarkOffset:
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
        case PM_ListViewIconSize:
        case PM_TabBarIconSize:
            return escalado(v, escala_);
        default:
            return v;
        }
    }

private:
    int escala_;
};

void poner_estilo(QWidget* ventana, int escala) {
    // A fresh style object each time: widgets given the style they already
    // have would not measure themselves again.
    auto* viejo = ventana->findChild<TEstiloEscalado*>(QString(), Qt::FindDirectChildrenOnly);
    QStyle* estilo = escala == 96 ? nullptr : new TEstiloEscalado(escala, ventana);
    ventana->setStyle(estilo);
    // This covers every widget that is not a window, including those inside owned dialogs, plus
    // the windows whose parent is ventana itself.
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (!w->isWindow() || w->parentWidget() == ventana)
            w->setStyle(estilo);
    // The old style is deleted only after every widget has been moved to the new one.
    delete viejo;
}

} // namespace

int escalado(int v, int escala) {
    // Rounded like MulDiv, so 96 dpi gives the design back exactly.
    const long long p = static_cast<long long>(v) * escala;
    // Rounding is half away from zero: 10 at 120 gives (1200 + 48) / 96 = 13, and -10 gives -13.
    // The product is taken in long long, so it cannot overflow int.
    return static_cast<int>(p >= 0 ? (p + 48) / 96 : (p - 48) / 96);
}

void colocar(QWidget* control, int x, int y, int ancho, int alto) {
    const QRect r(x, y, ancho, alto);
    control->setProperty(prop_rect, r);
    control->setGeometry(r);
}

void fuente_propia(QWidget* control, int pixeles, bool negrita) {
    control->setProperty(prop_fuente, pixeles);
    control->setProperty(prop_negrita, negrita);
    poner_fuente(control, pixeles, negrita, 96);
}

QRect rect_diseno(const QWidget* control) {
    const QVariant v = control->property(prop_rect);
    return v.isValid() ? v.toRect() : QRect();
}

void familia_de_diseno(QWidget* ventana) {
    QFont f = ventana->font();
    // Narrow look-alikes first: the layout is measured for the design font.
    f.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans Condensed"),
                   QStringLiteral("Noto Sans"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans")});
    ventana->setFont(f);
}

// Window font, style and fixed size come first. Then each non-window descendant is moved if it has
// a design rectangle and refonted if it has its own font; the others keep their geometry and
// inherit the window font.
void escalar_ventana(QWidget* ventana, QSize cliente, int fuente, int escala) {
    poner_fuente(ventana, fuente, false, escala);
    poner_estilo(ventana, escala);
    ventana->setFixedSize(escalado(cliente.width(), escala), escalado(cliente.height(), escala));
    const auto hijos = ventana->findChildren<QWidget*>();
    for (QWidget* w : hijos) {
        if (w->isWindow())
            continue;
        const QVariant r = w->property(prop_rect);
        if (r.isValid()) {
            const QRect d = r.toRect();
            // Scaled edges rather than sizes, so neighbours that touch at 96
            // dpi still touch at any scale.
            const int x0 = escalado(d.x(), escala), y0 = escalado(d.y(), escala);
            const int x1 = escalado(d.x() + d.width(), escala);
            const int y1 = escalado(d.y() + d.height(), escala);
            // Example at 120: x 10 with width 10 gives x0 = 13 and x1 = escalado(20) = 25, so
            // width 12, and a neighbour at x 20 also starts at 25.
            w->setGeometry(x0, y0, x1 - x0, y1 - y0);
        }
        const QVariant f = w->property(prop_fuente);
        if (f.isValid())
            poner_fuente(w, f.toInt(), w->property(prop_negrita).toBool(), escala);
    }
}

void centrar_en_pantalla(QWidget* ventana, int minimo) {
    QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect p = pantalla->geometry();
    const QSize marco = ventana->frameGeometry().size();
    // A window larger than the screen gives a negative offset (a 1920 screen with a 2000 frame
    // gives -40), so that coordinate is kept whenever minimo is 0 or more.
    const int left = (p.width() - marco.width()) / 2;
    const int top = (p.height() - marco.height()) / 2;
    QPoint pos = ventana->pos();
    if (left >= minimo)
        pos.setX(p.x() + left);
    if (top >= minimo)
        pos.setY(p.y() + top);
    ventana->move(pos);
}

int posicion_de_escala(int escala) {
    for (size_t i = 0; i < escalas.size(); ++i)
        if (escalas[i] == escala)
            return static_cast<int>(i);
    return -1;
}

int escala_de_posicion(int posicion) {
    if (posicion < 0 || posicion >= static_cast<int>(escalas.size()))
        return 96;
    return escalas[static_cast<size_t>(posicion)];
}
