// One file fetched into its place, on the worker: the bytes go to the
// partial file beside the target (download/parcial.h), which takes the
// target's place only once whole and checked. A transfer a fault cut keeps
// what arrived when the server gave a validator, and the next try asks for
// the rest with Range and If-Range; a reply of 200 instead, a changed file or
// a partial file that does not match its record starts from zero. The free
// space is checked against the announced size before anything is written.
#pragma once

#include "download/http.h"

#include <QString>

struct tipo_descarga_fichero {
    QString local;            // the target, Windows form
    QString remoto;           // the name asked of the server
    QString desempaquetar_en; // where the file is to be unpacked (empty: nowhere)
};

// The reply's status: 200 once the whole file is in its place (a resumed one
// too). Throws error_transferencia (or error_sin_espacio, error_no_es_archivo)
// and trabajo_cancelado as the transfer does; the cancel removes the partial
// file.
int descargar_a_fichero(tipo_peticion_http& p, tipo_conexion_http* conexion,
                        const tipo_descarga_fichero& d);

// Whether a download announced as `tamano` bytes fits: the target's disk
// holds what is still to come (`falta`, less `liberable`, the bytes a new
// start frees), and the disk of desempaquetar_en as much again as the whole
// file. Throws error_sin_espacio when it does not; a disk that does not say
// its free space counts as roomy.
void comprobar_espacio(const tipo_descarga_fichero& d, int64_t tamano, int64_t falta,
                       int64_t liberable);
