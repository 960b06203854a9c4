// ScummVM: given the game folder, it detects the game itself; the launcher
// only picks the language, full screen and sound.
#include "i18n/idiomas.h"
#include "launch/lanzamiento.h"

namespace {

// Gives the --language option. A game marked "[MULTI]" takes its code from e.idioma, indexed in
// the order es, en, de, fr, it; any other game takes it from the language bits of the chosen
// version's nref. Anything unmatched falls back to English.
QString pieza_idioma(const tipo_entrada_motor& e) {
    const tipo_final& g = e.juego;
    if (g.params == "[MULTI]") {
        static const char* const por_interfaz[] = {"es", "en", "de", "fr", "it"};
        // An e.idioma of num_idiomas or more gets English rather than a table entry.
        if (e.idioma < num_idiomas)
            return QString("--language=") + por_interfaz[e.idioma];
        return "--language=en";
    }
    const int v = e.version;
    // Only versions 1 to 4 are read; for example, version 2 whose nref holds 0x80000 under
    // nref_idioma gives --language=fr.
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

tipo_lanzamiento lanzamiento_scummvm(const tipo_entrada_motor& e) {
    const QString& base = e.config.dir_base;
    tipo_lanzamiento r;
    // Sound goes into the settings file as "mute", the inverse of the option; everything else goes
    // on the command line.
    r.ediciones.push_back(
        tipo_clave_ini{1, "scummvm", "mute", e.opciones.sonido ? "false" : "true"});
    // When windowed this piece is empty, and the command line only carries an extra space.
    const QString pantalla = e.opciones.pantalla_completa ? "--fullscreen" : "";
    r.parametros = "--no-console --config=\"" + e.config.config_scummvm + "\" --path=\"" + base +
                   e.carpeta + "\" --auto-detect --native-mt32 " + pantalla + " " + pieza_idioma(e);
    r.ejecutable = base + "extras\\scummvm\\scummvm.exe";
    return r;
}
