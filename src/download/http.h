// One HTTPS exchange with the download server over libcurl. Used by
// TApiClient only, which prepares the request on the window thread
// (peticion_a reads the server settings) and sends it from a worker
// (enviar_peticion reads no global). The client keeps a connection
// (tipo_conexion_http) so that its login, file and logout travel over one
// TLS session.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class tipo_trabajo;

// The head of a reply: its status and the headers a download acts on, as the
// server sent them (outside input: whoever uses one checks it).
struct tipo_cabecera_respuesta {
    int estado = 0;
    int64_t largo = -1;    // Content-Length; -1 when not given or not a number
    QByteArray rango;      // Content-Range
    QByteArray etag;       // ETag
    QByteArray modificado; // Last-Modified
};

struct tipo_peticion_http {
    bool post = false;
    QString url;         // url_base + the path, checked to be https
    QString servidor;    // url_base, to name the server in an error
    QString certificado; // the extra CA certificate file (empty: none)
    QList<QByteArray> cabeceras;
    QByteArray cuerpo; // sent with a POST
    // When set, the reply body goes here as it arrives instead of into
    // memory; returning false stops the transfer with an error.
    std::function<bool(const char* datos, size_t largo)> escribir;
    // When set, called once the reply's head has arrived and before any byte
    // of its body: it returns how many bytes of the file come before the
    // body (a resumed download; the progress counts from there), or a
    // negative number to end the exchange. What it or escribir throws ends
    // the exchange and comes out of enviar_peticion.
    std::function<int64_t(const tipo_cabecera_respuesta&)> al_empezar;
    // The job the exchange runs in: it gets the bytes received and the
    // announced total, and its cancel ends the exchange within a tenth of a
    // second (trabajo_cancelado). Null: not cancellable.
    tipo_trabajo* trabajo = nullptr;
};

// A request to url_base + ruta (the path kept exactly as given), with the
// server settings of this moment. Throws error_url_insegura when url_base is
// not https.
tipo_peticion_http peticion_a(const QString& ruta);

// Bounds of the answers read into memory (login, logout, the two queries),
// far above any real one: a server that sends too much, or too slowly,
// cannot hold the program. Downloads go to a file and keep only the rule
// that ends a transfer stalled for a minute.
struct tipo_limites_respuesta {
    int64_t bytes = 1024 * 1024;
    int64_t milisegundos = 30000; // the whole exchange, connection included
};
extern tipo_limites_respuesta limites_respuesta;

struct tipo_respuesta_http {
    int estado = 0;
    QByteArray cuerpo; // empty when escribir took it
};

// A connection kept from one exchange to the next: the server's TLS session
// and the parsed extra certificate. One thread at a time may use it; a
// different certificate setting starts afresh.
struct tipo_conexion_http;
struct liberar_conexion_http {
    void operator()(tipo_conexion_http* c) const;
};
using conexion_http = std::unique_ptr<tipo_conexion_http, liberar_conexion_http>;
conexion_http nueva_conexion_http();

// Sends the request, over the given connection when there is one (else over
// a connection of its own). Throws error_transferencia when no reply
// arrives whole, and trabajo_cancelado when its job was cancelled.
tipo_respuesta_http enviar_peticion(const tipo_peticion_http& peticion,
                                    tipo_conexion_http* conexion = nullptr);

// url_base + ruta, refusing anything but https.
QString url_de(const QString& ruta);
