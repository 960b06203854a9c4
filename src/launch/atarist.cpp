// Atari ST games on Hatari.
#include "catalogue/juegos.h"
#include "launch/lanzamiento.h"
#include "settings/config.h"
#include "settings/opciones.h"

tipo_lanzamiento lanzamiento_atarist(int n, const QString& carpeta) {
    const tipo_final& g = games_final[n];
    const QString& base = main_config.dir_base;
    const QString ruta = base + carpeta + "\\";
    tipo_lanzamiento r;

    QString tos = "--tos \"" + base + "extras\\hatari\\";
    if (g.grafica == "st_102")
        tos += "TOS\\tos102uk.img\" --machine st ";
    else if (g.grafica == "st")
        tos += "TOS\\tos104uk.img\" --machine st ";
    else
        tos += "TOS\\tos162uk.img\"  --machine ste ";
    const QString pantalla = opciones.pantalla_completa ? "-f " : "";
    const QString sonido = opciones.sonido ? "" : "--sound off ";
    const QString unidad_b = g.segundo_disco.isEmpty()
                                 ? QString("--drive-b false ")
                                 : "--drive-b true --disk-b \"" + ruta + g.segundo_disco + "\" ";
    const QString joystick = g.loadfix ? "" : "-j 1 --joy1 keys ";
    QString disco_duro = g.params.isEmpty() ? QString() : "-d \"" + ruta + g.params + "\" ";
    if (!g.exec_post.isEmpty())
        disco_duro += "--auto " + g.exec_post + " ";
    const QString unidad_a = g.exec.isEmpty() ? QString() : "--disk-a \"" + ruta + g.exec + "\" ";

    r.parametros = "-c \"" + main_config.config_atarise + "\" " + unidad_a + disco_duro + pantalla +
                   " --confirm-quit false " + unidad_b + tos + joystick + sonido;
    r.ejecutable = base + "extras\\hatari\\hatari.exe";
    return r;
}
