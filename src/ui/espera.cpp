// The window thread's side of long work: while the worker runs, events keep
// flowing (painting, timers, the worker's questions), and the busy window
// shows the job's progress once the job has lasted long enough to be seen.
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"
#include "ui/tform2.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// Most jobs (a small archive, a server query) are over before a window
// could be read; the busy window appears only after this long.
constexpr int gracia_ms = 250;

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

    // Until the window is up the user's input waits (it is not lost): no
    // click may start a second job meanwhile.
    QTimer gracia;
    gracia.setSingleShot(true);
    QObject::connect(&gracia, &QTimer::timeout, &bucle, &QEventLoop::quit);
    gracia.start(gracia_ms);
    while (!t.terminado() && (gracia.isActive() || !Form2))
        if (bucle.exec(QEventLoop::ExcludeUserInputEvents) != 0)
            break;
    if (t.terminado())
        return;

    Form2->empezar(&t);
    while (!t.terminado())
        if (bucle.exec() != 0)
            break;
    if (!t.terminado()) {
        // The application is quitting and no loop runs any more: the work
        // is stopped and waited for here.
        t.cancelado = true;
        t.esperar_fin();
    }
}
