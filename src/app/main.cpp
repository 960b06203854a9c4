// Program entry: the toolkit, the visual style, the five windows in their
// order, and the message loop until the main window closes. A fault that
// escapes an event handler is shown and the loop goes on (TAplicacion).
#include "app/aplicacion.h"
#include "app/fin_de_sesion.h"
#include "platform/senales.h"
#include "ui/programa.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

namespace {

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
