/*
 * Client calls that build a request with peticion_a, run it on a worker and turn the status and
 * body into a result, a message and the session token. login stores the token on 200 and keeps it
 * on 201. It clears the token on every other outcome, including a thrown exchange. logout and
 * downloadFile refuse to send without a token and pass it as a bearer header. consulta turns every
 * failure into "0" except the user's cancel.
 */
#include "download/api_client.h"

#include "download/descarga_fichero.h"
#include "download/http.h"
#include "interaccion/trabajo.h"
#include "platform/ficheros.h"
#include "platform/rutas.h"

#include <QUrl>

namespace {

// Leading and trailing spaces and control characters go.
QString recortar(const QByteArray& cuerpo) {
    QString s = QString::fromUtf8(cuerpo);
    qsizetype a = 0, b = s.size();
    // Code units up to 32 cover the space and the C0 controls; DEL and other characters are kept.
    while (a < b && s[a].unicode() <= 32)
        ++a;
    while (b > a && s[b - 1].unicode() <= 32)
        --b;
    return s.mid(a, b - a);
}

QByteArray bearer(const QString& token) {
    return "Authorization: Bearer " + token.toUtf8();
}

// Names go into the path percent-encoded, so that a space or "#" in a game's
// folder name cannot change which URL is asked for.
QString codificar(const QString& nombre) {
    // "/" stays as it is so that folders in a remote path keep their separators: "Mi
    // juego#2/a.zip" becomes "Mi%20juego%232/a.zip".
    return QString::fromLatin1(QUrl::toPercentEncoding(nombre, "/"));
}

QString carpeta_de(const QString& ruta) {
    // Either separator counts. "C:\juegos\a.zip" gives "C:\juegos"; a name with no separator, or
    // with one only at position 0, gives an empty text, so no folder is created.
    const qsizetype i = std::max(ruta.lastIndexOf('\\'), ruta.lastIndexOf('/'));
    return i > 0 ? ruta.left(i) : QString();
}

} // namespace

// An exchange with the server, sent from a worker so the windows keep
// painting; the busy window shows only if it takes long.
tipo_respuesta_http TApiClient::intercambio(tipo_peticion_http& p, int modo) {
    tipo_trabajo t(modo);
    // t is a local, so p.trabajo is valid only during this call.
    p.trabajo = &t;
    tipo_conexion_http* c = FConexion.get();
    return en_trabajador(t, [&p, c] { return enviar_peticion(p, c); });
}

QString TApiClient::consulta(const QString& ruta, const QString& miembro) {
    try {
        tipo_peticion_http p = peticion_a(ruta);
        tipo_respuesta_http r = intercambio(p, modo_servidor);
        // Any status but 200 gives "0". miembro_como_texto also gives "0" for a member that is
        // absent or neither text nor number.
        if (r.estado != 200)
            return "0";
        return miembro_como_texto(r.cuerpo, miembro);
    } catch (const trabajo_cancelado&) {
        // The user's answer, not the server's: "0" would read as "no
        // checksum" and let a package through unchecked.
        throw;
    } catch (const std::exception&) {
        // error_transferencia derives from std::runtime_error, so a failed connection also ends
        // here as "0".
        return "0";
    }
}

bool TApiClient::login(const QString& usuario, const QString& password, QString& mensaje) {
    mensaje.clear();
    tipo_respuesta_http r;
    try {
        tipo_peticion_http p = peticion_a("/tarnyx/login");
        p.post = true;
        p.cabeceras << "Content-Type: application/json";
        p.cuerpo = escribir_json(TLoginRequest{usuario, password});
        r = intercambio(p, modo_servidor);
    } catch (...) {
        // A failed exchange leaves no session behind before the error goes up.
        FToken.clear();
        throw;
    }
    // Set only once a reply has arrived.
    FEstado = r.estado;
    const QString cuerpo = recortar(r.cuerpo);

    // A 401 goes on so that the server's own message can be shown.
    if (r.estado != 200 && r.estado != 201 && r.estado != 401) {
        FToken.clear();
        mensaje = QString("Error HTTP %1: %2").arg(r.estado).arg(cuerpo);
        return false;
    }
    // Any body that is not a JSON object after trimming, such as an HTML page, is reported in
    // full.
    if (cuerpo.isEmpty() || cuerpo[0] != '{') {
        FToken.clear();
        mensaje = QString("Respuesta inesperada en login: HTTP %1 - %2").arg(r.estado).arg(cuerpo);
        return false;
    }
    QString error;
    std::optional<TLoginResponse> respuesta = leer_login(cuerpo, error);
    if (!respuesta) {
        FToken.clear();
        mensaje = "Error parseando login: " + error + " | Raw=" + cuerpo;
        return false;
    }
    if (!respuesta->Ok) {
        FToken.clear();
        mensaje = "Respuesta de login no valida";
        return false;
    }
    mensaje = respuesta->Mensaje;
    if (r.estado == 200) {
        FToken = respuesta->Token;
        return true;
    }
    if (r.estado == 201) // the server reuses the session already open
        return true;
    // A 401, even with Ok true, ends the session and returns the server's message with false.
    FToken.clear();
    return false;
}

bool TApiClient::logout(QString& mensaje) {
    mensaje.clear();
    if (FToken.isEmpty()) {
        mensaje = "No hay token";
        return false;
    }
    tipo_peticion_http p = peticion_a("/tarnyx/logout");
    p.post = true;
    p.cabeceras << bearer(FToken) << "Content-Type: application/json";
    tipo_respuesta_http r = intercambio(p, modo_servidor);
    FEstado = r.estado;
    const QString cuerpo = recortar(r.cuerpo);

    // On any failure, including a 401, the token is kept.
    if (r.estado != 200 && r.estado != 401) {
        mensaje = QString("Error HTTP %1: %2").arg(r.estado).arg(cuerpo);
        return false;
    }
    if (cuerpo.isEmpty() || cuerpo[0] != '{') {
        mensaje = QString("Respuesta inesperada en logout: HTTP %1 - %2").arg(r.estado).arg(cuerpo);
        return false;
    }
    QString error;
    std::optional<TMessageResponse> respuesta = leer_mensaje(cuerpo, error);
    if (!respuesta) {
        mensaje = "Error parseando logout: " + error + " | Raw=" + cuerpo;
        return false;
    }
    mensaje = respuesta->Mensaje;
    if (r.estado == 200 && respuesta->Ok) {
        FToken.clear();
        return true;
    }
    return false;
}

bool TApiClient::downloadFile(const QString& remoto, const QString& local_path, QString& mensaje,
                              const QString& desempaquetar_en) {
    mensaje.clear();
    if (FToken.isEmpty()) {
        mensaje = "No hay token";
        return false;
    }
    const QString carpeta = carpeta_de(local_path);
    // A folder that cannot be made throws, while an HTTP failure only returns false.
    if (!carpeta.isEmpty() && !crear_carpetas(carpeta))
        throw error_transferencia(
            QString("No se puede crear la carpeta %1").arg(carpeta).toStdString());

    tipo_peticion_http p = peticion_a("/tarnyx/download/" + codificar(remoto));
    p.cabeceras << bearer(FToken);
    tipo_trabajo t(modo_descarga);
    t.poner_nombre(remoto);
    p.trabajo = &t;
    tipo_conexion_http* c = FConexion.get();
    const tipo_descarga_fichero d{local_path, remoto, desempaquetar_en};
    // The value that en_trabajador hands back here is the HTTP status of the download.
    FEstado = en_trabajador(t, [&] { return descargar_a_fichero(p, c, d); });
    if (FEstado != 200) {
        mensaje = QString("Error HTTP %1").arg(FEstado);
        return false;
    }
    mensaje = "Fichero descargado correctamente";
    return true;
}

QString TApiClient::GetServerVersion() {
    try {
        // consulta lets a cancel through; here it becomes "0", while GetEmuCRC lets it reach the
        // caller.
        return consulta("//api/version", "Version");
    } catch (const trabajo_cancelado&) {
        // The user would not wait for the server: no newer list is offered.
        return "0";
    }
}

QString TApiClient::GetEmuCRC(const QString& emulador) {
    return consulta("//api/crc/" + codificar(emulador), "CRC");
}
