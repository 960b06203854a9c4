// The start-up and shut-down sequences of the main window: they reach into
// every subsystem (settings, language, emulator settings files, checksums,
// catalogue), so they sit above all of them.
#include "inicio/principal.h"

#include "catalogue/juegos.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "launch/guardado.h"
#include "launch/ini_config.h"
#include "platform/ficheros.h"
#include "platform/nativos.h"
#include "platform/rutas.h"
#include "platform/sistema.h"
#include "settings/ajustes.h"
#include "settings/config.h"
#include "settings/opciones.h"

namespace {

// The emulators' settings that hold the base folder, and the DOSBox start
// file; failures are told once, whichever files they hit.
void escribir_ficheros_de_arranque(const QString& b) {
    // The DOSBox start file mounts the program folder as drive C:.
    const QString inicio = cambiar_path(b + "TEMP" + "\\tarnyx.conf");
    if (!escribir_texto_ansi(inicio, {"[autoexec]", "mount c: \"" + b + "\""}))
        mostrar_error(texto_propio(tipo_texto::inicio_no_escrito).arg(ruta_visible(inicio)));

    // A native ScummVM reads its settings file with host paths, in the
    // system's own encoding. A file that cannot be changed stays as it was;
    // the user hears of it once, whichever keys it missed.
    tipo_no_escritos fallos;
    const auto poner = [&fallos](int32_t selector, const QString& seccion, const QString& clave,
                                 const QString& valor,
                                 tipo_codificacion c = tipo_codificacion::ansi) {
        QString error;
        if (!cambiar_ini(selector, seccion, clave, valor, c, &error))
            fallos.anotar(fichero_de_selector(selector), error);
    };
    const bool scummvm_nativo =
        !programa_nativo("scummvm", b, programas_nativos.value("scummvm")).isEmpty();
    poner(1, "scummvm", "extrapath",
          scummvm_nativo ? ruta_host(main_config.dir_mt32) : main_config.dir_mt32,
          scummvm_nativo ? tipo_codificacion::nativa : tipo_codificacion::ansi);
    crear_carpetas(dir_qmx);
    poner(255, "qmx", "auto_exec", "1");
    poner(255, "dir", "arcade", dir_qmx + "roms;");
    poner(255, "dir", "dir_samples", dir_qmx + "samples");
    poner(255, "dir", "spectrum_rom_48", dir_qmx + "roms\\spectrum.zip");
    poner(255, "dir", "spectrum_rom_128", dir_qmx + "roms\\spec128.zip");
    poner(255, "dir", "spectrum_rom_plus3", dir_qmx + "roms\\plus3.zip");
    QString error;
    if (!cambiar_config_bsnes(" Saves:", "  Saves: " + b + "extras\\nvram\\", &error))
        fallos.anotar(fichero_ares(), error);
    if (!fallos.vacio())
        mostrar_error(fallos.texto());
}

} // namespace

void form_principal_create() {
    joysticks_conectados = contar_joysticks();
    total_juegos = 0;
    main_config.dir_base = carpeta_programa();
    const QString b = main_config.dir_base;
    // An installed program's base folder is made here at the first start;
    // when it cannot be, every later write would fail one by one, so the
    // user hears it once, naming the folder, and those writes are not tried.
    const bool base_hecha = crear_carpetas(cambiar_path(b + "TEMP"));
    leer_ajustes();
    seleccionar_idioma();
    if (!base_hecha)
        mostrar_error(texto_propio(tipo_texto::base_no_creada).arg(ruta_visible(b)));
    rellenar_list_descarga();
    // Games left unpacked by a close while they ran (or by a program that
    // did not close) have their saves kept now.
    recoger_partidas_al_arrancar(b);
    dir_qmx = b + "qmx\\";
    if (base_hecha)
        escribir_ficheros_de_arranque(b);

    if (joysticks_conectados == 0)
        main_config.apple2_joy = false;
    estoy_ejecutando = true;
    ejecutar_setup = false;
    opciones.juego_actual = -1;
    for (int k = 0; k <= 9; ++k)
        crc32_revisado[size_t(k)] = false;
}

bool form_principal_close() {
    const QString b = main_config.dir_base;
    // TEMP goes, but for the folders of games still running; what the
    // others wrote is kept first.
    recoger_partidas_al_cerrar(b);
    borrar_fichero(b + "extras\\win98\\win98.img");
    borrar_fichero(b + "extras\\win3\\win3.img");
    borrar_fichero(b + "stderr.txt");
    borrar_fichero(b + "stdout.txt");
    limpieza_ficheros();
    if (!existe_carpeta(b))
        return true;
    QString error;
    if (escribir_ajustes(&error))
        return true;
    mostrar_error(con_detalle(
        texto_propio(tipo_texto::ajustes_no_guardados).arg(ruta_visible(b + fichero_ajustes)),
        error));
    return false;
}
