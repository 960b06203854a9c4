// Apple ][ games on AppleWin.
#include "catalogue/juegos.h"
#include "launch/lanzamiento.h"
#include "settings/config.h"
#include "settings/opciones.h"

tipo_lanzamiento lanzamiento_apple2(int n, const QString& carpeta) {
    const tipo_final& g = games_final[n];
    const QString ruta = main_config.dir_base + carpeta + "\\";
    tipo_lanzamiento r;

    const QString volumen = opciones.sonido ? "0" : "59";
    const QString video = g.grafica == "ideal" ? "1" : g.grafica == "rgb" ? "2" : "4";
    r.ediciones = {
        tipo_clave_ini{2, "Configuration", "Speaker Volume", volumen},
        tipo_clave_ini{2, "Configuration", "Mockingboard Volume", volumen},
        // AppleWin would otherwise reinsert the previous game's disks.
        tipo_clave_ini{2, "Configuration\\Slot 6", "Last Disk Image 1", ""},
        tipo_clave_ini{2, "Configuration\\Slot 6", "Last Disk Image 2", ""},
        tipo_clave_ini{2, "Configuration", "Apple2 Type", g.extra_param == "e" ? "17" : "16"},
        tipo_clave_ini{2, "Configuration", "Video Emulation", video},
        tipo_clave_ini{2, "Configuration", "Joystick0 Emu Type v3",
                       main_config.apple2_joy ? "1" : "2"},
    };

    const QString unidad2 = g.segundo_disco.isEmpty() ? QString("-d2-disconnected")
                                                      : "-d2 \"" + ruta + g.segundo_disco + "\"";
    const QString pantalla = opciones.pantalla_completa ? " -f" : "";
    r.parametros = "-d1 \"" + ruta + g.exec + "\" " + unidad2 + " -conf \"" +
                   main_config.config_apple + "\"" + pantalla;
    r.ejecutable = main_config.dir_base + "extras\\apple2\\AppleWin.exe";
    return r;
}
