// Amiga games on WinUAE, from floppy images or a hard-disk image.
#include "launch/lanzamiento.h"

// Each option below is a fragment ending in its own space, so the fragments can be joined in any
// order into the WinUAE command line built at 479.
tipo_lanzamiento lanzamiento_amiga(const tipo_entrada_motor& e) {
    const tipo_final& g = e.juego;
    const QString& base = e.config.dir_base;
    const QString ruta = base + e.carpeta + "\\";
    tipo_lanzamiento r;

    // Games whose grafica is "aga" get the tarnyx_aga.uae settings file and all others get
    // tarnyx.uae; either one is passed with -f from extras\config.
    const QString configuracion = g.grafica == "aga" ? "tarnyx_aga.uae" : "tarnyx.uae";
    // A game's ciclos is used as the floppy speed, with 0 falling back to 400; for example, ciclos
    // 0 gives "-s floppy_speed=400 ".
    const QString velocidad =
        "-s floppy_speed=" + QString::number(g.ciclos != 0 ? g.ciclos : 400) + " ";
    // Relative to WinUAE's own folder extras\winuae, this is the game folder.
    r.ediciones.push_back(tipo_clave_ini{4, "WinUAE", "FloppyPath", "..\\..\\" + e.carpeta});

    const QString pantalla = e.opciones.pantalla_completa ? "-s gfx_fullscreen_amiga=true " : "";
    const QString sonido = e.opciones.sonido ? "" : "-s sound_output=interrupts ";
    const QString paleta = g.loadfix ? "-s gfx_atari_palette_fix=3to8bit " : "";

    QString discos;
    // An exec whose name contains "vhd" in any letter case is mounted read-write as DH0 with
    // params after the comma. A second disk then goes to drive 0, and drive 1's type is set to -1.
    if (g.exec.toLower().contains("vhd")) {
        discos = "-s hardfile2=rw,DH0:" + ruta + g.exec + "," + g.params + " ";
        if (!g.segundo_disco.isEmpty())
            discos += "-0 \"" + ruta + g.segundo_disco + "\" -s floppy1type=-1 ";
    } else {
        // unidades becomes the highest drive given: exec with only a third disk sets
        // floppy1type=-1, fills drive 2 and sends nr_floppies=3.
        int unidades = 1;
        discos = "-0 \"" + ruta + g.exec + "\" ";
        if (!g.segundo_disco.isEmpty()) {
            discos += "-1 \"" + ruta + g.segundo_disco + "\" ";
            unidades = 2;
        } else {
            discos += "-s floppy1type=-1 ";
        }
        if (!g.tercer_disco.isEmpty()) {
            discos += "-2 \"" + ruta + g.tercer_disco + "\" -s floppy2type=0 ";
            unidades = 3;
        }
        if (!g.cuarto_disco.isEmpty()) {
            discos += "-3 \"" + ruta + g.cuarto_disco + "\" -s floppy3type=0 ";
            unidades = 4;
        }
        discos += "-s nr_floppies=" + QString::number(unidades) + " ";
    }
    // A non-empty exec_pre is used as the joyport1 value.
    const QString joystick = g.exec_pre.isEmpty() ? "" : "-s joyport1=" + g.exec_pre + " ";

    r.parametros = "-G -f \"" + base + "extras\\config\\" + configuracion + "\" " + discos + " " +
                   pantalla + sonido + velocidad + paleta + joystick;
    if (e.opciones.centrar_vertical)
        r.parametros += "-s gfx_center_vertical=smart ";
    if (e.opciones.centrar_horizontal)
        r.parametros += "-s gfx_center_horizontal=smart ";
    r.ejecutable = base + "extras\\winuae\\winuae.exe";
    return r;
}
