// Recording stand-ins for the download functions the pipeline
// calls. The test sets the answers; every call is written to `llamadas`.
#pragma once

#include <QStringList>

struct tipo_dobles {
    QStringList llamadas;
    bool descarga_ok = false; // what descargar_juego answers
    bool emulador_ok = true;  // what comprobar_emu answers
    void limpiar() { *this = tipo_dobles{}; }
};

extern tipo_dobles dobles;
