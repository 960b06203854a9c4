// The window thread's side of long work: while the worker runs, events keep
// flowing (painting, timers, the worker's questions), and the busy window
// shows the job's progress once the job has lasted long enough to be seen.
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"
#include "ui/tform2.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace {

// Most jobs (a small archive, a server query) are over before a window
// could be read; the busy window appears only after this long.
constexpr int gracia_ms = 250;

// Until the busy window is up, the user's input to the windows is refused
// as a modal window would refuse it, so no click starts a second job; a
// question the work asks meanwhile is modal itself and gets its input.
class TSinEntrada : public QObject {
public:
    TSinEntrada() { qApp->installEventFilter(this); }
    ~TSinEntrada() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (QApplication::activeModalWidget())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void esperar_trabajo(tipo_trabajo& t, const std::function<void()>& arrancar) {
    QEventLoop bucle;
    t.poner_despertar([&bucle] {
        QMetaObject::invokeMethod(
            &bucle, [&bucle] { bucle.quit(); }, Qt::QueuedConnection);
    });
    t.en_ventana = [&bucle](const std::function<void()>& f) {
        QMetaObject::invokeMethod(&bucle, f, Qt::BlockingQueuedConnection);
    };
    struct al_salir {
        tipo_trabajo& t;
        ~al_salir() {
            t.poner_despertar(nullptr);
            if (Form2)
                Form2->terminar();
        }
    } limpieza{t};

    arrancar();

    {
        TSinEntrada sin_entrada;
        QTimer gracia;
        gracia.setSingleShot(true);
        QObject::connect(&gracia, &QTimer::timeout, &bucle, &QEventLoop::quit);
        gracia.start(gracia_ms);
        while (!t.terminado() && (gracia.isActive() || !Form2))
            if (bucle.exec() != 0)
                break;
        if (t.terminado())
            return;
    }
    if (Form2) {
        Form2->empezar(&t);
        while (!t.terminado())
            if (bucle.exec() != 0)
                break;
    }
    if (!t.terminado()) {
        // The application is quitting and no loop runs any more: the work
        // is stopped and waited for here.
        t.cancelado = true;
        t.esperar_fin();
    }
}
