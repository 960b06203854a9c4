// Long work (a transfer, an unpacking, the checksum of a large file) runs on
// a worker thread while the window thread waits for it with the busy window
// up (esperar_trabajo in interaccion.h), so the windows keep painting and
// the user can cancel. The caller keeps its synchronous shape: it gets the
// work's result, or its exception, back on its own thread.
//
// The worker gets plain values and reports through the job record alone; it
// touches no catalogue or window state. A question to the user from the
// worker (a RAR volume or password) goes through en_hilo_ventana.
#pragma once

#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// What the busy window says while the job runs. The first two are the
// window's described modes; the others are additions of ours.
enum tipo_modo_trabajo : int {
    modo_descarga = 0,      // a file coming from the server
    modo_descompresion = 1, // unpacking an archive
    modo_comprobacion = 2,  // the checksum of a file
    modo_servidor = 3,      // a short exchange with the server
};

// The user cancelled the work (busy window's Cancel, Escape, the end of the
// session). The workflow that meets it stops quietly, as when the user
// declines a download.
struct trabajo_cancelado : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

class tipo_trabajo {
public:
    explicit tipo_trabajo(int modo_ = modo_descarga) : modo(modo_) {}
    tipo_trabajo(const tipo_trabajo&) = delete;
    tipo_trabajo& operator=(const tipo_trabajo&) = delete;

    const int modo;
    // Set by the window thread, read by the worker at each step.
    std::atomic<bool> cancelado{false};
    // Progress, written by the worker: bytes done and expected (0: not known)
    // and, when unpacking, the members written so far.
    std::atomic<int64_t> hechos{0};
    std::atomic<int64_t> total{0};
    std::atomic<int32_t> miembros{0};
    // A download that goes on from an earlier try: the bytes it had then (0:
    // it started from the beginning).
    std::atomic<int64_t> reanudado{0};

    // The file being fetched or the member being written.
    void poner_nombre(const QString& n);
    QString nombre() const;

    // Throws trabajo_cancelado once the user has cancelled.
    void comprobar() const {
        if (cancelado.load(std::memory_order_relaxed))
            throw trabajo_cancelado();
    }
    bool terminado() const;

    // The waiting side's hooks, set before the worker starts and cleared
    // after it has ended:
    // despertar is called (from the worker) once the work has ended;
    // publicar hands a call over to the window thread, which makes it when
    // it next handles its events (the worker's questions). Unset, the waiter
    // is asleep on the condition and a question runs where it is asked.
    void poner_despertar(std::function<void()> f);
    void poner_publicar(std::function<void(std::function<void()>)> f);

    // From the worker: runs f on the window thread and returns once it has
    // (f's exception comes back here). False, and f not run, once the window
    // thread has stopped answering.
    bool en_ventana(const std::function<void()>& f);
    // From the window thread, once it can no longer handle events (the
    // program is quitting): the question waiting and every later one go
    // unanswered, which the one who asks takes as "cancel".
    void sin_respuestas();

    // Blocks the calling thread until the work has ended (for a waiter with
    // no event loop).
    void esperar_fin() const;

    // Called by the worker once, as its last step.
    void marcar_terminado();

private:
    struct tipo_pregunta;
    void responder(const std::shared_ptr<tipo_pregunta>& p);

    mutable QMutex m_;
    mutable QWaitCondition fin_;
    QWaitCondition respondida_;
    bool terminado_ = false;
    bool sin_respuestas_ = false;
    std::function<void()> despertar_;
    std::function<void(std::function<void()>)> publicar_;
    std::vector<std::shared_ptr<tipo_pregunta>> preguntas_;
    QString nombre_;
};

// Runs f on a worker thread while the window thread waits (esperar_trabajo).
// f's exception is rethrown here; a job the user cancelled throws
// trabajo_cancelado. Only one job runs at a time: a job asked for while
// another runs (from an event handled meanwhile) is refused with
// trabajo_cancelado, before anything of it starts.
void ejecutar_en_trabajador(tipo_trabajo& t, const std::function<void()>& f);

template <class F> auto en_trabajador(tipo_trabajo& t, F&& f) -> std::invoke_result_t<F&> {
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) {
        ejecutar_en_trabajador(t, [&] { f(); });
    } else {
        std::optional<R> r;
        ejecutar_en_trabajador(t, [&] { r.emplace(f()); });
        return std::move(*r);
    }
}

// The job now running (nullptr: none), so the end of the session can cancel
// it before the program closes.
tipo_trabajo* trabajo_en_curso();

// From the worker: runs f on the window thread and waits for it (a question
// to the user in the middle of the work). Elsewhere, f simply runs. False,
// and f not run, when the program is quitting and no window answers any
// more: the question's answer is then "cancel".
bool en_hilo_ventana(const std::function<void()>& f);
