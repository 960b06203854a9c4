// Windows are designed at 96 pixels per inch and scaled to main_config.escala
// when shown. Every placed control remembers its design rectangle and font, so
// scaling is always computed from the design and never drifts when repeated.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The value v of the design scaled from 96 to escala pixels per inch,
// rounded to the nearest pixel.
int escalado(int v, int escala);

// Places a control at its design rectangle (coordinates of its parent's
// client area at 96 pixels per inch) and remembers it for later scaling.
void colocar(QWidget* control, int x, int y, int ancho, int alto);
// Gives a control its own design font size in pixels (other controls inherit
// the window's).
void fuente_propia(QWidget* control, int pixeles, bool negrita = false);
// The design rectangle remembered by colocar; an invalid rectangle if none.
QRect rect_diseno(const QWidget* control);

// Gives a window the design font family (with look-alikes where it is
// missing); sizes are set by escalar_ventana.
void familia_de_diseno(QWidget* ventana);

// Scales a window whose client area is cliente at 96 pixels per inch, with
// its font of fuente pixels, and every control placed in it.
void escalar_ventana(QWidget* ventana, QSize cliente, int fuente, int escala);

// Centres a top-level window on its screen; each coordinate is set only when
// it is at least minimo.
void centrar_en_pantalla(QWidget* ventana, int minimo);

// The track bar of scales: position 0..4 for 96, 120, 144, 192, 288 pixels per
// inch; -1 for any other value, and 96 for a position out of range.
int posicion_de_escala(int escala);
int escala_de_posicion(int posicion);
