// The scripted stand-in for the user: records every message and busy-window
// change the core makes, and answers questions from queues the test fills.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <stdexcept>

struct tipo_guion {
    QStringList infos, avisos, errores, preguntas;
    std::deque<bool> respuestas;                  // for preguntar_si_no; empty: "No"
    std::deque<std::optional<QString>> passwords; // for pedir_password; empty: cancel
    QStringList ocupado;                          // "mostrar 0", "progreso 10/20", "ocultar"
    int eventos_procesados = 0;
    // The download dialog: the kinds it was shown for, and the buttons the
    // user presses while it is open (true Accept, false Cancel; empty: Cancel).
    QList<int> dialogos_descarga;
    std::deque<bool> botones_descarga;
    bool descarga_abierta = false;
    void limpiar() { *this = tipo_guion{}; }
    // Every message of any kind, in order of kind then time (for "nothing shown").
    int mensajes() const { return int(infos.size() + avisos.size() + errores.size()); }
};

extern tipo_guion guion;

// Thrown by the stand-in of terminar_programa, so a test can see the program end.
struct fin_de_programa : std::runtime_error {
    int codigo;
    explicit fin_de_programa(int c) : std::runtime_error("program ended"), codigo(c) {}
};
