#include "ui/vista_previa.h"

#include "platform/rutas.h"
#include "ui/desenfoque.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>

QImage leer_captura(const QString& fichero) {
    return QImage(ruta_host(fichero));
}

void poner_en_blanco(QLabel* image) {
    QPixmap negro(image->size());
    negro.fill(Qt::black);
    image->setPixmap(negro);
}

namespace {

void poner_imagen(QLabel* image, const QImage& imagen) {
    if (imagen.isNull())
        poner_en_blanco(image);
    else
        image->setPixmap(QPixmap::fromImage(imagen));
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
