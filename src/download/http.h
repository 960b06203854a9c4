// One HTTPS exchange with the download server over libcurl: a fresh handle
// per call, nothing kept between calls. Used by TApiClient only.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

struct tipo_peticion_http {
    bool post = false;
    QString ruta; // appended to url_base as it is
    QList<QByteArray> cabeceras;
    QByteArray cuerpo; // sent with a POST
    // When set, the reply body goes here as it arrives instead of into
    // memory; returning false stops the transfer with an error.
    std::function<bool(const char* datos, size_t largo)> escribir;
    // Bytes received so far and the announced total (0 when unknown).
    std::function<void(int64_t recibidos, int64_t total)> progreso;
};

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

// Sends the request to url_base + ruta. Throws error_url_insegura when
// url_base is not https and error_transferencia when no reply arrives whole.
tipo_respuesta_http enviar_peticion(const tipo_peticion_http& peticion);

// url_base + ruta, refusing anything but https.
QString url_de(const QString& ruta);
