// The blurred preview of a game that is not on disk: the screenshot reduced by
// area averaging, softened by a 5 x 5 box at that size and stretched back, so
// colours and brightness stay as they were and only the detail goes.
#pragma once

#include <QImage>
#include <QSize>

// Widest reduced picture the blur works on; wider sources are brought down
// to 4 times this width first.
inline constexpr int ancho_reducido_maximo = 1025;

// Reduction factor for a picture width: 4 above 600, 3 above 400, else 2.
int factor_desenfoque(int ancho);

// Size at which the box filter runs for a picture of the given size (never
// below 1 x 1).
QSize tamano_reducido(QSize original);

// Area-averaging resampling to any size, smaller or larger: every target
// pixel is the mean of the source area it covers, weighted by overlap.
// Result in 24-bit RGB.
QImage remuestrear_area(const QImage& origen, QSize destino);

// One pass of the 5-pixel box along rows (Qt::Horizontal) or columns: each
// channel is the sum over the pixels within 2 that lie inside the picture,
// divided (truncating) by how many there are. 24-bit RGB in and out.
QImage pasada_caja(const QImage& imagen, Qt::Orientation direccion);

// The whole blur; the result has the size of the input, in 24-bit RGB. A null
// image gives a null image.
QImage desenfocar(const QImage& original);
