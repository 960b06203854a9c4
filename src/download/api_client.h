// TApiClient: the program's only client of the download server (HTTPS with
// a session token). It knows nothing of games or folders; the download
// workflow decides what goes where and turns every failure into one dialog.
//
// Every request goes to url_base followed by a fixed path. The server's
// certificate is always verified; "certificado" may name an extra CA
// certificate (PEM) to trust, and a url_base that is not https is refused.
#pragma once

#include "download/api_json.h"
#include "download/http.h"

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <utility>

// A transfer that could not be made or finished: no connection, a name or
// certificate failure, a broken reply, a local file or folder that cannot be
// written. The text is fit for a message box and holds no secret.
struct error_transferencia : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// url_base is not an https address: nothing is sent.
struct error_url_insegura : error_transferencia {
    using error_transferencia::error_transferencia;
};
// A whole 200 reply whose body is not the kind of archive the local file's
// name says (".zip", ".rar"): a proxy's or a network login's page, say. The
// local file is as it was.
struct error_no_es_archivo : error_transferencia {
    using error_transferencia::error_transferencia;
};

// The disk that would hold the file (or the folder it is to be unpacked
// in) has not the room for it: nothing was written, nothing removed. Sizes
// in bytes; carpeta is the folder checked, in Windows form.
struct error_sin_espacio : error_transferencia {
    error_sin_espacio(int64_t necesario_, int64_t libre_, QString carpeta_, bool desempaquetar_)
        : error_transferencia("No hay espacio en el disco"), necesario(necesario_), libre(libre_),
          carpeta(std::move(carpeta_)), desempaquetar(desempaquetar_) {}
    int64_t necesario;
    int64_t libre;
    QString carpeta;
    // The room counted holds what the unpacking will need.
    bool desempaquetar;
};

class TApiClient {
public:
    TApiClient() = default;

    const QString& token() const { return FToken; }
    // HTTP status of the last exchange that got a reply; 0 before any.
    int ultimo_estado() const { return FEstado; }

    // Each out message is emptied on entry and holds a short Spanish text on
    // return. login, logout and downloadFile throw error_transferencia when
    // the exchange itself fails.
    bool login(const QString& usuario, const QString& password, QString& mensaje);
    bool logout(QString& mensaje);
    // Streams the reply into a partial file beside local_path, which
    // replaces local_path only when the server answered 200, the body
    // arrived whole and, for a ".zip" or ".rar" file, is that kind of archive
    // (error_no_es_archivo otherwise); else local_path stays as it was. A
    // transfer that a fault cut keeps what arrived, and the next call for the
    // same file asks only for the rest (download/parcial.h); a cancel removes
    // it. Before writing, the announced size (with as much again in
    // desempaquetar_en, the folder the file is to be unpacked in, when
    // given) is checked against the free space: error_sin_espacio.
    bool downloadFile(const QString& remoto, const QString& local_path, QString& mensaje,
                      const QString& desempaquetar_en = QString());

    // Anonymous queries; "0" whenever the server gives no value. The user's
    // cancel of the checksum query throws trabajo_cancelado; that of the
    // version query gives "0".
    QString GetServerVersion();
    QString GetEmuCRC(const QString& emulador);

private:
    // The server connection, kept from one exchange to the next.
    tipo_respuesta_http intercambio(tipo_peticion_http& p, int modo);
    QString consulta(const QString& ruta, const QString& miembro);

    QString FToken;
    int FEstado = 0;
    conexion_http FConexion = nueva_conexion_http();
};
