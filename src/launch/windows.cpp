// Windows 3.1 and Windows 98 games on DOSBox-X, from a system image that is
// unpacked afresh at every launch so each run starts from the same Windows.
#include "catalogue/juegos.h"
#include "launch/lanzamiento.h"
#include "settings/config.h"
#include "settings/opciones.h"

namespace {

tipo_imagen_sistema imagen(const QString& carpeta_sistema, const QString& nombre) {
    const QString c = main_config.dir_base + "extras\\" + carpeta_sistema;
    return {c + "\\" + nombre + ".img", c + "\\" + nombre + ".zip", c};
}

QString pieza_pantalla() {
    return opciones.pantalla_completa ? " -set fullscreen=true " : " -set fullscreen=false ";
}

QString pieza_sonido() {
    return opciones.sonido ? " -set nosound=false " : " -set nosound=true ";
}

QString pieza_cd(const tipo_final& g, const QString& carpeta) {
    if (g.cdrom.isEmpty())
        return {};
    return " -c \"imgmount e: " + main_config.dir_base + carpeta + "\\" + g.cdrom + "\"";
}

QString ejecutable_dosbox_x() {
    return main_config.dir_base + "extras\\dosbox_x\\dosbox-x.exe";
}

} // namespace

tipo_lanzamiento lanzamiento_win98(int n, const QString& carpeta) {
    const tipo_final& g = games_final[n];
    const QString& base = main_config.dir_base;
    tipo_lanzamiento r;
    r.ediciones.push_back(imagen("win98", "win98"));

    // The Windows 98 configuration lives beside the DOSBox-X one.
    const QString& cx = main_config.config_dosbox_x;
    const QString conf = " --conf \"" + cx.left(cx.lastIndexOf('\\') + 1) +
                         "dosbox-x_win98.conf\" -set windowresolution=900x676";
    const QString titulo = " -set titlebar=\"" + g.nombre + "\" ";
    const QString antes = juego_exec_pre(n);
    const QString comando = antes.isEmpty() ? QString() : " -c \"" + antes + "\"";
    const QString montaje = "-c \"imgmount c: " + base +
                            "extras\\win98\\win98.img\" -c \"imgmount d: " + base + carpeta + "\\" +
                            g.exec + "\" " + pieza_cd(g, carpeta) + comando + " -c \"boot c:\" ";
    r.parametros =
        montaje + conf + titulo + pieza_pantalla() + pieza_sonido() + " " + g.extra_param;
    r.ejecutable = ejecutable_dosbox_x();
    return r;
}

tipo_lanzamiento lanzamiento_win3(int n, const QString& carpeta) {
    const tipo_final& g = games_final[n];
    const QString& base = main_config.dir_base;
    tipo_lanzamiento r;
    r.ediciones.push_back(imagen("win3", "win3"));

    const QString conf = " --conf \"" + main_config.config_dosbox_x +
                         "\" -set cycles=max -set windowresolution=900x676";
    // No memory size is settled for Windows 3.1: the option goes without a
    // value and DOSBox-X keeps its own.
    const QString bloque =
        " -set titlebar=\"" + g.nombre +
        "\" -set showmenu=true -set \"quit warning\"=false -set autolock=true -set "
        "showbasic=false -set fastbioslogo=true -set \"disable graphical splash\"=true -set "
        "startbanner=false -set memsize= -set mididevice=mt32 -set gustype=max -set "
        "ultradir=C:\\extras\\ULTRASND -set disney=true -set mouse_emulation=always ";
    const QString montaje = "-c \"imgmount c: " + base +
                            "extras\\win3\\win3.img\" -c \"mount d: " + base + carpeta + "\" " +
                            pieza_cd(g, carpeta) + " -c \"c:\\windows\\win d:\\" + g.exec + "\" ";
    r.parametros =
        montaje + conf + bloque + pieza_pantalla() + pieza_sonido() + " " + g.extra_param;
    r.ejecutable = ejecutable_dosbox_x();
    return r;
}
