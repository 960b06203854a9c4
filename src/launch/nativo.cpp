#include "launch/nativo.h"

#include "catalogue/juegos.h"
#include "platform/ficheros.h"
#include "platform/nativos.h"
#include "platform/rutas.h"
#include "settings/config.h"

QString clave_nativa(int32_t motor) {
    switch (motor) {
    case motor_scummvm:
        return QStringLiteral("scummvm");
    case motor_atarise:
        return QStringLiteral("hatari");
    default:
        return QString();
    }
}

namespace {

QString programa_de(const QString& clave) {
    return programa_nativo(clave, main_config.dir_base, programas_nativos.value(clave));
}

// ScummVM writes its settings file on first use, but the launcher edits only
// files that exist: one started here makes sound and the MT-32 folder apply
// from the first launch on.
void asegurar_ajustes_scummvm() {
    const QString ini = main_config.config_scummvm;
    if (ini.isEmpty() || existe_fichero(ini))
        return;
    const qsizetype barra = ini.lastIndexOf(u'\\');
    if (barra > 0)
        crear_carpetas(ini.left(barra));
    escribir_fichero(ini, "[scummvm]\r\n");
}

} // namespace

bool servido_por_nativo(int32_t motor) {
    const QString clave = clave_nativa(motor);
    const tipo_emulador_nativo* e = emulador_nativo(clave);
    if (e == nullptr || existe_fichero(main_config.dir_base + QLatin1String(e->paquete)))
        return false;
    return !programa_de(clave).isEmpty();
}

void preparar_nativo(int32_t motor, tipo_lanzamiento& l) {
    const QString clave = clave_nativa(motor);
    if (clave.isEmpty())
        return;
    const QString programa = programa_de(clave);
    if (programa.isEmpty())
        return;
    l.nativo = tipo_nativo{clave, programa};
    for (tipo_edicion& e : l.ediciones)
        if (auto* x = std::get_if<tipo_clave_ini>(&e)) {
            if (es_ruta_windows(x->valor))
                x->valor = ruta_host(x->valor);
            x->codificacion = tipo_codificacion::nativa;
        }
    if (motor == motor_scummvm) {
        asegurar_ajustes_scummvm();
        // Start-up wrote the MT-32 folder before the file may have existed.
        l.ediciones.insert(l.ediciones.begin(), tipo_clave_ini{1, "scummvm", "extrapath",
                                                               ruta_host(main_config.dir_mt32),
                                                               tipo_codificacion::nativa});
    }
}
