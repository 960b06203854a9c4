// The preview picture of the details panel (Image1): a screenshot shown as it
// is, shown blurred, or a black area when there is nothing to show.
#pragma once

#include <QImage>
#include <QString>

class QLabel;

// Decodes a picture file (Windows-form path); null when it is missing or
// cannot be decoded.
QImage leer_captura(const QString& fichero);

// Drops the picture and paints the whole preview area black.
void poner_en_blanco(QLabel* image);

// Shows the picture file blurred; a file that cannot be decoded gives the
// black preview.
void PNGBlurEnImage(QLabel* image, const QString& fichero);

// Shows the picture file, blurred or plain; black when it cannot be decoded.
void mostrar_captura(QLabel* image, const QString& fichero, bool borrosa);
