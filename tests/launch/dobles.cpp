/*
 * Recording versions of descargar_juego and comprobar_emu: each call appends its arguments to
 * dobles.llamadas and returns the answer the test set.
 */
#include "dobles.h"

#include "download/descargas.h"
#include "launch/comprobar_emu.h"

tipo_dobles dobles;

bool descargar_juego(int n, int tipo) {
    dobles.llamadas << QString("descargar_juego %1 %2").arg(n).arg(tipo);
    return dobles.descarga_ok;
}

bool comprobar_emu(int32_t motor) {
    dobles.llamadas << QString("comprobar_emu %1").arg(motor);
    return dobles.emulador_ok;
}
