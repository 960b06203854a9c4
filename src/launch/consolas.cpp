// Console games: Sega Saturn on Ymir, Super Nintendo on ares, Nintendo 64 on RMG.
#include "launch/lanzamiento.h"

namespace {

// The leading and trailing spaces let this piece go straight in front of any parameter text; with
// fullscreen off it adds nothing.
QString pieza_pantalla(const tipo_entrada_motor& e) {
    return e.opciones.pantalla_completa ? " --fullscreen " : "";
}

} // namespace

tipo_lanzamiento lanzamiento_saturn(const tipo_entrada_motor& e) {
    const QString& base = e.config.dir_base;
    tipo_lanzamiento r;
    // With fullscreen on, base "C:\T\", carpeta "TEMP\g" and exec "g.cue", this gives "
    // --fullscreen --disc "C:\T\TEMP\g\g.cue"".
    r.parametros = pieza_pantalla(e) + "--disc \"" + base + e.carpeta + "\\" + e.juego.exec + "\"";
    r.ejecutable = base + "extras\\ymir\\ymir-sdl3.exe";
    return r;
}

tipo_lanzamiento lanzamiento_snes(const tipo_entrada_motor& e) {
    const QString& base = e.config.dir_base;
    tipo_lanzamiento r;
    // Every line of the ares file that contains "  Mute:" is replaced whole, so with sound on it
    // reads "  Mute: false".
    r.ediciones.push_back(
        tipo_linea_ares{"  Mute:", e.opciones.sonido ? "  Mute: false" : "  Mute: true"});
    r.parametros = pieza_pantalla(e) + "\"" + base + e.carpeta + "\\" + e.elegida.exec +
                   "\" --settings-file " + base + "extras\\config\\ares.bml";
    r.ejecutable = base + "extras\\ares\\ares.exe";
    return r;
}

tipo_lanzamiento lanzamiento_n64(const tipo_entrada_motor& e) {
    const QString& base = e.config.dir_base;
    const QString& grafica = e.juego.grafica;
    tipo_lanzamiento r;
    // Selector 10 names GLideN64.ini under extras\rmg\Config; a game without its own grafica value
    // gets "2".
    r.ediciones.push_back(tipo_clave_ini{10, "User", "frameBufferEmulation\\copyDepthToRDRAM",
                                         grafica.isEmpty() ? QString("2") : grafica});
    r.parametros = pieza_pantalla(e) + "\"" + base + e.carpeta + "\\" + e.elegida.exec + "\"";
    r.ejecutable = base + "extras\\rmg\\rmg.exe";
    return r;
}
