// Atari 800 games on Altirra.
#include "catalogue/juegos.h"
#include "launch/lanzamiento.h"
#include "settings/ajustes.h"
#include "settings/config.h"
#include "settings/opciones.h"

tipo_lanzamiento lanzamiento_atari800(int n, const QString& carpeta) {
    const tipo_final& g = games_final[n];
    const QString ruta = main_config.dir_base + carpeta + "\\";
    tipo_lanzamiento r;

    // Altirra's keys and values carry their own double quotes.
    const bool osb = g.extra_param == "osb";
    r.ediciones = {
        tipo_clave_ini{3, seccion_altirra, "\"Kernel path\"",
                       osb ? "\"roms\\\\ATARIOSB.ROM\"" : "\"\""},
        tipo_clave_ini{3, seccion_altirra, "\"Kernel type\"", osb ? "\"kernel800_osb\"" : "\"\""},
    };

    const QString pantalla = opciones.pantalla_completa ? " /f" : "";
    QString cartucho;
    if (contiene(g.exec, ".rom"))
        cartucho = tamano_fichero(ruta + g.exec) <= 8192 ? " /cartmapper 1" : " /cartmapper 2";
    r.parametros = "/portablealt:\"" + main_config.config_atari800 + "\"" + pantalla + cartucho +
                   " \"" + ruta + g.exec + "\"";
    r.ejecutable = main_config.dir_base + "extras\\atari800\\Altirra.exe";
    return r;
}
