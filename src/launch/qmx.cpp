// The QMX emulator takes no arguments: the machine to start, the sound and the
// video mode go into its settings file, which it reads when it starts.
#include "catalogue/juegos.h"
#include "launch/lanzamiento.h"
#include "settings/config.h"
#include "settings/opciones.h"

tipo_lanzamiento lanzamiento_qmx(int n) {
    tipo_lanzamiento r;
    r.ediciones.push_back(
        tipo_clave_ini{255, "qmx", "maquina", QString::number(games_final[n].ciclos)});
    r.ediciones.push_back(tipo_clave_ini{255, "qmx", "sonido_ena", opciones.sonido ? "1" : "0"});
    r.ediciones.push_back(
        tipo_clave_ini{255, "qmx", "video", opciones.pantalla_completa ? "6" : "2"});
    r.ejecutable = main_config.dir_base + "qmx\\qmx.exe";
    return r;
}
