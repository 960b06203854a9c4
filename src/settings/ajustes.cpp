#include "ajustes.h"

#include "claves.h"
#include "config.h"
#include "opciones.h"
#include "perfil_ini.h"
#include "platform/ficheros.h"
#include "platform/nombres_miembro.h"
#include "platform/rutas.h"
#include "platform/sistema.h"

QString ficheros_clean;
QString dirs_clean;

void config_por_defecto(const QString& dir_base) {
    // The version slot and the current game start anew too.
    opciones = tipo_opciones{};
    programas_nativos.clear();
    claves_sin_fichero(dir_base);
    dir_qmx = dir_base + "qmx\\";
}

void leer_ajustes() {
    const QString b = main_config.dir_base;
    config_por_defecto(b);
    const QString ruta = b + fichero_ajustes;
    if (!existe_fichero(ruta))
        return;
    tipo_ini ini;
    ini_cargar(ruta, ini, tipo_codificacion::nativa);
    leer_claves(ini, b);
}

bool escribir_ajustes(QString* error) {
    const QString ruta = main_config.dir_base + fichero_ajustes;
    tipo_ini ini;
    // Keeps section servidor and anything else as it is.
    ini_cargar(ruta, ini, tipo_codificacion::nativa);
    escribir_claves(ini);
    return ini_guardar(ruta, ini, error);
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
