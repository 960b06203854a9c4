// Atari 800 games on Altirra.
#include "launch/lanzamiento.h"
#include "settings/ajustes.h"

tipo_lanzamiento lanzamiento_atari800(const tipo_entrada_motor& e) {
    const tipo_final& g = e.juego;
    const QString ruta = e.config.dir_base + e.carpeta + "\\";
    tipo_lanzamiento r;

    // Altirra's keys and values carry their own double quotes.
    const bool osb = g.extra_param == "osb";
    // With extra_param "osb", the kernel path points to ATARIOSB.ROM with its backslash doubled;
    // otherwise both keys get an empty quoted value.
    r.ediciones = {
        tipo_clave_ini{3, e.seccion_altirra, "\"Kernel path\"",
                       osb ? "\"roms\\\\ATARIOSB.ROM\"" : "\"\""},
        tipo_clave_ini{3, e.seccion_altirra, "\"Kernel type\"", osb ? "\"kernel800_osb\"" : "\"\""},
    };

    const QString pantalla = e.opciones.pantalla_completa ? " /f" : "";
    QString cartucho;
    // A game whose exec contains ".rom" is treated as a cartridge: 8192 bytes or less gets mapper
    // 1, larger gets mapper 2. For example, a 16384-byte file gets /cartmapper 2.
    if (contiene(g.exec, ".rom"))
        cartucho = tamano_fichero(ruta + g.exec) <= 8192 ? " /cartmapper 1" : " /cartmapper 2";
    r.parametros = "/portablealt:\"" + e.config.config_atari800 + "\"" + pantalla + cartucho +
                   " \"" + ruta + g.exec + "\"";
    r.ejecutable = e.config.dir_base + "extras\\atari800\\Altirra.exe";
    return r;
}
