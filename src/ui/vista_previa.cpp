#include "ui/vista_previa.h"

#include "platform/rutas.h"
#include "ui/desenfoque.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

QImage leer_captura(const QString& fichero) {
    return QImage(ruta_host(fichero));
}

void poner_en_blanco(QLabel* image) {
    // The label's own background, painted into the window's picture: a black
    // picture of the label's size would take its memory at every blank, the
    // first start included.
    image->clear();
    QPalette paleta = image->palette();
    paleta.setColor(QPalette::Window, Qt::black);
    image->setPalette(paleta);
    image->setBackgroundRole(QPalette::Window);
    image->setAutoFillBackground(true);
}

namespace {

void poner_imagen(QLabel* image, const QImage& imagen) {
    if (imagen.isNull())
        poner_en_blanco(image);
    else {
        // A picture with transparent parts shows the window behind, as before
        // any blank.
        image->setAutoFillBackground(false);
        image->setPixmap(QPixmap::fromImage(imagen));
    }
}

} // namespace

void PNGBlurEnImage(QLabel* image, const QString& fichero) {
    poner_imagen(image, desenfocar(leer_captura(fichero)));
}

void mostrar_captura(QLabel* image, const QString& fichero, bool borrosa) {
    if (borrosa)
        PNGBlurEnImage(image, fichero);
    else
        poner_imagen(image, leer_captura(fichero));
}
