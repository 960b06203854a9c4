#include "launch/ejecutar.h"

#include "catalogue/juegos.h"
#include "download/descargas.h"
#include "download/extraccion.h"
#include "i18n/saltos.h"
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"
#include "launch/comprobar_emu.h"
#include "launch/crc32.h"
#include "launch/guardado.h"
#include "launch/lanzamiento.h"
#include "launch/nativo.h"
#include "launch/partidas.h"
#include "platform/ficheros.h"
#include "platform/nombres_miembro.h"
#include "platform/rutas.h"
#include "settings/ajustes.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <exception>
#include <optional>

QString tecla_disco(int32_t motor, int motor_msdos) {
    switch (motor) {
    case motor_msdos_:
        return motor_msdos == 0 ? "CONTROL+F4" : "F11+O";
    case motor_apple:
        return "F3";
    case motor_atari800:
        return "ALT+O";
    case motor_amiga:
        return "FIN+F1";
    case motor_atarise:
        return "F11";
    default:
        return {};
    }
}

QString texto_mensaje(const QString& mensaje, int32_t motor, int motor_msdos) {
    QString m = mensaje;
    m.replace(QStringLiteral("[KEY_DISK]"), tecla_disco(motor, motor_msdos));
    return con_saltos(m);
}

bool carpeta_dentro_de_temp(const QString& dir) {
    // "", "." and the like name TEMP itself, which would be emptied whole.
    return nombre_contenido(dir, {.admite_nul = true});
}

namespace {

// Unpacks an archived game into TEMP; the game folder, or nothing when the
// folder name would leave TEMP.
std::optional<QString> preparar_archivo(int n, const QString& d, uint8_t k) {
    const QString archivo = main_config.dir_zip + d + (k == 1 ? ".zip" : ".rar");
    const QString b = main_config.dir_base;
    // What the game wrote at its last run is kept first, compared with the
    // archive it was unpacked from, before a new download may replace it.
    if (carpeta_dentro_de_temp(d) && !guardar_antes_de_vaciar(b, d))
        return std::nullopt;
    const uint32_t c = juego_crc32(n);
    if (c != 0 && crc32file(archivo) != c)
        descargar_juego(n, 3);

    if (!carpeta_dentro_de_temp(d))
        return std::nullopt;
    const QString t = cambiar_path(b + "TEMP" + "\\" + d);
    quitar_carpeta_juego(b, d);
    crear_carpetas(t);
    try {
        if (k == 1)
            descomprime_zip(archivo, t);
        else
            descomprime_rar(archivo, t);
    } catch (const trabajo_cancelado&) {
        // Half a game is of no use; the launch stops quietly.
        borrar_carpeta_entera(t);
        throw;
    } catch (const error_extraccion& e) {
        informar_descompresion(archivo, e); // the launch ends here
        return std::nullopt;
    }
    if (!devolver_tras_desempaquetar(b, d, archivo))
        return std::nullopt;
    return cambiar_path("TEMP\\" + d);
}

tipo_lanzamiento lanzamiento_de(int32_t motor, int n, const QString& carpeta) {
    const tipo_entrada_motor e = entrada_motor(n, carpeta);
    switch (motor) {
    case motor_msdos_:
        return lanzamiento_msdos(e);
    case motor_scummvm:
        return lanzamiento_scummvm(e);
    case motor_apple:
        return lanzamiento_apple2(e);
    case motor_atari800:
        return lanzamiento_atari800(e);
    case motor_amiga:
        return lanzamiento_amiga(e);
    case motor_atarise:
        return lanzamiento_atarist(e);
    case motor_win98:
        return lanzamiento_win98(e);
    case motor_win3:
        return lanzamiento_win3(e);
    case motor_segasaturn:
        return lanzamiento_saturn(e);
    case motor_snes:
        return lanzamiento_snes(e);
    default:
        return lanzamiento_n64(e);
    }
}

void ejecutar(int n) {
    estoy_ejecutando = true;
    if (juego_mal(n) && !descargar_juego(n, 1))
        return;

    const int32_t motor = main_config.motor;
    if (motor == motor_qmx) {
        realizar_lanzamiento(lanzamiento_qmx(entrada_motor(n, QString())));
        return;
    }

    const QString d = juego_dir(n);
    const uint8_t k = juego_es_zip(n);
    QString carpeta = d;
    if (k == 1 || k == 2) {
        const std::optional<QString> c = preparar_archivo(n, d, k);
        if (!c)
            return;
        carpeta = *c;
    }

    if (opciones.mensaje_info && motor != motor_scummvm) {
        const QString m = juego_mensaje(n);
        if (!m.isEmpty())
            mostrar_info(texto_mensaje(m, motor, main_config.motor_msdos));
    }

    if (!comprobar_emu(motor))
        return;
    if (motor < 0 || motor > motor_n64)
        return;
    tipo_lanzamiento l = lanzamiento_de(motor, n, carpeta);
    preparar_nativo(motor, l);
    const std::optional<tipo_proceso> proceso = realizar_lanzamiento(l);
    // A close while the game runs must leave its folder alone.
    if (proceso && (k == 1 || k == 2))
        anotar_proceso(main_config.dir_base, d, *proceso);
}

} // namespace

void form_principal_execute() {
    const int n = numero_juego();
    if (n < 0)
        return;
    // A file that cannot be read (the archive for its checksum, a damaged
    // archive) ends the launch with the reason shown.
    try {
        ejecutar(n);
    } catch (const trabajo_cancelado&) {
        // The user stopped a checksum or an unpacking: nothing to report.
    } catch (const std::exception& e) {
        mostrar_error(QString::fromUtf8(e.what()));
    }
}
