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
    std::exception_ptr error;
    std::unique_ptr<QThread> hilo;
    tipo_trabajo* anterior = en_curso.exchange(&t);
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
        t.esperar_fin();
        hilo->wait();
    }
    en_curso = anterior;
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

void en_hilo_ventana(const std::function<void()>& f) {
    tipo_trabajo* t = propio;
    if (t && t->en_ventana)
        t->en_ventana(f);
    else
        f();
}
