// The QMX emulator takes no arguments: the machine to start, the sound and the
// video mode go into its settings file, which it reads when it starts.
#include "launch/lanzamiento.h"

tipo_lanzamiento lanzamiento_qmx(const tipo_entrada_motor& e) {
    tipo_lanzamiento r;
    r.ediciones.push_back(tipo_clave_ini{255, "qmx", "maquina", QString::number(e.juego.ciclos)});
    r.ediciones.push_back(tipo_clave_ini{255, "qmx", "sonido_ena", e.opciones.sonido ? "1" : "0"});
    r.ediciones.push_back(
        tipo_clave_ini{255, "qmx", "video", e.opciones.pantalla_completa ? "6" : "2"});
    r.ejecutable = e.config.dir_base + "qmx\\qmx.exe";
    return r;
}
