/*
 * Builds, once, a table of settings rows (section, key, kind, target, defaults, limits) and runs
 * every first-run default, read and write of the settings from it. A row's target is either a
 * member of tipo_config or a global. con_campo resolves it against a config and lets one generic
 * lambda per operation choose by the field's type: string, bool, number or hash. Numbers pass
 * through numero for range checks; read-only rows are loaded but never written back.
 */
#include "claves.h"

#include "opciones.h"
#include "perfil_ini.h"
#include "platform/nativos.h"

#include <type_traits>

namespace {

// Rows by kind; each takes only the fields its kind can hold.
template <class C>
tipo_clave booleano(const char* seccion, const char* clave, C campo, bool defecto,
                    std::optional<int32_t> sin_fichero = {}) {
    // A wrong field type in the table fails to compile instead of writing the wrong kind of value.
    static_assert(std::is_same_v<C, bool*> || std::is_same_v<C, bool tipo_config::*>);
    return {.seccion = seccion,
            .clave = clave,
            .dato = tipo_dato::booleano,
            .campo = campo,
            .defecto = defecto ? 1 : 0,
            .sin_fichero = sin_fichero};
}

template <class C>
tipo_clave entero(const char* seccion, const char* clave, C campo, int32_t defecto) {
    // The same compile-time check for integer rows.
    static_assert(std::is_same_v<C, int32_t*> || std::is_same_v<C, int32_t tipo_config::*>);
    return {.seccion = seccion,
            .clave = clave,
            .dato = tipo_dato::entero,
            .campo = campo,
            .defecto = defecto};
}

// Path defaults are relative; texto_defecto prefixes them with the base folder.
tipo_clave ruta(const char* clave, QString tipo_config::*campo, const char* defecto) {
    return {.seccion = "opciones",
            .clave = clave,
            .dato = tipo_dato::ruta,
            .campo = campo,
            .defecto_texto = QString::fromLatin1(defecto)};
}

// Read-only text rows: escribir_claves skips them, so a file value is used but never saved.
tipo_clave solo_lectura(const char* seccion, const char* clave, QString* campo,
                        const QString& defecto) {
    return {.seccion = seccion,
            .clave = clave,
            .dato = tipo_dato::texto,
            .campo = campo,
            .defecto_texto = defecto,
            .solo_lectura = true};
}

std::vector<tipo_clave> construir_tabla() {
    std::vector<tipo_clave> t;
    // Genre boxes in check box order.
    const char* const generos[8] = {"ag",       "arcade", "3d",  "simulador",
                                    "deportes", "puzles", "rpg", "coches"};
    // Index k of generos matches opciones.generos[k]; every filter starts checked.
    for (size_t k = 0; k < 8; ++k)
        t.push_back(booleano("filtros", generos[k], &opciones.generos[k], true));

    t.push_back(entero("opciones", "motor", &tipo_config::motor, 0));
    // The window's designed state is full screen off: only a first run starts
    // so, a file without the key turns it on.
    t.push_back(booleano("opciones", "pantalla", &opciones.pantalla_completa, true, 0));
    t.push_back(booleano("opciones", "sonido", &opciones.sonido, true));
    t.push_back(booleano("opciones", "ayuda", &opciones.mensaje_info, true));
    t.push_back(booleano("opciones", "avanzado", &opciones.avanzado, false));
    // A global rather than a member, so claves_sin_fichero sets it, not config_inicial.
    t.push_back(entero("opciones", "idioma", &idioma_sel, 200));
    // Outside the advanced dialog's range (100 % to 300 %) a window would be
    // drawn at no size, or beyond any screen, with no way left to reach the
    // dialog and mend it.
    t.push_back({.seccion = "opciones",
                 .clave = "escala",
                 .dato = tipo_dato::entero,
                 .campo = &tipo_config::escala,
                 .defecto = 120,
                 .limites = std::pair{96, 288}});
    t.push_back(ruta("config_dosbox", &tipo_config::config_dosbox, "extras\\config\\dosbox.conf"));
    t.push_back(
        ruta("config_dosbox_x", &tipo_config::config_dosbox_x, "extras\\config\\dosbox-x.conf"));
    // The engine buttons know only DOSBox (0) and DOSBox-X: anything else,
    // including values too large for the field, selects DOSBox-X.
    t.push_back({.seccion = "opciones",
                 .clave = "motor_msdos",
                 .dato = tipo_dato::entero,
                 .campo = &tipo_config::motor_msdos,
                 .defecto = 1,
                 .cero_o_uno = true});
    t.push_back(
        ruta("config_scummvm", &tipo_config::config_scummvm, "extras\\config\\scummvm.ini"));
    t.push_back(ruta("config_qmx", &tipo_config::config_qmx, "qmx\\qmx.ini"));
    t.push_back(
        ruta("config_atari800", &tipo_config::config_atari800, "extras\\config\\altirra.ini"));
    t.push_back(ruta("config_apple", &tipo_config::config_apple, "extras\\config\\apple2.ini"));
    t.push_back(ruta("config_amiga", &tipo_config::config_amiga, "extras\\winuae\\winuae.ini"));
    t.push_back(ruta("config_atarise", &tipo_config::config_atarise, "extras\\config\\hatari.cfg"));
    // The key in the file is "mostrar_todos" though the field is mostrar_funcionan; renaming
    // either would lose users' saved values.
    t.push_back(booleano("opciones", "mostrar_todos", &tipo_config::mostrar_funcionan, false));
    t.push_back(
        booleano("opciones", "actualiza_juegos", &opciones.comprobar_actualizaciones, true));
    t.push_back(booleano("opciones", "apple2_joy", &tipo_config::apple2_joy, false));
    t.push_back(booleano("opciones", "amiga_vertical", &opciones.centrar_vertical, false));
    t.push_back(booleano("opciones", "amiga_horizontal", &opciones.centrar_horizontal, false));
    t.push_back(booleano("opciones", "descargar_extras", &tipo_config::descargar_extra, true));
    t.push_back(ruta("dir_manual", &tipo_config::dir_manual, "extras\\manual\\"));
    t.push_back(ruta("dir_maps", &tipo_config::dir_mapas, "extras\\maps\\"));
    t.push_back(ruta("dir_guias", &tipo_config::dir_guias, "extras\\walk\\"));
    t.push_back(ruta("dir_imgs", &tipo_config::dir_imgs, "extras\\imgs\\"));
    t.push_back(ruta("dir_mt32", &tipo_config::dir_mt32, "extras\\mt32"));
    t.push_back(ruta("dir_zips", &tipo_config::dir_zip, "zip_games\\"));

    // It follows the Altirra package, not the user.
    t.push_back(
        solo_lectura("opciones", "altirra_perfil", &seccion_altirra, seccion_altirra_defecto));
    // The server and the product, when the file does not name them.
    t.push_back(solo_lectura("servidor", "url_base", &url_base,
                             QStringLiteral("https://descargas.tarnyx.net")));
    // Empty defaults: with no file entry these stay empty strings.
    t.push_back(solo_lectura("servidor", "usuario", &usuario, QString()));
    t.push_back(solo_lectura("servidor", "certificado", &certificado, QString()));
    t.push_back(
        solo_lectura("servidor", "correo", &correo_soporte, QStringLiteral("soporte@tarnyx.net")));
    t.push_back(
        solo_lectura("servidor", "web", &web_soporte, QStringLiteral("https://www.tarnyx.net")));
    t.push_back(solo_lectura("servidor", "producto", &nombre_producto, QStringLiteral("Tarnyx")));
    // A native program per emulator that has a build of its own.
    for (const tipo_emulador_nativo& e : emuladores_nativos()) {
        // Every native-emulator row targets the same hash; each non-empty file value is inserted
        // under its own key.
        t.push_back({.seccion = "nativos",
                     .clave = e.clave,
                     .dato = tipo_dato::texto,
                     .campo = &programas_nativos,
                     .solo_lectura = true});
    }
    return t;
}

// Calls f with the setting a key fills, a field of cfg or a global.
template <class F> void con_campo(const tipo_clave& k, tipo_config& cfg, F&& f) {
    // Dispatches on the alternative that the row's campo variant holds.
    std::visit(
        [&](auto campo) {
            // A member pointer is applied to cfg; a plain pointer targets a global and ignores
            // cfg.
            if constexpr (std::is_member_object_pointer_v<decltype(campo)>)
                f(cfg.*campo);
            else
                f(*campo);
        },
        k.campo);
}

// True for member-pointer rows (part of a tipo_config), false for globals.
bool es_de_config(const tipo_clave& k) {
    return std::visit([](auto campo) { return std::is_member_object_pointer_v<decltype(campo)>; },
                      k.campo);
}

// For example a base "C:\Tarnyx\" and the default "qmx\qmx.ini" give "C:\Tarnyx\qmx\qmx.ini";
// other text rows use the default as is.
QString texto_defecto(const tipo_clave& k, const QString& dir_base) {
    return k.dato == tipo_dato::ruta ? dir_base + k.defecto_texto : k.defecto_texto;
}

// Limits come first, then the collapse to 0 or 1. escala (96 to 288, default 120): 300 gives 120,
// 150 stays 150. motor_msdos: 5 gives 1, 0 stays 0.
int32_t numero(const tipo_clave& k, int32_t n) {
    if (k.limites && (n < k.limites->first || n > k.limites->second))
        return k.defecto;
    return k.cero_o_uno && n != 0 ? 1 : n;
}

// For a uint8_t field, T() keeps only the low byte; numero runs before that cast, so with
// cero_o_uno a value of 256 becomes 1, not 0.
template <class T>
constexpr bool es_numero = std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t>;

// First-run value: sin_fichero when the row sets it, else defecto; strings take texto_defecto.
void poner_inicial(const tipo_clave& k, tipo_config& cfg, const QString& dir_base) {
    con_campo(k, cfg, [&](auto& v) {
        using T = std::remove_reference_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>)
            v = texto_defecto(k, dir_base);
        else if constexpr (std::is_same_v<T, bool>)
            v = k.sin_fichero.value_or(k.defecto) != 0;
        else if constexpr (es_numero<T>)
            v = T(numero(k, k.sin_fichero.value_or(k.defecto)));
        // A hash entry: a first run has none.
    });
}

} // namespace

// A function-local static, built on the first call only; rows hold addresses of globals, which
// never move.
const std::vector<tipo_clave>& tabla_claves() {
    static const std::vector<tipo_clave> tabla = construir_tabla();
    return tabla;
}

// Touches only member rows, so building a config has no effect on any global.
tipo_config config_inicial(const QString& dir_base) {
    tipo_config c;
    c.dir_base = dir_base;
    for (const tipo_clave& k : tabla_claves())
        if (es_de_config(k))
            poner_inicial(k, c, dir_base);
    return c;
}

// main_config is replaced first, then the global rows are set; con_campo ignores cfg for those
// rows.
void claves_sin_fichero(const QString& dir_base) {
    main_config = config_inicial(dir_base);
    for (const tipo_clave& k : tabla_claves())
        if (!es_de_config(k))
            poner_inicial(k, main_config, dir_base);
}

// Reads every row, read-only ones included; a missing key yields the default. Bools and numbers
// use defecto, not sin_fichero, so a file without "pantalla" turns full screen on.
void leer_claves(const tipo_ini& ini, const QString& dir_base) {
    for (const tipo_clave& k : tabla_claves()) {
        const QString seccion = QString::fromLatin1(k.seccion);
        const QString clave = QString::fromLatin1(k.clave);
        con_campo(k, main_config, [&](auto& v) {
            using T = std::remove_reference_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>) {
                v = ini_leer_texto(ini, seccion, clave, texto_defecto(k, dir_base));
            } else if constexpr (std::is_same_v<T, bool>) {
                v = ini_leer_bool(ini, seccion, clave, k.defecto != 0);
            } else if constexpr (es_numero<T>) {
                v = T(numero(k, ini_leer_entero(ini, seccion, clave, k.defecto)));
            } else {
                // An empty or absent value inserts nothing, so the hash only gains keys the file
                // names.
                const QString valor = ini_leer_texto(ini, seccion, clave, QString());
                if (!valor.isEmpty())
                    v.insert(clave, valor);
            }
        });
    }
}

// The ini holds whatever the caller loaded; only the writable rows' keys are overwritten, and
// everything else is left as it was.
void escribir_claves(tipo_ini& ini) {
    for (const tipo_clave& k : tabla_claves()) {
        if (k.solo_lectura)
            continue;
        con_campo(k, main_config, [&](auto& v) {
            using T = std::remove_reference_t<decltype(v)>;
            QString texto;
            if constexpr (std::is_same_v<T, QString>)
                texto = v;
            else if constexpr (std::is_same_v<T, bool>)
                texto = v ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (es_numero<T>)
                texto = QString::number(v);
            else
                return; // a hash is read only
            // Sets one key, adding it when missing; the order of the table sets the order in which
            // new keys are added.
            ini_poner(ini, QString::fromLatin1(k.seccion), QString::fromLatin1(k.clave), texto);
        });
    }
}
