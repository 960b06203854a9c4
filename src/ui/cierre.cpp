/*
 * Closes the program in stages, coming back by a 50 ms timer until no long work or modal widget is
 * left, then closing Form1.
 */
#include "ui/cierre.h"

#include "interaccion/trabajo.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

void cerrar_programa() {
    if (tipo_trabajo* t = trabajo_en_curso()) {
        t->cancelado = true;
        // A question the work is waiting on is answered "cancel".
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        // Comes back until trabajo_en_curso returns none, so no modal is closed while the work
        // still runs.
        QTimer::singleShot(50, cerrar_programa);
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
        QTimer::singleShot(50, cerrar_programa);
        return;
    }
    if (Form1)
        Form1->close();
}
