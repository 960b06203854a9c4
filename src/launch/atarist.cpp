// Atari ST games on Hatari.
#include "launch/lanzamiento.h"

tipo_lanzamiento lanzamiento_atarist(const tipo_entrada_motor& e) {
    const tipo_final& g = e.juego;
    const QString& base = e.config.dir_base;
    const QString ruta = base + e.carpeta + "\\";
    tipo_lanzamiento r;

    // grafica picks the TOS image and machine: "st_102" gives TOS 1.02 on an ST, "st" gives TOS
    // 1.04 on an ST, and anything else gives TOS 1.62 on an STE.
    QString tos = "--tos \"" + base + "extras\\hatari\\";
    if (g.grafica == "st_102")
        tos += "TOS\\tos102uk.img\" --machine st ";
    else if (g.grafica == "st")
        tos += "TOS\\tos104uk.img\" --machine st ";
    else
        tos += "TOS\\tos162uk.img\"  --machine ste ";
    const QString pantalla = e.opciones.pantalla_completa ? "-f " : "";
    const QString sonido = e.opciones.sonido ? "" : "--sound off ";
    const QString unidad_b = g.segundo_disco.isEmpty()
                                 ? QString("--drive-b false ")
                                 : "--drive-b true --disk-b \"" + ruta + g.segundo_disco + "\" ";
    // With loadfix set, no joystick option is passed; otherwise joystick port 1 is driven from the
    // keyboard.
    const QString joystick = g.loadfix ? "" : "-j 1 --joy1 keys ";
    // params, when set, is the hard-disk path given with -d. exec_post is added as --auto even
    // when params is empty.
    QString disco_duro = g.params.isEmpty() ? QString() : "-d \"" + ruta + g.params + "\" ";
    if (!g.exec_post.isEmpty())
        disco_duro += "--auto " + g.exec_post + " ";
    // An empty exec leaves out the drive A option entirely.
    const QString unidad_a = g.exec.isEmpty() ? QString() : "--disk-a \"" + ruta + g.exec + "\" ";

    // The settings file from config_atarise comes first, and quit confirmation is turned off.
    r.parametros = "-c \"" + e.config.config_atarise + "\" " + unidad_a + disco_duro + pantalla +
                   " --confirm-quit false " + unidad_b + tos + joystick + sonido;
    r.ejecutable = base + "extras\\hatari\\hatari.exe";
    return r;
}
