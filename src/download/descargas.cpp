#include "download/descargas.h"

#include "catalogue/disponibles.h"
#include "catalogue/juegos.h"
#include "catalogue/vista.h"
#include "download/api_client.h"
#include "download/credenciales.h"
#include "download/extraccion.h"
#include "download/forma_archivo.h"
#include "download/http.h"
#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"
#include "platform/ficheros.h"
#include "platform/nombres_miembro.h"
#include "platform/rutas.h"
#include "settings/config.h"

#include <algorithm>
#include <optional>

TApiClient* cliente_api = nullptr;
int32_t juego_descarga = -1;
int32_t tipo_descarga = 0;
bool descarga_ok = false;

namespace {

// How the last fetch ended, for the steps that follow it: the ".rar" try
// after a refused ".zip", the pictures after the list. cancelado: the user
// cancelled the password prompt; detenido: the user stopped the transfer.
// sin_espacio: the disk has not the room (said to the user), so nothing
// else is tried.
enum class tipo_fallo { ninguno, rechazado, informado, cancelado, detenido, sin_espacio };
tipo_fallo ultimo_fallo = tipo_fallo::ninguno;

TApiClient& cliente() {
    if (cliente_api == nullptr) // the dialog may not exist (headless start-up)
        crear_cliente_api();
    return *cliente_api;
}

QString nombre_de_fichero(const QString& ruta) {
    return ruta.mid(std::max(ruta.lastIndexOf('\\'), ruta.lastIndexOf('/')) + 1);
}

// English in every language, titled as an error box.
void mostrar_error_descarga(const QString& texto) {
    mostrar_caja(tipo_icono::error, QStringLiteral("Error"), texto);
}

// The download error dialog, naming what is missing when the caller said.
void informar(const QString& falta) {
    if (falta.isEmpty())
        mostrar_mensaje();
    else
        mostrar_error_descarga(texto_error_descarga() + "\n\n" + falta);
}

// A typed password whose login failed for another reason than a refusal
// (no server, a cut connection): the next login of the same Accept (the
// ".rar" after the ".zip") uses it rather than asking again. It is never
// stored, and goes when the Accept ends.
bool en_aceptar = false;
std::optional<tipo_password> tecleada_sin_respuesta;

// Logs in, asking again for the password as long as the server refuses it
// and the user does not cancel. A password is stored only once the server
// has taken it: one that failed for another reason (no server, the user's
// cancel) may be mistyped, and is not sent again unasked.
tipo_fallo iniciar_sesion(TApiClient& api, const QString& falta) {
    for (bool rechazada = false;; rechazada = true) {
        // After a refusal the user types it, whatever the store still holds.
        std::optional<tipo_password> password;
        if (!rechazada && tecleada_sin_respuesta)
            password.swap(tecleada_sin_respuesta);
        else
            password = password_para_login(rechazada);
        if (!password) // the user cancelled the prompt: nothing to report
            return tipo_fallo::cancelado;
        const auto sin_respuesta = [&] {
            if (en_aceptar && password->origen == tipo_password::tecleada)
                tecleada_sin_respuesta = std::move(password);
        };
        QString mensaje;
        bool dentro = false;
        try {
            dentro = api.login(usuario, password->texto, mensaje);
        } catch (const trabajo_cancelado&) {
            throw;
        } catch (const std::exception&) {
            sin_respuesta();
            throw;
        }
        if (dentro) {
            password_aceptada(*password);
            return tipo_fallo::ninguno;
        }
        if (api.ultimo_estado() != 401) {
            sin_respuesta();
            informar(falta);
            return tipo_fallo::informado;
        }
        password_rechazada(*password);
        password.reset();
        mostrar_error(texto_propio(tipo_texto::login_rechazado).arg(usuario));
    }
}

tipo_fallo traer_fichero(const QString& remoto, const QString& local, bool mostrar_error_,
                         const QString& falta, const QString& desempaquetar_en) {
    TApiClient& api = cliente();
    QString mensaje;
    try {
        url_de(QString()); // a plain-http server is refused before anything is asked
        const tipo_fallo f = iniciar_sesion(api, falta);
        if (f != tipo_fallo::ninguno)
            return f;
    } catch (const trabajo_cancelado&) {
        return tipo_fallo::detenido;
    } catch (const error_url_insegura& e) {
        mostrar_error(QString::fromUtf8(e.what()));
        return tipo_fallo::informado;
    } catch (const std::exception&) {
        informar(falta);
        return tipo_fallo::informado;
    }

    try {
        if (!api.downloadFile(remoto, local, mensaje, desempaquetar_en)) {
            // The local path is as it was: a refused file never lands there.
            if (!mostrar_error_)
                return tipo_fallo::rechazado;
            informar(falta);
            return tipo_fallo::informado;
        }
    } catch (const trabajo_cancelado&) {
        // The old file is as it was; the session stays open on the server
        // until it expires, as after a cut connection.
        return tipo_fallo::detenido;
    } catch (const error_sin_espacio& e) {
        mostrar_error(texto_propio(e.desempaquetar ? tipo_texto::espacio_insuficiente_desempaquetar
                                                   : tipo_texto::espacio_insuficiente)
                          .arg(nombre_de_fichero(remoto), tamano_legible(e.necesario),
                               ruta_visible(e.carpeta), tamano_legible(e.libre)));
        return tipo_fallo::sin_espacio;
    } catch (const error_no_es_archivo&) {
        // Said even for a file that may be missing on the server: a page in
        // its place is no refusal, and the user can mend the network.
        mostrar_error(
            texto_propio(tipo_texto::respuesta_no_archivo)
                .arg(nombre_de_fichero(remoto), nombre_de_tipo(archivo_por_nombre(local))));
        return tipo_fallo::informado;
    } catch (const std::exception&) {
        informar(falta);
        return tipo_fallo::informado;
    }

    try {
        if (!api.logout(mensaje)) {
            informar(falta);
            return tipo_fallo::informado;
        }
    } catch (const trabajo_cancelado&) {
        return tipo_fallo::detenido;
    } catch (const std::exception&) {
        informar(falta);
        return tipo_fallo::informado;
    }
    return tipo_fallo::ninguno;
}

// Unpacks a just-fetched ZIP file. One that cannot be unpacked (damaged, a
// target folder that cannot be made or written) is reported, and false
// returned; the file then stays where it was fetched to, as it does when the
// user cancels the unpacking (nothing reported then).
bool desempaquetar(const QString& destino, const QString& archivo, bool* cancelado = nullptr) {
    if (!crear_carpetas(destino)) {
        mostrar_error(texto_propio(tipo_texto::carpeta_no_creada).arg(ruta_visible(destino)));
        return false;
    }
    try {
        unzip_all(destino, archivo);
        return true;
    } catch (const trabajo_cancelado&) {
        if (cancelado)
            *cancelado = true;
        return false;
    } catch (const std::exception& e) {
        informar_descompresion(archivo, e);
        return false;
    }
}

// A game's RAR archive just fetched: false, after saying why (or after the
// user's cancel), when it cannot be unpacked. It stays on disk as fetched.
bool rar_sano(const QString& archivo) {
    try {
        comprobar_rar(archivo);
        return true;
    } catch (const trabajo_cancelado&) {
        return false;
    } catch (const error_extraccion& e) {
        informar_descompresion(archivo, e);
        return false;
    }
}

// Extras the server does not have are no fault; extras that arrived but
// could not be unpacked are (reported).
enum class tipo_extras { bien, no_desempaquetados, cancelados };

tipo_extras traer_extras() {
    const QString x = juego_dir(juego_descarga);
    if (!carpeta_contenida(x))
        return tipo_extras::bien;
    const QString local = main_config.dir_base + "extras\\" + x + "_extra.zip";
    if (!descargar_fichero(x + "_extra.zip", local, false, QString(),
                           main_config.dir_base + "\\extras"))
        return ultimo_fallo == tipo_fallo::detenido ? tipo_extras::cancelados : tipo_extras::bien;
    bool cancelado = false;
    if (desempaquetar(main_config.dir_base + "\\extras", local, &cancelado))
        return tipo_extras::bien;
    return cancelado ? tipo_extras::cancelados : tipo_extras::no_desempaquetados;
}

void aceptar() {
    const QString& base = main_config.dir_base;
    if (juego_descarga == -1) {
        // Without a list the pictures are of no use, and a second try would
        // only repeat the first one's prompt or error: every fault of the
        // list, a refusal included, is reported once and ends here.
        const QString lista = base + "tarnyx_list.zip";
        if (!descargar_fichero("tarnyx_list.zip", lista, true, QString(), base) ||
            !desempaquetar(base, lista))
            return;
        const QString imagenes = base + "tarnyx_imgs.zip";
        if (descargar_fichero("tarnyx_imgs.zip", imagenes, false, QString(), main_config.dir_imgs))
            desempaquetar(main_config.dir_imgs, imagenes);
        return; // the list is not a game: no re-check, no result, dialog stays
    }
    const int n = juego_descarga;
    if (n < 0 || n >= max_juegos)
        return;

    if (tipo_descarga == 2) {
        if (traer_extras() != tipo_extras::bien)
            return;
    } else if (games_final[size_t(n)].motor == motor_qmx) {
        const QString d = games_final[size_t(n)].dir;
        if (!carpeta_contenida(d)) {
            mostrar_mensaje();
            return;
        }
        if (!descargar_fichero(d + "_qmx.zip", base + "qmx\\roms\\" + d + ".zip", true))
            return;
    } else {
        const QString x = juego_dir(n);
        if (!carpeta_contenida(x)) {
            mostrar_mensaje();
            return;
        }
        const QString zip = main_config.dir_zip + x + ".zip";
        // The launch unpacks a game archive into TEMP: room for that too.
        const QString temp = base + "TEMP";
        if (!descargar_fichero(x + ".zip", zip, false, QString(), temp)) {
            if (ultimo_fallo == tipo_fallo::cancelado || ultimo_fallo == tipo_fallo::detenido ||
                ultimo_fallo == tipo_fallo::sin_espacio)
                return;
            const bool zip_rechazado = ultimo_fallo == tipo_fallo::rechazado;
            if (!descargar_fichero(x + ".rar", main_config.dir_zip + x + ".rar", true, QString(),
                                   temp))
                return;
            // The server has switched the game to ".rar": an older ".zip"
            // would be taken first and never match the catalogue again.
            if (zip_rechazado && existe_fichero(zip))
                borrar_fichero(zip);
            // An archive that cannot be unpacked is said now, as the launch
            // would say it, and is not taken for a game on disk.
            if (!rar_sano(main_config.dir_zip + x + ".rar")) {
                comprobar_juegos();
                mostrar_juegos();
                return;
            }
        }
        // The game is on disk: extras that cannot be unpacked are reported
        // but do not undo its download. Cancelled extras stop the workflow
        // (the user asked to stop), but the list shows the game's arrival.
        if (main_config.descargar_extra && traer_extras() == tipo_extras::cancelados) {
            comprobar_juegos();
            mostrar_juegos();
            dialogo_descarga_cerrar();
            return;
        }
    }

    comprobar_juegos();
    mostrar_juegos();
    descarga_ok = true;
    dialogo_descarga_cerrar();
}

} // namespace

void crear_cliente_api() {
    if (cliente_api == nullptr)
        cliente_api = new TApiClient();
}

void liberar_cliente_api() {
    delete cliente_api;
    cliente_api = nullptr;
}

bool carpeta_contenida(const QString& nombre) {
    // The name always gets a suffix (".zip", "_extra.zip"), so even an empty
    // one names a file inside the folder.
    return nombre_contenido(nombre, {.admite_la_carpeta = true, .admite_nul = true});
}

QString texto_error_descarga() {
    return "Error downloading. Pease contact " + correo_soporte + " or visit " + web_soporte;
}

void mostrar_mensaje() {
    mostrar_error_descarga(texto_error_descarga());
}

void informar_descompresion(const QString& archivo, const std::exception& e) {
    if (dynamic_cast<const error_extraccion_explicada*>(&e)) {
        mostrar_error(QString::fromUtf8(e.what()));
        return;
    }
    mostrar_error(
        con_detalle(texto_propio(tipo_texto::no_descomprime).arg(nombre_de_fichero(archivo)),
                    QString::fromUtf8(e.what())));
}

bool descargar_fichero(const QString& remoto, const QString& local, bool mostrar_error_,
                       const QString& falta, const QString& desempaquetar_en) {
    ultimo_fallo = traer_fichero(remoto, local, mostrar_error_, falta, desempaquetar_en);
    return ultimo_fallo == tipo_fallo::ninguno;
}

bool descarga_cancelada() {
    return ultimo_fallo == tipo_fallo::detenido;
}

void descargar_extras() {
    traer_extras();
}

bool descargar_juego(int n, int tipo) {
    juego_descarga = n;
    descarga_ok = false;
    tipo_descarga = tipo;
    if (tipo == 0)
        aceptar_descarga();
    else if (tipo >= 1 && tipo <= 3)
        dialogo_descarga_mostrar(tipo);
    return descarga_ok;
}

void aceptar_descarga() {
    en_aceptar = true;
    struct al_terminar {
        ~al_terminar() {
            en_aceptar = false;
            tecleada_sin_respuesta.reset();
        }
    } fin;
    // Runs inside a button's or the start-up's event: nothing may escape.
    try {
        aceptar();
    } catch (const trabajo_cancelado&) {
        // A cancel that reached this far ends the workflow quietly too.
    } catch (const std::exception& e) {
        mostrar_error(texto_propio(tipo_texto::error_inesperado).arg(QString::fromUtf8(e.what())));
    }
}

QString comprobar_version_lista() {
    return cliente().GetServerVersion();
}

uint32_t comprobar_crc_emu(const QString& emulador) {
    bool ok = false;
    const QString texto = cliente().GetEmuCRC(emulador);
    // Only a whole decimal number that fits 32 bits is a checksum; anything
    // else counts as none, which only means no update is offered.
    const qulonglong valor = texto.toULongLong(&ok, 10);
    if (!ok || valor > 0xFFFFFFFFull || texto.startsWith('+') || texto.startsWith('-'))
        return 0;
    return uint32_t(valor);
}
