// The window thread's side of long work: while the worker runs, events keep
// flowing (painting, timers, the worker's questions), and the busy window
// shows the job's progress once the job has lasted long enough to be seen.
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"
#include "ui/tform2.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSet>
#include <QTimer>
#include <QWindow>

namespace {

// Most jobs (a small archive, a server query) are over before a window
// could be read; the busy window appears only after this long.
constexpr int gracia_ms = 250;

// Until the busy window is up, the user's input to the windows is refused
// as a modal window would refuse it, so no click or key starts a second job
// (not even in the modal window the job was started from). Only the windows
// opened after the job began get their input: a question the work asks
// meanwhile.
class TSinEntrada : public QObject {
public:
    TSinEntrada() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                anteriores_.insert(w);
                if (QWindow* v = w->windowHandle())
                    anteriores_.insert(v);
            }
        qApp->installEventFilter(this);
    }
    ~TSinEntrada() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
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
            return anterior(o);
        default:
            return false;
        }
    }

private:
    // Whether the object belongs to a window that was open when the job began.
    bool anterior(QObject* o) const {
        if (auto* w = qobject_cast<QWidget*>(o))
            return anteriores_.contains(w->window());
        if (auto* v = qobject_cast<QWindow*>(o))
            return anteriores_.contains(v);
        return false;
    }
    QSet<const QObject*> anteriores_;
};

} // namespace

void esperar_trabajo(tipo_trabajo& t, const std::function<void()>& arrancar) {
    QEventLoop bucle;
    t.poner_despertar([&bucle] {
        QMetaObject::invokeMethod(
            &bucle, [&bucle] { bucle.quit(); }, Qt::QueuedConnection);
    });
    // Queued, not blocking: a question must not keep the worker waiting
    // once this thread has stopped handling events (sin_respuestas below).
    t.poner_publicar([&bucle](std::function<void()> f) {
        QMetaObject::invokeMethod(&bucle, std::move(f), Qt::QueuedConnection);
    });
    struct al_salir {
        tipo_trabajo& t;
        ~al_salir() {
            t.poner_despertar(nullptr);
            // The work may outlive this call (the waiter failed): its
            // questions must not run on the worker itself.
            t.sin_respuestas();
            t.poner_publicar(nullptr);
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
        // is stopped, its questions answered "cancel", and waited for here.
        t.cancelado = true;
        t.sin_respuestas();
        t.esperar_fin();
    }
}
