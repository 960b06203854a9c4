// Program entry: the toolkit, the visual style, the five windows in their
// order, and the message loop until the main window closes. A fault that
// escapes an event handler is shown and the loop goes on (TAplicacion).
#include "app/aplicacion.h"
#include "interaccion/trabajo.h"
#include "platform/senales.h"
#include "ui/programa.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>

namespace {

// The end of the desktop session: close any modal dialog first (its caller
// then goes on as after a cancel), then the main window, which runs the same
// close sequence as its close button.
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

// Whoever starts the program for a test (the smoke start) may name a file in
// TARNYX_AVISO_VENTANA: it is created once the main window is on screen and
// events are handled, so the test need not guess how long the start takes.
void avisar_ventana_visible() {
    const QString aviso = qEnvironmentVariable("TARNYX_AVISO_VENTANA");
    if (aviso.isEmpty())
        return;
    if (!Form1 || !Form1->isVisible()) {
        QTimer::singleShot(50, avisar_ventana_visible);
        return;
    }
    QFile fichero(aviso);
    if (!fichero.open(QIODevice::WriteOnly))
        qWarning("TARNYX_AVISO_VENTANA: %s", qUtf8Printable(fichero.errorString()));
}

} // namespace

int main(int argc, char** argv) {
    // The windows scale themselves to the user's chosen scale; the toolkit's
    // own high-DPI scaling on top of it would scale twice.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") &&
        qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    TAplicacion app(argc, argv);
    preparar_aplicacion(app);
    vigilar_fin_de_sesion(cerrar_por_fin_de_sesion);
    // Whatever ends the loop (the end of a Windows session among others),
    // the settings are written as by the close button.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        if (Form1 && !Form1->cerrado())
            Form1->close();
    });

    tipo_ventanas ventanas;

    // Runs in the first event loop: the application's, or that of a question
    // asked while the main window starts.
    QTimer::singleShot(0, avisar_ventana_visible);
    ventanas.form1->show();
    // A close requested while the first show was still loading the list has
    // already run the close sequence.
    if (ventanas.form1->cerrado())
        return 0;
    return app.exec();
}
