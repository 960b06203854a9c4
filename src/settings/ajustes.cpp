#include "ajustes.h"

#include "config.h"
#include "opciones.h"
#include "perfil_ini.h"
#include "platform/ficheros.h"
#include "platform/nativos.h"
#include "platform/nombres_miembro.h"
#include "platform/rutas.h"
#include "platform/sistema.h"

QString ficheros_clean;
QString dirs_clean;

namespace {

// Server and product settings when the file does not name them.
const QString url_base_defecto = QStringLiteral("https://descargas.tarnyx.net");
const QString usuario_defecto = QString();
const QString correo_defecto = QStringLiteral("soporte@tarnyx.net");
const QString web_defecto = QStringLiteral("https://www.tarnyx.net");
const QString producto_defecto = QStringLiteral("Tarnyx");

struct tipo_rutas_defecto {
    QString config_dosbox, config_dosbox_x, config_scummvm, config_qmx, config_atari800,
        config_apple, config_amiga, config_atarise, dir_manual, dir_mapas, dir_guias, dir_imgs,
        dir_mt32, dir_zip;
};

tipo_rutas_defecto rutas_defecto(const QString& b) {
    return {b + "extras\\config\\dosbox.conf",
            b + "extras\\config\\dosbox-x.conf",
            b + "extras\\config\\scummvm.ini",
            b + "qmx\\qmx.ini",
            b + "extras\\config\\altirra.ini",
            b + "extras\\config\\apple2.ini",
            b + "extras\\winuae\\winuae.ini",
            b + "extras\\config\\hatari.cfg",
            b + "extras\\manual\\",
            b + "extras\\maps\\",
            b + "extras\\walk\\",
            b + "extras\\imgs\\",
            b + "extras\\mt32",
            b + "zip_games\\"};
}

// Genre keys of section "filtros", in check box order.
const char* const claves_filtros[8] = {"ag",       "arcade", "3d",  "simulador",
                                       "deportes", "puzles", "rpg", "coches"};

QString bool_texto(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void config_por_defecto(const QString& dir_base) {
    const tipo_rutas_defecto d = rutas_defecto(dir_base);
    main_config = tipo_config{};
    main_config.dir_base = dir_base;
    main_config.config_dosbox = d.config_dosbox;
    main_config.config_dosbox_x = d.config_dosbox_x;
    main_config.config_scummvm = d.config_scummvm;
    main_config.config_qmx = d.config_qmx;
    main_config.config_atari800 = d.config_atari800;
    main_config.config_apple = d.config_apple;
    main_config.config_amiga = d.config_amiga;
    main_config.config_atarise = d.config_atarise;
    main_config.dir_manual = d.dir_manual;
    main_config.dir_mapas = d.dir_mapas;
    main_config.dir_guias = d.dir_guias;
    main_config.dir_imgs = d.dir_imgs;
    main_config.dir_mt32 = d.dir_mt32;
    main_config.dir_zip = d.dir_zip;
    main_config.motor = 0;
    main_config.mostrar_funcionan = false;
    main_config.motor_msdos = 1;
    main_config.apple2_joy = false;
    main_config.descargar_extra = true;
    main_config.escala = 120;
    // The window's designed states: full screen off, the rest on.
    opciones = tipo_opciones{};
    idioma_sel = 200;
    dir_qmx = dir_base + "qmx\\";
    url_base = url_base_defecto;
    usuario = usuario_defecto;
    certificado.clear();
    correo_soporte = correo_defecto;
    web_soporte = web_defecto;
    nombre_producto = producto_defecto;
    seccion_altirra = seccion_altirra_defecto;
    programas_nativos.clear();
}

void leer_ajustes() {
    const QString b = main_config.dir_base;
    config_por_defecto(b);
    const QString ruta = b + fichero_ajustes;
    if (!existe_fichero(ruta))
        return;
    tipo_ini ini;
    ini_cargar(ruta, ini);
    const tipo_rutas_defecto d = rutas_defecto(b);
    auto texto = [&](const char* clave, const QString& def) {
        return ini_leer_texto(ini, "opciones", clave, def);
    };
    auto booleano = [&](const char* seccion, const char* clave, bool def) {
        return ini_leer_bool(ini, seccion, clave, def);
    };
    for (int k = 0; k < 8; ++k)
        opciones.generos[size_t(k)] = booleano("filtros", claves_filtros[k], true);
    main_config.motor = ini_leer_entero(ini, "opciones", "motor", 0);
    opciones.pantalla_completa = booleano("opciones", "pantalla", true);
    opciones.sonido = booleano("opciones", "sonido", true);
    opciones.mensaje_info = booleano("opciones", "ayuda", true);
    opciones.avanzado = booleano("opciones", "avanzado", false);
    idioma_sel = ini_leer_entero(ini, "opciones", "idioma", 200);
    main_config.config_dosbox = texto("config_dosbox", d.config_dosbox);
    main_config.config_dosbox_x = texto("config_dosbox_x", d.config_dosbox_x);
    main_config.config_scummvm = texto("config_scummvm", d.config_scummvm);
    main_config.config_qmx = texto("config_qmx", d.config_qmx);
    main_config.config_atari800 = texto("config_atari800", d.config_atari800);
    main_config.config_apple = texto("config_apple", d.config_apple);
    main_config.config_amiga = texto("config_amiga", d.config_amiga);
    main_config.config_atarise = texto("config_atarise", d.config_atarise);
    main_config.mostrar_funcionan = booleano("opciones", "mostrar_todos", false);
    opciones.comprobar_actualizaciones = booleano("opciones", "actualiza_juegos", true);
    // The engine buttons know only DOSBox (0) and DOSBox-X: anything else,
    // including values too large for the field, selects DOSBox-X.
    main_config.motor_msdos = ini_leer_entero(ini, "opciones", "motor_msdos", 1) == 0 ? 0 : 1;
    main_config.apple2_joy = booleano("opciones", "apple2_joy", false);
    opciones.centrar_vertical = booleano("opciones", "amiga_vertical", false);
    opciones.centrar_horizontal = booleano("opciones", "amiga_horizontal", false);
    main_config.dir_manual = texto("dir_manual", d.dir_manual);
    main_config.dir_mapas = texto("dir_maps", d.dir_mapas);
    main_config.dir_guias = texto("dir_guias", d.dir_guias);
    main_config.dir_imgs = texto("dir_imgs", d.dir_imgs);
    main_config.dir_mt32 = texto("dir_mt32", d.dir_mt32);
    main_config.dir_zip = texto("dir_zips", d.dir_zip);
    main_config.descargar_extra = booleano("opciones", "descargar_extras", true);
    main_config.escala = ini_leer_entero(ini, "opciones", "escala", 120);
    // Read only: it follows the Altirra package, not the user.
    seccion_altirra = texto("altirra_perfil", seccion_altirra_defecto);
    for (const tipo_emulador_nativo& e : emuladores_nativos()) {
        const QString programa = ini_leer_texto(ini, "nativos", e.clave, QString());
        if (!programa.isEmpty())
            programas_nativos.insert(QString::fromLatin1(e.clave), programa);
    }

    url_base = ini_leer_texto(ini, "servidor", "url_base", url_base_defecto);
    usuario = ini_leer_texto(ini, "servidor", "usuario", usuario_defecto);
    certificado = ini_leer_texto(ini, "servidor", "certificado", QString());
    correo_soporte = ini_leer_texto(ini, "servidor", "correo", correo_defecto);
    web_soporte = ini_leer_texto(ini, "servidor", "web", web_defecto);
    nombre_producto = ini_leer_texto(ini, "servidor", "producto", producto_defecto);
}

bool escribir_ajustes() {
    const QString ruta = main_config.dir_base + fichero_ajustes;
    tipo_ini ini;
    ini_cargar(ruta, ini); // keeps section servidor and anything else as it is
    for (int k = 0; k < 8; ++k)
        ini_poner(ini, "filtros", claves_filtros[k], bool_texto(opciones.generos[size_t(k)]));
    auto poner = [&](const char* clave, const QString& valor) {
        ini_poner(ini, "opciones", clave, valor);
    };
    poner("motor", QString::number(main_config.motor));
    poner("pantalla", bool_texto(opciones.pantalla_completa));
    poner("sonido", bool_texto(opciones.sonido));
    poner("ayuda", bool_texto(opciones.mensaje_info));
    poner("avanzado", bool_texto(opciones.avanzado));
    poner("idioma", QString::number(idioma_sel));
    poner("escala", QString::number(main_config.escala));
    poner("config_dosbox", main_config.config_dosbox);
    poner("config_dosbox_x", main_config.config_dosbox_x);
    poner("motor_msdos", QString::number(main_config.motor_msdos));
    poner("config_scummvm", main_config.config_scummvm);
    poner("config_qmx", main_config.config_qmx);
    poner("config_atari800", main_config.config_atari800);
    poner("config_apple", main_config.config_apple);
    poner("config_amiga", main_config.config_amiga);
    poner("config_atarise", main_config.config_atarise);
    poner("mostrar_todos", bool_texto(main_config.mostrar_funcionan));
    poner("actualiza_juegos", bool_texto(opciones.comprobar_actualizaciones));
    poner("apple2_joy", bool_texto(main_config.apple2_joy));
    poner("amiga_vertical", bool_texto(opciones.centrar_vertical));
    poner("amiga_horizontal", bool_texto(opciones.centrar_horizontal));
    poner("descargar_extras", bool_texto(main_config.descargar_extra));
    poner("dir_manual", main_config.dir_manual);
    poner("dir_maps", main_config.dir_mapas);
    poner("dir_guias", main_config.dir_guias);
    poner("dir_imgs", main_config.dir_imgs);
    poner("dir_mt32", main_config.dir_mt32);
    poner("dir_zips", main_config.dir_zip);
    return ini_guardar(ruta, ini);
}

bool nombre_relativo_seguro(const QString& nombre) {
    // These names are deleted or opened by the shell: no stream or drive
    // anywhere, and " .. " is as much a way up as "..".
    return nombre_contenido(nombre, {.admite_nul = true, .sin_dos_puntos = true, .recortar = true});
}

void limpieza_ficheros() {
    const QString b = main_config.dir_base;
    for (const QString& nombre : ficheros_clean.split(u'$'))
        if (nombre_relativo_seguro(nombre))
            borrar_fichero(b + nombre);
    for (const QString& nombre : dirs_clean.split(u'$')) {
        if (!nombre_relativo_seguro(nombre) || !existe_carpeta(b + nombre))
            continue;
        if (nombre == u"SAMNMAX.CD") {
            if (!existe_carpeta(b + nombre + "\\CD"))
                borrar_carpeta_entera(b + nombre);
        } else {
            borrar_carpeta_entera(b + nombre);
        }
    }
}

QString cambiar_path(const QString& ruta) {
    QString r = ruta;
    r.replace(u'/', u'\\');
    return r;
}

int64_t tamano_fichero(const QString& ruta) {
    return tamano_de_fichero(ruta);
}
