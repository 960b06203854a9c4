// The scripted stand-in for the user: records every message and busy-window
// change the core makes, and answers questions from queues the test fills.
#pragma once

#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

// A job of long work as it ended: its mode, what it named, its last
// progress and whether it was cancelled.
struct tipo_trabajo_visto {
    int modo = 0;
    QString nombre;
    int64_t hechos = 0, total = 0;
    int32_t miembros = 0;
    bool cancelado = false;
    int64_t reanudado = 0; // a resumed download: the bytes it went on from
};

// One message box or question as the user saw it.
struct tipo_caja {
    tipo_icono icono = tipo_icono::ninguno;
    QString titulo; // empty: the program's name
    QString texto;  // the heading, for a box with a heading and a body
    QString cuerpo;
    tipo_botones botones = tipo_botones::aceptar;
};

struct tipo_guion {
    // The texts by kind: information, warning and error boxes (whatever
    // their title), and questions of any kind.
    QStringList infos, avisos, errores, preguntas;
    // Every box and question in the order shown, with its title, icon and buttons.
    QList<tipo_caja> cajas;
    std::deque<bool> respuestas;                  // for preguntar_si_no; empty: "No"
    std::deque<std::optional<QString>> passwords; // for pedir_password; empty: cancel
    QStringList ocupado; // "mostrar <mode>" and "ocultar" around each job of long work
    QList<tipo_trabajo_visto> trabajos;
    // Called over and over while a job runs (on the test's thread): a test
    // looks at the job's progress here, or cancels it.
    std::function<void(tipo_trabajo&)> al_esperar;
    // The user cancels each job before its worker has begun.
    bool cancelar_al_empezar = false;
    // The download dialog: the kinds it was shown for, and the buttons the
    // user presses while it is open (true Accept, false Cancel; empty: Cancel).
    QList<int> dialogos_descarga;
    std::deque<bool> botones_descarga;
    bool descarga_abierta = false;
    // The lists the core put on screen, and what the test's windows do
    // with them (unset: nothing; kept by limpiar).
    int listas_mostradas = 0;
    std::function<void(const std::optional<tipo_lista_juegos>&)> mostrar_lista;
    // What the download dialog's Accept does (unset: the download workflow).
    std::function<void()> aceptar_descarga;
    // The main window's handle the core is given, and how often it asked.
    std::uintptr_t ventana_principal = 0;
    int ventanas_pedidas = 0;
    // The pickers (host paths in and out; unset: the user cancels).
    std::function<QString(const QString& carpeta, const QString& filtro)> elegir_fichero;
    std::function<QString(const QString& carpeta)> elegir_carpeta;
    // The game list loader's server (unset: the download workflow answers).
    std::function<QString()> version_lista;
    std::function<void()> descargar_lista;
    // A fresh script; the test's windows (mostrar_lista) stay until the test
    // itself lets them go.
    void limpiar() {
        auto ventanas = std::move(mostrar_lista);
        *this = tipo_guion{};
        mostrar_lista = std::move(ventanas);
    }
    // Every message box of any kind, questions aside (for "nothing shown").
    int mensajes() const {
        int n = 0;
        for (const tipo_caja& c : cajas)
            n += c.botones == tipo_botones::aceptar;
        return n;
    }
};

extern tipo_guion guion;

// Thrown by the stand-in of terminar_programa, so a test can see the program end.
struct fin_de_programa : std::runtime_error {
    int codigo;
    explicit fin_de_programa(int c) : std::runtime_error("program ended"), codigo(c) {}
};
