/*
 * Draws a check box whose caption is squeezed sideways to fit its width, down to 90% of its
 * natural width.
 */
#include "ui/casilla.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

void TCasilla::paintEvent(QPaintEvent* e) {
    const int natural = sizeHint().width();
    if (natural <= width()) {
        QCheckBox::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const double f = std::max(estrechez_minima, static_cast<double>(width()) / natural);
    p.scale(f, 1.0);
    // The rect is widened so that after scaling it spans the widget: natural 200, width 190 gives
    // f 0.95 and a rect of 200.
    opcion.rect.setWidth(static_cast<int>(std::ceil(width() / f)));
    p.drawControl(QStyle::CE_CheckBox, opcion);
}
