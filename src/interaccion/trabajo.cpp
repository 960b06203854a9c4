#include "interaccion/trabajo.h"

#include "interaccion/interaccion.h"

#include <QThread>
#include <memory>

namespace {

// The worker itself (QThread::create needs std::async, which not every
// Windows tool chain has).
class hilo_trabajo : public QThread {
public:
    explicit hilo_trabajo(std::function<void()> f) : f_(std::move(f)) {}

protected:
    void run() override { f_(); }

private:
    std::function<void()> f_;
};

std::atomic<tipo_trabajo*> en_curso{nullptr};
// The job whose worker is the calling thread, for en_hilo_ventana.
thread_local tipo_trabajo* propio = nullptr;

} // namespace

void tipo_trabajo::poner_nombre(const QString& n) {
    QMutexLocker l(&m_);
    nombre_ = n;
}

QString tipo_trabajo::nombre() const {
    QMutexLocker l(&m_);
    return nombre_;
}

bool tipo_trabajo::terminado() const {
    QMutexLocker l(&m_);
    return terminado_;
}

void tipo_trabajo::poner_despertar(std::function<void()> f) {
    QMutexLocker l(&m_);
    despertar_ = std::move(f);
}

void tipo_trabajo::poner_publicar(std::function<void(std::function<void()>)> f) {
    QMutexLocker l(&m_);
    publicar_ = std::move(f);
}

// A question of the worker on its way to the window thread.
struct tipo_trabajo::tipo_pregunta {
    enum tipo_estado { pendiente, respondiendo, respondida, sin_respuesta };
    const std::function<void()>* f = nullptr; // on the asking worker's stack
    tipo_estado estado = pendiente;
    std::exception_ptr error;
};

bool tipo_trabajo::en_ventana(const std::function<void()>& f) {
    QMutexLocker l(&m_);
    if (sin_respuestas_)
        return false;
    if (!publicar_) {
        l.unlock();
        f();
        return true;
    }
    auto p = std::make_shared<tipo_pregunta>();
    p->f = &f;
    preguntas_.push_back(p);
    publicar_([this, p] { responder(p); });
    while (p->estado == tipo_pregunta::pendiente || p->estado == tipo_pregunta::respondiendo)
        respondida_.wait(&m_);
    std::erase(preguntas_, p);
    if (p->estado == tipo_pregunta::sin_respuesta)
        return false;
    l.unlock();
    if (p->error)
        std::rethrow_exception(p->error);
    return true;
}

void tipo_trabajo::responder(const std::shared_ptr<tipo_pregunta>& p) {
    {
        QMutexLocker l(&m_);
        if (p->estado != tipo_pregunta::pendiente)
            return; // given up on meanwhile
        p->estado = tipo_pregunta::respondiendo;
    }
    std::exception_ptr error;
    try {
        (*p->f)();
    } catch (...) {
        error = std::current_exception();
    }
    QMutexLocker l(&m_);
    p->estado = tipo_pregunta::respondida;
    p->error = error;
    respondida_.wakeAll();
}

void tipo_trabajo::sin_respuestas() {
    QMutexLocker l(&m_);
    sin_respuestas_ = true;
    // One being answered right now is on this thread's stack below: it ends
    // as it will.
    for (const std::shared_ptr<tipo_pregunta>& p : preguntas_)
        if (p->estado == tipo_pregunta::pendiente)
            p->estado = tipo_pregunta::sin_respuesta;
    respondida_.wakeAll();
}

void tipo_trabajo::esperar_fin() const {
    QMutexLocker l(&m_);
    while (!terminado_)
        fin_.wait(&m_);
}

void tipo_trabajo::marcar_terminado() {
    // All under the lock: the waiter cannot clear the hook, nor see the flag
    // and let the record go, between the flag and the calls.
    QMutexLocker l(&m_);
    terminado_ = true;
    if (despertar_)
        despertar_();
    fin_.wakeAll();
}

void ejecutar_en_trabajador(tipo_trabajo& t, const std::function<void()>& f) {
    // A second job would start from an event handled while the first one is
    // waited for: nested, on the same server connection or the same files.
    tipo_trabajo* ninguno = nullptr;
    if (!en_curso.compare_exchange_strong(ninguno, &t))
        throw trabajo_cancelado();
    std::exception_ptr error;
    std::unique_ptr<QThread> hilo;
    auto arrancar = [&] {
        hilo = std::make_unique<hilo_trabajo>([&] {
            propio = &t;
            try {
                f();
            } catch (...) {
                error = std::current_exception();
            }
            propio = nullptr;
            t.marcar_terminado();
        });
        hilo->start();
    };
    std::exception_ptr fallo_espera;
    try {
        esperar_trabajo(t, arrancar);
    } catch (...) {
        // The waiter itself failed: the work must still not outlive its
        // inputs, which live on this thread's stack.
        fallo_espera = std::current_exception();
        t.cancelado = true;
    }
    if (hilo) {
        // Whatever stopped the waiting, no window answers from here on: a
        // question now would wait for this thread, which waits for the work.
        t.sin_respuestas();
        t.esperar_fin();
        hilo->wait();
    }
    en_curso = nullptr;
    if (fallo_espera)
        std::rethrow_exception(fallo_espera);
    if (error)
        std::rethrow_exception(error);
    if (!t.terminado()) // never started
        throw trabajo_cancelado();
}

tipo_trabajo* trabajo_en_curso() {
    return en_curso.load();
}

bool en_hilo_ventana(const std::function<void()>& f) {
    if (tipo_trabajo* t = propio)
        return t->en_ventana(f);
    f();
    return true;
}
