/*
 * Carries out the launch an engine describes. It makes each edit in turn, asks the user when any
 * file could not be written, and then starts the native build or the Windows executable. realizar
 * dispatches one edit by its variant type and notes failed writes. texto_error_arranque words a
 * start failure, and entrada_motor gathers an engine's inputs from the store and settings.
 */
#include "launch/lanzamiento.h"

#include "download/extraccion.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "launch/ini_config.h"
#include "platform/arranque.h"
#include "platform/ficheros.h"
#include "platform/nativos.h"

#include <type_traits>

bool contiene(const QString& texto, const QString& buscado) {
    return texto.contains(buscado, Qt::CaseInsensitive);
}

namespace {

// Makes one edit; a file that could not be written is noted, and stays as
// it was.
void realizar(const tipo_edicion& e, tipo_no_escritos& fallos) {
    // The if constexpr chain picks one branch per alternative at compile time; the last branch
    // handles tipo_imagen_sistema.
    std::visit(
        [&fallos](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            QString error;
            if constexpr (std::is_same_v<T, tipo_clave_ini>) {
                if (!cambiar_ini(x.selector, x.seccion, x.clave, x.valor, x.codificacion, &error))
                    fallos.anotar(fichero_de_selector(x.selector), error);
            } else if constexpr (std::is_same_v<T, tipo_linea_ares>) {
                if (!cambiar_config_bsnes(x.busca, x.linea, &error))
                    fallos.anotar(fichero_ares(), error);
            } else if constexpr (std::is_same_v<T, tipo_fichero_texto>) {
                // The emulator would run whatever batch file is on disk.
                if (!escribir_texto_ansi(x.ruta, x.lineas, &error))
                    fallos.anotar(x.ruta, error);
            } else {
                // An image still in use stays for the extraction to overwrite.
                borrar_fichero(x.imagen);
                // An extraction failure is not caught here. It leaves realizar_lanzamiento, so the
                // remaining edits and the start do not happen.
                descomprime_zip(x.archivo, x.carpeta);
            }
        },
        e);
}

} // namespace

QString texto_error_arranque(const tipo_error_arranque& e) {
    switch (e.fallo) {
    case tipo_fallo_arranque::no_encontrado:
        return con_detalle(texto_propio(tipo_texto::programa_no_encontrado).arg(e.programa),
                           e.detalle);
    case tipo_fallo_arranque::sin_wine:
        return con_detalle(texto_propio(tipo_texto::programa_sin_wine).arg(e.programa), e.detalle);
    case tipo_fallo_arranque::no_arranca:
        // no_arranca falls through to the shared message below, which also covers any other value.
        break;
    }
    return con_detalle(texto_propio(tipo_texto::programa_no_arranca).arg(e.programa), e.detalle);
}

std::optional<tipo_proceso> realizar_lanzamiento(const tipo_lanzamiento& l) {
    tipo_no_escritos fallos;
    for (const tipo_edicion& e : l.ediciones)
        realizar(e, fallos);
    // The game would start with the last launch's settings, or another
    // game's batch file: the user decides, knowing which files.
    if (!fallos.vacio() &&
        !preguntar(tipo_icono::aviso, tipo_botones::aceptar_cancelar,
                   fallos.texto() + "\n\n" + texto_propio(tipo_texto::arrancar_igualmente)))
        return std::nullopt;
    tipo_error_arranque error;
    tipo_proceso proceso;
    // When a native build is set, its program and adapter key are used and ejecutable is ignored;
    // only the Windows start receives the main window.
    const bool ok = l.nativo ? iniciar_programa_nativo(l.nativo->programa, l.nativo->clave,
                                                       l.parametros, &error, &proceso)
                             : iniciar_programa(l.ejecutable, l.parametros, &error,
                                                ventana_principal(), &proceso);
    if (!ok) {
        mostrar_error(texto_error_arranque(error));
        return std::nullopt;
    }
    return proceso;
}

tipo_entrada_motor entrada_motor(int n, const QString& carpeta) {
    // The values follow tipo_entrada_motor's field order. juego, config and opciones bind to the
    // globals, so the entry must not outlive them.
    return {games_final[n], opciones.version, version_juego(n), main_config,    opciones,
            carpeta,        ejecutar_setup,   idioma_ind,       seccion_altirra};
}
