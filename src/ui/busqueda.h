// The search over every system: a box over the main window, opened with
// Ctrl+F or the small button below the list, that finds any game of any
// system (QMX machines included) by name and goes there as the user would:
// the system's button, the list rebuilt, the game's row, the grid focused.
// Escape closes it and leaves the window as it was.
#pragma once

#include "catalogue/busqueda.h"

#include <QFrame>
#include <QPointer>
#include <QToolButton>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TForm1;
class TModeloBusqueda;

// SpeedButton1, the button that opens the search: a tool button of the
// window's style with a magnifying glass, sharp at every scale. Its tooltip
// is read when shown, so it follows a change of language.
class TBotonBuscar : public QToolButton {
    Q_OBJECT
public:
    explicit TBotonBuscar(QWidget* padre);
    // Its size is the one it is placed at.
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
};

// Panel1, the box: the search field Edit1, the results ListView1 (name,
// system, year, on disk), the line Label8 under them (the keys, nothing
// found, or why the chosen game is not in its list) and Button1, which
// turns that filter off and goes to the game.
class TBusqueda : public QFrame {
    Q_OBJECT
public:
    explicit TBusqueda(TForm1& ventana);

    void abrir();
    // Closes without touching the window; the focus goes back where it was.
    void cerrar();
    // Enter: goes to the current result, or, for a game the filters hide,
    // offers first to show it (a second Enter, or Button1, accepts).
    void aceptar();
    // Button1: turns off what hides the current result and goes there.
    void mostrar_oculto();

    QLineEdit* Edit1;
    QTableView* ListView1;
    QLabel* Label8;
    QPushButton* Button1;

    // The current result's catalogue index, -1 when none.
    int juego_actual() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buscar();
    void mover(int filas);
    void actualizar_aviso();
    void ajustar_columnas();
    void ir_al_juego(const tipo_resultado_busqueda& r);
    void al_cambiar_foco(QWidget* antes, QWidget* ahora);

    TForm1& ventana_;
    TModeloBusqueda* modelo_;
    tipo_indice_busqueda indice_;
    // The result whose hiding filter the box has offered to turn off.
    int ofrecido_ = -1;
    QPointer<QWidget> foco_anterior_;
};

// Adds the search to the main window: the box (hidden), its button beside
// the list and the Ctrl+F shortcut. Run once, while the window is built.
TBusqueda* instalar_busqueda(TForm1& ventana);
