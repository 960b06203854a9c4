/*
 * Works out details-panel data for game n from games_final and the list's records: the version
 * selector items, the screenshot and preview paths, slideshow steps and extras flags. Each is
 * returned as a plain value that the window puts into its controls.
 */
#include "ui/detalles.h"

#include "catalogue/juegos.h"
#include "i18n/idiomas.h"
#include "platform/ficheros.h"
#include "settings/config.h"

bool sistema_con_versiones(int motor) {
    return motor == motor_msdos_ || motor == motor_scummvm || motor == motor_win98 ||
           motor == motor_snes || motor == motor_n64;
}

int bandera_idioma(int idioma) {
    if (idioma < 0 || idioma >= num_idiomas || idioma == idioma_ingles)
        return 0;
    // Idioma 2 gives 0x40000. lista_versiones compares it with nref masked by nref_idioma.
    return 0x10000 << idioma;
}

namespace {

// The record a slot points at; an index past the end of the list (a fault of
// the list file) reads as the empty record.
const tipo_games_ref& registro_de(int32_t nref) {
    static const tipo_games_ref vacio;
    const size_t k = static_cast<size_t>(nref & nref_indice);
    return k < games_final_ref.size() ? games_final_ref[k] : vacio;
}

} // namespace

tipo_lista_versiones lista_versiones(int n, int motor, int idioma) {
    tipo_lista_versiones r;
    const tipo_final& g = games_final[static_cast<size_t>(n)];
    // Without slot 1 there are no versions, and the empty list keeps the selector hidden.
    if (g.ref[1].nref == 0)
        return r;
    r.items.push_back({registro_de(g.ref[1].nref).nombre_original, 0});
    const int bandera = bandera_idioma(idioma);
    for (int slot = 1; slot <= 4; ++slot) {
        const int32_t nref = g.ref[static_cast<size_t>(slot)].nref;
        if (nref == 0)
            continue;
        if (motor == motor_scummvm && (nref & nref_no_scummvm))
            continue;
        r.items.push_back({registro_de(nref).nombre, slot});
        if (bandera != 0 && (nref & nref_idioma) == bandera)
            r.elegido = static_cast<int>(r.items.size()) - 1;
    }
    return r;
}

QString calc_image_num(int k) {
    if (k >= 0 && k < 10)
        return "00" + QString::number(k);
    if (k >= 10 && k < 100)
        return "0" + QString::number(k);
    return QString::number(k);
}

QString ruta_captura(int n, int k) {
    return main_config.dir_imgs + juego_imagen(n) + "_" + calc_image_num(k) + ".png";
}

QString ruta_preview_qmx(int n) {
    return dir_qmx + "preview\\" + games_final[static_cast<size_t>(n)].dir + ".png";
}

tipo_vista_previa vista_previa(int n, int motor) {
    if (motor == motor_qmx) {
        // One picture per machine, blurred by the machine's own flag: QMX rows
        // have no versions.
        const QString f = ruta_preview_qmx(n);
        if (!existe_fichero(f))
            return {};
        // A QMX preview takes its blur from the machine's own mal flag and never starts a
        // slideshow.
        return {f, games_final[static_cast<size_t>(n)].mal, false};
    }
    const QString f = ruta_captura(n, 0);
    if (!existe_fichero(f))
        return {};
    return {f, juego_mal(n), true};
}

tipo_paso_diapositivas paso_diapositivas(int n, int image_num) {
    // From screenshot 3, step to _004. If that file is missing, go back to _000, and existe tells
    // whether even that one is present.
    tipo_paso_diapositivas r{image_num + 1, ruta_captura(n, image_num + 1), false};
    if (!existe_fichero(r.fichero)) {
        r.image_num = 0;
        r.fichero = ruta_captura(n, 0);
    }
    r.existe = existe_fichero(r.fichero);
    return r;
}

tipo_extras extras_de(int n) {
    const tipo_final& g = games_final[static_cast<size_t>(n)];
    // The manual and guide flags only say whether their names are non-empty; no file is checked
    // here.
    return {!juego_manual(n).isEmpty(), !juego_guia(n).isEmpty(), !g.map.isEmpty(), g.company,
            g.year};
}
