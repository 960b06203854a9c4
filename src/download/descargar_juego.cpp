// The offer on its own, apart from the workflow's state and steps, so that a
// test of its callers can put its own in its place.
#include "download/descargas.h"
#include "interaccion/interaccion.h"

bool descargar_juego(int n, int tipo) {
    juego_descarga = n;
    descarga_ok = false;
    tipo_descarga = tipo;
    if (tipo == 0)
        aceptar_descarga();
    else if (tipo >= 1 && tipo <= 3)
        dialogo_descarga_mostrar(tipo);
    return descarga_ok;
}
