// Screenshots for the details panel tests, drawn in code: a plain colour when
// the test tells pictures apart by colour, and a small made-up game scene for
// the window pictures in docs/.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// A 320 x 200 picture of one colour.
QImage captura_lisa(QColor color);

// A 320 x 200 made-up game scene in the style of the period: low resolution,
// few colours, a title line. `tono` sets the sky's colour.
QImage captura_escena(QColor tono, const QString& titulo);
