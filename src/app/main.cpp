// Program entry: the toolkit, the visual style, the five windows in their
// order, and the message loop until the main window closes. A fault that
// escapes an event handler is shown and the loop goes on (TAplicacion).
#include "app/aplicacion.h"
#include "catalogue/lectura_anticipada.h"
#include "platform/rutas.h"
#include "platform/senales.h"
#include "ui/cierre.h"
#include "ui/programa.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <memory>

namespace {

// Whoever starts the program for a test or a benchmark may name a file in
// TARNYX_AVISO_VENTANA: it is created once the main window has been painted
// with its list in the grid and events are handled, so the caller need not
// guess how long the start takes. A question asked while the window starts
// (no game list, say) waits for the user with the window not yet on screen:
// then the file is created once that question's events are handled.
class TAvisoVentana : public QObject {
public:
    explicit TAvisoVentana(QString fichero) : fichero_(std::move(fichero)) {}

    // Runs in the first event loop: the application's, or that of a question
    // asked while the main window starts.
    void primer_bucle() {
        if (Form1 && Form1->isVisible() && !Form1->arranque_terminado())
            crear();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        // Once the grid's paint is done and its picture is on screen.
        if (e->type() == QEvent::Paint && Form1 && Form1->arranque_terminado())
            QTimer::singleShot(0, this, &TAvisoVentana::crear);
        return QObject::eventFilter(objeto, e);
    }

private:
    void crear() {
        if (hecho_)
            return;
        hecho_ = true;
        QFile fichero(fichero_);
        if (!fichero.open(QIODevice::WriteOnly))
            qWarning("TARNYX_AVISO_VENTANA: %s", qUtf8Printable(fichero.errorString()));
    }

    QString fichero_;
    bool hecho_ = false;
};

} // namespace

int main(int argc, char** argv) {
    // The windows scale themselves to the user's chosen scale; the toolkit's
    // own high-DPI scaling on top of it would scale twice.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") &&
        qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The game list is read and parsed while the toolkit starts and the
    // windows are built (the environment is not changed from here on).
    anticipar_lista_juegos(carpeta_programa());
    TAplicacion app(argc, argv);
    preparar_aplicacion(app);
    vigilar_fin_de_sesion(cerrar_programa);
    // Whatever ends the loop (the end of a Windows session among others),
    // the settings are written as by the close button.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        if (Form1 && !Form1->cerrado())
            Form1->close();
    });

    tipo_ventanas ventanas;

    std::unique_ptr<TAvisoVentana> aviso;
    if (const QString fichero = qEnvironmentVariable("TARNYX_AVISO_VENTANA"); !fichero.isEmpty()) {
        aviso = std::make_unique<TAvisoVentana>(fichero);
        ventanas.form1->StringGrid1->viewport()->installEventFilter(aviso.get());
        QTimer::singleShot(0, aviso.get(), &TAvisoVentana::primer_bucle);
    }
    ventanas.form1->show();
    // A close requested while the first show was still loading the list has
    // already run the close sequence.
    if (ventanas.form1->cerrado())
        return 0;
    const int codigo = app.exec();
    // The loop ended while long work ran, so the close waited for the work
    // and no loop was left to come back to it: the work has stopped now.
    if (!ventanas.form1->cerrado())
        ventanas.form1->close();
    return codigo;
}
