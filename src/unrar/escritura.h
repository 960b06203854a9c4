// Writing one decoded member to disk (or only checking it), with the checks
// that make a short or corrupt file an error: size always, CRC-32 when the
// header stores one. Names that would land outside the target, links that
// point outside it and paths through links are not written.
#pragma once

#include "cabeceras.h"
#include "unrar.h"

#include "platform/entrada_disco.h"
#include "platform/nombres_miembro.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

struct archive;

struct tipo_salida_rar {
    bool prueba = false; // check only
    std::string destino; // folder; the stored path is kept below it
    std::string nombre_destino;
    bool con_nombre = false; // nombre_destino is the full output path
    bool conservar_rotos = false;
    UNRARCALLBACK callback = nullptr;
    RAR_LPARAM user_data = 0;
    PROCESSDATAPROC process_data_proc = nullptr;
    bool lector_roto = false; // out: the decoder failed, later members cannot be read
    // Kept by the caller from one member to the next, so that thousands of
    // small members do not each allocate and clear a block, nor create the
    // same target folder again.
    std::vector<unsigned char>* bloque = nullptr;
    std::string* raiz_creada = nullptr;
    // Host paths already seen to be real folders in this extraction. None of
    // them can become a link meanwhile: a member never takes a folder's
    // place.
    std::unordered_set<std::string>* carpetas = nullptr;
};

// What the decoder (libarchive or unarr) tells of a member beside its
// header: its kind, a link's target, its time, and its bytes.
struct tipo_datos_rar {
    tipo_miembro_archivo miembro;
    bool con_hora = false; // the decoder's own time, rather than the header's
    int64_t segundos = 0;
    long nanosegundos = 0;
    // The next bytes: how many, 0 at the end, or minus the interface's code.
    std::function<int64_t(unsigned char*, size_t)> leer;
};

int escribir_miembro(const tipo_cabecera_rar& m, tipo_datos_rar& d, tipo_salida_rar& s);

// The interface's code for libarchive's last failure: an unsupported
// variant or damaged data.
int codigo_libarchive(struct archive* ar);
