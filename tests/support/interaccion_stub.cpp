/*
 * Stands in for the program's boxes, questions, password prompt, download dialog, pickers and job
 * wait, recording each call in the global script and taking answers from its queues or hooks.
 * Queues are read front first. When one is empty, a fixed answer is used: false, no password or an
 * empty path. esperar_trabajo runs the functions a job posts on the waiting thread until the job
 * ends.
 */
#include "download/descargas.h"
#include "guion.h"
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

// The one script every function here reads and appends to. Tests fill its queues and hooks, then
// inspect what was recorded.
tipo_guion guion;

namespace {

// The icon picks the list the text also joins. Any other icon, such as a question, gives null and
// is kept only among the boxes.
QStringList* lista_de(tipo_icono icono) {
    switch (icono) {
    case tipo_icono::informacion:
        return &guion.infos;
    case tipo_icono::aviso:
        return &guion.avisos;
    case tipo_icono::error:
        return &guion.errores;
    default:
        return nullptr;
    }
}

} // namespace

void mostrar_caja(tipo_icono icono, const QString& titulo, const QString& texto) {
    en_hilo_ventana([&] {
        guion.cajas << tipo_caja{icono, titulo, texto, QString(), tipo_botones::aceptar};
        if (QStringList* l = lista_de(icono))
            *l << texto;
    });
}
void mostrar_info(const QString& texto) {
    mostrar_caja(tipo_icono::informacion, QString(), texto);
}
void mostrar_aviso(const QString& texto) {
    mostrar_caja(tipo_icono::aviso, QString(), texto);
}
void mostrar_error(const QString& texto) {
    mostrar_caja(tipo_icono::error, QString(), texto);
}
void mostrar_encabezado(tipo_icono icono, const QString& encabezado, const QString& cuerpo) {
    en_hilo_ventana([&] {
        guion.cajas << tipo_caja{icono, QString(), encabezado, cuerpo, tipo_botones::aceptar};
        if (QStringList* l = lista_de(icono))
            *l << encabezado;
    });
}

// Only buttons beyond OK take a scripted answer, from the front. An empty queue answers false, and
// the question is still recorded.
bool preguntar(tipo_icono icono, tipo_botones botones, const QString& texto) {
    if (botones == tipo_botones::aceptar) { // nothing to answer but OK
        mostrar_caja(icono, QString(), texto);
        return true;
    }
    bool r = false;
    en_hilo_ventana([&] {
        guion.cajas << tipo_caja{icono, QString(), texto, QString(), botones};
        guion.preguntas << texto;
        if (guion.respuestas.empty())
            return;
        r = guion.respuestas.front();
        guion.respuestas.pop_front();
    });
    return r;
}
bool preguntar_si_no(const QString& texto) {
    return preguntar(tipo_icono::pregunta, tipo_botones::si_no, texto);
}

// Waits as the program does, but without windows: the worker's questions are
// answered on this thread (the scripted answers are never touched by two
// threads), and the test's hook may look at the job, or cancel it, while it
// runs.
void esperar_trabajo(tipo_trabajo& t, const std::function<void()>& arrancar) {
    guion.ocupado << QString("mostrar %1").arg(t.modo);
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::function<void()>> cola;
    // Posted functions are queued under the mutex and wake the loop below. They run later on this
    // thread, never on the poster's.
    t.poner_publicar([&](std::function<void()> f) {
        std::lock_guard l(m);
        cola.push_back(std::move(f));
        cv.notify_all();
    });
    // Set before arrancar, so the job is cancelled from its first step.
    if (guion.cancelar_al_empezar)
        t.cancelado = true;
    arrancar();
    for (;;) {
        std::function<void()> f;
        {
            std::unique_lock l(m);
            if (!cola.empty()) {
                f = std::move(cola.front());
                cola.pop_front();
            }
        }
        // One function at a time, run outside the lock, so it can post more without blocking on
        // the mutex.
        if (f) {
            f();
            continue;
        }
        // The hook and the end check run only while the queue is empty. The 1 ms wait below keeps
        // polling them even when nothing is posted.
        if (guion.al_esperar)
            guion.al_esperar(t);
        if (t.terminado())
            break;
        std::unique_lock l(m);
        cv.wait_for(l, std::chrono::milliseconds(1), [&] { return !cola.empty(); });
    }
    // Cleared before m, cv and cola go out of scope, since the callback holds references to them.
    t.poner_publicar(nullptr);
    guion.trabajos << tipo_trabajo_visto{t.modo,     t.nombre(),  t.hechos,   t.total,
                                         t.miembros, t.cancelado, t.reanudado};
    guion.ocupado << "ocultar";
}

// An empty queue and a queued empty entry both give no password; only the entry is consumed.
std::optional<QString> pedir_password(const QString&) {
    if (guion.passwords.empty())
        return std::nullopt;
    const bool hay = guion.passwords.front().has_value();
    const QString texto = hay ? *guion.passwords.front() : QString();
    guion.passwords.pop_front();
    if (!hay)
        return std::nullopt;
    return texto;
}

// Presses the scripted buttons until the dialog closes (an accepted download
// closes it) or the user cancels.
void dialogo_descarga_mostrar(int tipo) {
    guion.dialogos_descarga << tipo;
    guion.descarga_abierta = true;
    // Example: buttons {true, false} accept once. If that leaves the dialog open, the false is
    // taken as Cancel below. A queue that is empty or starts with false accepts nothing.
    while (guion.descarga_abierta && !guion.botones_descarga.empty() &&
           guion.botones_descarga.front()) {
        guion.botones_descarga.pop_front();
        if (guion.aceptar_descarga)
            guion.aceptar_descarga();
        else
            aceptar_descarga();
    }
    if (guion.descarga_abierta && !guion.botones_descarga.empty())
        guion.botones_descarga.pop_front(); // Cancel
    guion.descarga_abierta = false;
}
void dialogo_descarga_cerrar() {
    guion.descarga_abierta = false;
}

// Throws rather than ending, so a test can catch fin_de_programa and check the code.
void terminar_programa(int codigo) {
    throw fin_de_programa(codigo);
}

QString elegir_fichero(const QString& carpeta, const QString& filtro) {
    return guion.elegir_fichero ? guion.elegir_fichero(carpeta, filtro) : QString();
}

QString elegir_carpeta(const QString& carpeta) {
    return guion.elegir_carpeta ? guion.elegir_carpeta(carpeta) : QString();
}

// Unless the test answers for the server, the download workflow does, as in
// the program.
QString version_lista_servidor() {
    return guion.version_lista ? guion.version_lista() : comprobar_version_lista();
}

void descargar_lista_servidor() {
    if (guion.descargar_lista)
        guion.descargar_lista();
    else
        descargar_juego(-1, 0);
}

void mostrar_lista_juegos(const std::optional<tipo_lista_juegos>& lista) {
    ++guion.listas_mostradas;
    if (guion.mostrar_lista)
        guion.mostrar_lista(lista);
}

// Counts the requests and returns whatever handle the test put in the script.
std::uintptr_t ventana_principal() {
    ++guion.ventanas_pedidas;
    return guion.ventana_principal;
}
