// The Windows icon file (.ico) of a set of square pictures, for the
// program's resources and its installer.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Each picture below 256 pixels goes in as a 32-bit bitmap with its
// transparency mask, which every reader of the format takes; a picture of 256
// goes in as PNG, the way Windows keeps its large icons. Empty when a picture
// is not square or is larger than 256 pixels.
QByteArray fichero_ico(const QList<QImage>& imagenes);
