// ScummVM: given the game folder, it detects the game itself; the launcher
// only picks the language, full screen and sound.
#include "catalogue/juegos.h"
#include "i18n/idiomas.h"
#include "launch/lanzamiento.h"
#include "settings/config.h"
#include "settings/opciones.h"

namespace {

QString pieza_idioma(int n) {
    const tipo_final& g = games_final[n];
    if (g.params == "[MULTI]") {
        static const char* const por_interfaz[] = {"es", "en", "de", "fr", "it"};
        if (idioma_ind < num_idiomas)
            return QString("--language=") + por_interfaz[idioma_ind];
        return "--language=en";
    }
    const int v = opciones.version;
    if (v >= 1 && v <= 4) {
        switch (g.ref[v].nref & nref_idioma) {
        case 0x10000:
            return "--language=es";
        case 0x40000:
            return "--language=de";
        case 0x80000:
            return "--language=fr";
        case 0x100000:
            return "--language=it";
        }
    }
    return "--language=en";
}

} // namespace

tipo_lanzamiento lanzamiento_scummvm(int n, const QString& carpeta) {
    const QString& base = main_config.dir_base;
    tipo_lanzamiento r;
    r.ediciones.push_back(tipo_clave_ini{1, "scummvm", "mute", opciones.sonido ? "false" : "true"});
    const QString pantalla = opciones.pantalla_completa ? "--fullscreen" : "";
    r.parametros = "--no-console --config=\"" + main_config.config_scummvm + "\" --path=\"" + base +
                   carpeta + "\" --auto-detect --native-mt32 " + pantalla + " " + pieza_idioma(n);
    r.ejecutable = base + "extras\\scummvm\\scummvm.exe";
    return r;
}
