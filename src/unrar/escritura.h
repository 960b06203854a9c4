// Writing one decoded member to disk (or only checking it), with the checks
// that make a short or corrupt file an error: size always, CRC-32 when the
// header stores one. Names that would land outside the target, links that
// point outside it and paths through links are not written.
#pragma once

#include "cabeceras.h"
#include "unrar.h"

#include "platform/entrada_disco.h"
#include "platform/nombres_miembro.h"

#include <string>

struct archive;
struct archive_entry;

struct tipo_salida_rar {
    bool prueba = false; // check only
    std::string destino; // folder; the stored path is kept below it
    std::string nombre_destino;
    bool con_nombre = false; // nombre_destino is the full output path
    bool conservar_rotos = false;
    UNRARCALLBACK callback = nullptr;
    RAR_LPARAM user_data = 0;
    PROCESSDATAPROC process_data_proc = nullptr;
    bool lector_roto = false; // out: libarchive failed, later members cannot be read
};

int escribir_miembro(struct archive* lector, struct archive_entry* entrada,
                     const tipo_cabecera_rar& m, tipo_salida_rar& s);

// The interface's code for libarchive's last failure: an unsupported
// variant or damaged data.
int codigo_libarchive(struct archive* ar);
