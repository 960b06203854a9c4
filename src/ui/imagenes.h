// The program's own pictures, drawn as vectors at whatever size they are
// shown, so they stay sharp at every scale.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

class QPainter;

enum class dibujo {
    manual,    // Image4
    guia,      // Image3
    mapa,      // Image5
    mandos,    // Image9, controls help
    instalar,  // Image7, the game's setup program
    descargar, // Image8
    ajustes,   // Image2, advanced settings
    acerca_de, // Image6, about box
    cdrom,     // ImageList1, before games on a CD-ROM image
    programa,  // window icon
};

void dibujar(QPainter& p, const QRectF& r, dibujo d);
QPixmap pixmap_de(dibujo d, QSize tamano);
// The window icon in the sizes desktops ask for.
QIcon icono_programa();

// A clickable picture with a hand cursor.
class TImagen : public QWidget {
    Q_OBJECT
public:
    TImagen(dibujo d, QWidget* padre);
    dibujo que() const { return d_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    dibujo d_;
    bool pulsado_ = false;
};
