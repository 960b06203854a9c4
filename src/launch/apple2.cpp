// Apple ][ games on AppleWin.
#include "launch/lanzamiento.h"

tipo_lanzamiento lanzamiento_apple2(const tipo_entrada_motor& e) {
    const tipo_final& g = e.juego;
    const QString ruta = e.config.dir_base + e.carpeta + "\\";
    tipo_lanzamiento r;

    // The same value goes to both the speaker and Mockingboard volume keys: "0" with sound on,
    // "59" with it off.
    const QString volumen = e.opciones.sonido ? "0" : "59";
    // grafica "ideal" gives video mode 1, "rgb" gives 2, and any other value, empty included,
    // gives 4.
    const QString video = g.grafica == "ideal" ? "1" : g.grafica == "rgb" ? "2" : "4";
    // These keys are written to settings file 2 before the launch. An extra_param of exactly "e"
    // selects Apple2 Type 17, otherwise 16.
    r.ediciones = {
        tipo_clave_ini{2, "Configuration", "Speaker Volume", volumen},
        tipo_clave_ini{2, "Configuration", "Mockingboard Volume", volumen},
        // AppleWin would otherwise reinsert the previous game's disks.
        tipo_clave_ini{2, "Configuration\\Slot 6", "Last Disk Image 1", ""},
        tipo_clave_ini{2, "Configuration\\Slot 6", "Last Disk Image 2", ""},
        tipo_clave_ini{2, "Configuration", "Apple2 Type", g.extra_param == "e" ? "17" : "16"},
        tipo_clave_ini{2, "Configuration", "Video Emulation", video},
        tipo_clave_ini{2, "Configuration", "Joystick0 Emu Type v3",
                       e.config.apple2_joy ? "1" : "2"},
    };

    // Without a second disk, drive 2 is disconnected instead of left with an image.
    const QString unidad2 = g.segundo_disco.isEmpty() ? QString("-d2-disconnected")
                                                      : "-d2 \"" + ruta + g.segundo_disco + "\"";
    const QString pantalla = e.opciones.pantalla_completa ? " -f" : "";
    // The game's first disk always goes to drive 1, and the settings file from config_apple is
    // passed with -conf.
    r.parametros = "-d1 \"" + ruta + g.exec + "\" " + unidad2 + " -conf \"" +
                   e.config.config_apple + "\"" + pantalla;
    r.ejecutable = e.config.dir_base + "extras\\apple2\\AppleWin.exe";
    return r;
}
