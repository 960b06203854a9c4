// Console games: Sega Saturn on Ymir, Super Nintendo on ares, Nintendo 64 on RMG.
#include "catalogue/juegos.h"
#include "launch/lanzamiento.h"
#include "settings/config.h"
#include "settings/opciones.h"

namespace {

QString pieza_pantalla() {
    return opciones.pantalla_completa ? " --fullscreen " : "";
}

} // namespace

tipo_lanzamiento lanzamiento_saturn(int n, const QString& carpeta) {
    const QString& base = main_config.dir_base;
    tipo_lanzamiento r;
    r.parametros =
        pieza_pantalla() + "--disc \"" + base + carpeta + "\\" + games_final[n].exec + "\"";
    r.ejecutable = base + "extras\\ymir\\ymir-sdl3.exe";
    return r;
}

tipo_lanzamiento lanzamiento_snes(int n, const QString& carpeta) {
    const QString& base = main_config.dir_base;
    tipo_lanzamiento r;
    r.ediciones.push_back(
        tipo_linea_ares{"  Mute:", opciones.sonido ? "  Mute: false" : "  Mute: true"});
    r.parametros = pieza_pantalla() + "\"" + base + carpeta + "\\" +
                   juego_exec(n, opciones.version) + "\" --settings-file " + base +
                   "extras\\config\\ares.bml";
    r.ejecutable = base + "extras\\ares\\ares.exe";
    return r;
}

tipo_lanzamiento lanzamiento_n64(int n, const QString& carpeta) {
    const QString& base = main_config.dir_base;
    const QString& grafica = games_final[n].grafica;
    tipo_lanzamiento r;
    r.ediciones.push_back(tipo_clave_ini{10, "User", "frameBufferEmulation\\copyDepthToRDRAM",
                                         grafica.isEmpty() ? QString("2") : grafica});
    r.parametros =
        pieza_pantalla() + "\"" + base + carpeta + "\\" + juego_exec(n, opciones.version) + "\"";
    r.ejecutable = base + "extras\\rmg\\rmg.exe";
    return r;
}
