// Windows 3.1 and Windows 98 games on DOSBox-X, from a system image that is
// unpacked afresh at every launch so each run starts from the same Windows.
#include "launch/lanzamiento.h"

namespace {

// Names the system image to edit in: the .img, the .zip beside it and their folder below extras.
// For example, ("win98", "win98") gives extras\win98\win98.img, extras\win98\win98.zip and
// extras\win98.
tipo_imagen_sistema imagen(const tipo_entrada_motor& e, const QString& carpeta_sistema,
                           const QString& nombre) {
    const QString c = e.config.dir_base + "extras\\" + carpeta_sistema;
    return {c + "\\" + nombre + ".img", c + "\\" + nombre + ".zip", c};
}

// The leading and trailing spaces let these pieces be joined straight onto the command line.
QString pieza_pantalla(const tipo_entrada_motor& e) {
    return e.opciones.pantalla_completa ? " -set fullscreen=true " : " -set fullscreen=false ";
}

QString pieza_sonido(const tipo_entrada_motor& e) {
    return e.opciones.sonido ? " -set nosound=false " : " -set nosound=true ";
}

// Only a game that names a CD image gets drive E:. With base C:\T\, folder "juego" and cdrom
// "cd.iso" this gives -c "imgmount e: C:\T\juego\cd.iso".
QString pieza_cd(const tipo_entrada_motor& e) {
    const tipo_final& g = e.juego;
    if (g.cdrom.isEmpty())
        return {};
    return " -c \"imgmount e: " + e.config.dir_base + e.carpeta + "\\" + g.cdrom + "\"";
}

QString ejecutable_dosbox_x(const tipo_entrada_motor& e) {
    return e.config.dir_base + "extras\\dosbox_x\\dosbox-x.exe";
}

} // namespace

// Windows 98 boots from the image on C:. The game's exec is mounted with imgmount on D:, so here
// it names a disk image, not a program. The -c commands run in the order written: C:, D:, the
// optional E:, the optional exec_pre, and boot c: last.
tipo_lanzamiento lanzamiento_win98(const tipo_entrada_motor& e) {
    const tipo_final& g = e.juego;
    const QString& base = e.config.dir_base;
    tipo_lanzamiento r;
    r.ediciones.push_back(imagen(e, "win98", "win98"));

    // The Windows 98 configuration lives beside the DOSBox-X one.
    const QString& cx = e.config.config_dosbox_x;
    // left(lastIndexOf('\\') + 1) keeps the folder with its final backslash, so
    // C:\cfg\dosbox-x.conf gives C:\cfg\dosbox-x_win98.conf. With no backslash, lastIndexOf gives
    // -1, left(0) is empty and the bare file name is used.
    const QString conf = " --conf \"" + cx.left(cx.lastIndexOf('\\') + 1) +
                         "dosbox-x_win98.conf\" -set windowresolution=900x676";
    const QString titulo = " -set titlebar=\"" + g.nombre + "\" ";
    const QString antes = e.elegida.exec_pre;
    // exec_pre comes from the chosen entry (e.elegida), not from the game; when it is empty no
    // command is added.
    const QString comando = antes.isEmpty() ? QString() : " -c \"" + antes + "\"";
    const QString montaje = "-c \"imgmount c: " + base +
                            "extras\\win98\\win98.img\" -c \"imgmount d: " + base + e.carpeta +
                            "\\" + g.exec + "\" " + pieza_cd(e) + comando + " -c \"boot c:\" ";
    r.parametros =
        montaje + conf + titulo + pieza_pantalla(e) + pieza_sonido(e) + " " + g.extra_param;
    r.ejecutable = ejecutable_dosbox_x(e);
    return r;
}

// Windows 3.1 is not booted. The image is mounted on C:, the game folder is mounted as a plain
// folder on D:, and c:\windows\win is handed the game's exec on D:.
tipo_lanzamiento lanzamiento_win3(const tipo_entrada_motor& e) {
    const tipo_final& g = e.juego;
    const QString& base = e.config.dir_base;
    tipo_lanzamiento r;
    r.ediciones.push_back(imagen(e, "win3", "win3"));

    const QString conf = " --conf \"" + e.config.config_dosbox_x +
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
                            "extras\\win3\\win3.img\" -c \"mount d: " + base + e.carpeta + "\" " +
                            pieza_cd(e) + " -c \"c:\\windows\\win d:\\" + g.exec + "\" ";
    r.parametros =
        montaje + conf + bloque + pieza_pantalla(e) + pieza_sonido(e) + " " + g.extra_param;
    r.ejecutable = ejecutable_dosbox_x(e);
    return r;
}
