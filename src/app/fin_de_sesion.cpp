#include "app/fin_de_sesion.h"

#include "interaccion/trabajo.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

void cerrar_por_fin_de_sesion() {
    // Long work in progress is cancelled first; its caller then stops as
    // after the user's cancel, and the close follows once it has.
    if (tipo_trabajo* t = trabajo_en_curso()) {
        t->cancelado = true;
        // A question the work is waiting on is answered "cancel".
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        QTimer::singleShot(50, cerrar_por_fin_de_sesion);
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
        QTimer::singleShot(50, cerrar_por_fin_de_sesion);
        return;
    }
    if (Form1)
        Form1->close();
}
