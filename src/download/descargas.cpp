#include "download/descargas.h"

#include "catalogue/disponibles.h"
#include "catalogue/juegos.h"
#include "catalogue/vista.h"
#include "download/api_client.h"
#include "download/credenciales.h"
#include "download/extraccion.h"
#include "download/http.h"
#include "settings/config.h"
#include "ui/interaccion.h"

#include <QRegularExpression>

TApiClient* cliente_api = nullptr;
int32_t juego_descarga = -1;
int32_t tipo_descarga = 0;
bool descarga_ok = false;

namespace {

// Set when the user cancelled the password prompt of the last fetch: the
// Accept procedure then stops instead of asking again for the next try.
bool password_cancelada = false;

TApiClient& cliente() {
    if (cliente_api == nullptr) // the dialog may not exist (headless start-up)
        crear_cliente_api();
    return *cliente_api;
}

// The busy window in unpacking mode around one extraction; it never stays
// on screen, not even when the extraction throws.
struct ocupado_descomprimiendo {
    ocupado_descomprimiendo() { ocupado_mostrar(1); }
    ~ocupado_descomprimiendo() { ocupado_ocultar(); }
};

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
    if (nombre.startsWith('\\') || nombre.startsWith('/') ||
        (nombre.size() >= 2 && nombre[1] == ':'))
        return false;
    for (const QString& parte : nombre.split(QRegularExpression("[\\\\/]")))
        if (parte == "..")
            return false;
    return true;
}

void mostrar_mensaje() {
    // English in every language, titled as an error box.
    mostrar_caja(tipo_icono::error, QStringLiteral("Error"),
                 "Error downloading. Pease contact " + correo_soporte + " or visit " + web_soporte);
}

bool descargar_fichero(const QString& remoto, const QString& local, bool mostrar_error_) {
    TApiClient& api = cliente();
    QString mensaje;
    password_cancelada = false;
    try {
        url_de(QString()); // a plain-http server is refused before anything is asked
        std::optional<QString> password = password_para_login();
        if (!password) { // the user cancelled the prompt: nothing to report
            password_cancelada = true;
            return false;
        }
        const bool dentro = api.login(usuario, *password, mensaje);
        password.reset();
        if (!dentro) {
            // A refused password is forgotten, so the next try asks for it
            // again and the user can replace a wrong one.
            if (api.ultimo_estado() == 401)
                borrar_password();
            mostrar_mensaje();
            return false;
        }
    } catch (const error_url_insegura& e) {
        mostrar_error(QString::fromUtf8(e.what()));
        return false;
    } catch (const std::exception&) {
        mostrar_mensaje();
        return false;
    }

    try {
        if (!api.downloadFile(remoto, local, mensaje)) {
            // The local path is as it was: a refused file never lands there.
            if (mostrar_error_)
                mostrar_mensaje();
            return false;
        }
    } catch (const std::exception&) {
        mostrar_mensaje();
        return false;
    }

    try {
        if (!api.logout(mensaje)) {
            mostrar_mensaje();
            return false;
        }
    } catch (const std::exception&) {
        mostrar_mensaje();
        return false;
    }
    return true;
}

void descargar_extras() {
    const QString x = juego_dir(juego_descarga);
    if (!carpeta_contenida(x))
        return;
    const QString local = main_config.dir_base + "extras\\" + x + "_extra.zip";
    if (descargar_fichero(x + "_extra.zip", local, false))
        unzip_all(main_config.dir_base + "\\extras", local);
}

void aceptar_descarga() {
    const QString& base = main_config.dir_base;
    if (juego_descarga == -1) {
        if (descargar_fichero("tarnyx_list.zip", base + "tarnyx_list.zip", false)) {
            ocupado_descomprimiendo ocupado;
            unzip_all(base, base + "tarnyx_list.zip");
        }
        if (descargar_fichero("tarnyx_imgs.zip", base + "tarnyx_imgs.zip", false)) {
            ocupado_descomprimiendo ocupado;
            unzip_all(main_config.dir_imgs, base + "tarnyx_imgs.zip");
        }
        return; // the list is not a game: no re-check, no result, dialog stays
    }
    const int n = juego_descarga;
    if (n < 0 || n >= max_juegos)
        return;

    if (tipo_descarga == 2) {
        descargar_extras();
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
        if (!descargar_fichero(x + ".zip", main_config.dir_zip + x + ".zip", false) &&
            (password_cancelada ||
             !descargar_fichero(x + ".rar", main_config.dir_zip + x + ".rar", true)))
            return;
        if (main_config.descargar_extra)
            descargar_extras();
    }

    comprobar_juegos();
    mostrar_juegos();
    descarga_ok = true;
    dialogo_descarga_cerrar();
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
