// One open archive of the library: the member list gathered from every
// volume's headers, and the reader that decodes the data: libarchive, or
// unarr for what libarchive cannot decode (unarr_rar.h).
#pragma once

#include "cabeceras.h"
#include "fuentes.h"
#include "unarr_rar.h"
#include "unrar.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

struct archive;

struct tipo_archivo_rar {
    unsigned modo = RAR_OM_LIST;
    unsigned op_flags = 0;
    std::vector<std::string> volumenes; // host paths, the first one given
    tipo_volumen_rar principal;         // what the first volume's headers said
    // Member list as the open mode shows it (parts, or whole members), and the
    // fault found while walking the set, reported after the last good member.
    bool recorrido = false;
    std::vector<tipo_cabecera_rar> miembros;
    int error_recorrido = 0;
    size_t siguiente = 0;
    long actual = -1; // member whose header was read last, awaiting processing
    // Decoding.
    std::vector<std::unique_ptr<tipo_fuente_rar>> fuentes; // libarchive's input
    struct archive* lector = nullptr;
    long indice_lector = -1; // member the reader stands on
    int error_lector = 0;    // once the reader fails, later members fail the same way
    // unarr in libarchive's place, chosen on the first member decoded.
    bool decodificador_elegido = false;
    bool con_unarr = false;
    tipo_unarr* unarr = nullptr;
    // A set of volumes (or a self-extracting archive) joined into one file
    // for unarr, removed at the close; where each member's header is there.
    std::vector<tipo_cabecera_rar> partes;
    std::string junta;
    std::vector<int64_t> posiciones_junta;
    // Writing: a block for the data and the target folder last created.
    std::vector<unsigned char> bloque;
    std::string raiz_creada;
    std::unordered_set<std::string> carpetas;
    // Caller's settings.
    UNRARCALLBACK callback = nullptr;
    RAR_LPARAM user_data = 0;
    CHANGEVOLPROC change_vol_proc = nullptr;
    PROCESSDATAPROC process_data_proc = nullptr;
    std::string password;
};

// Opens the first volume; nullptr with the code in `codigo` on failure.
tipo_archivo_rar* abrir_archivo_rar(const std::string& ruta, unsigned modo, int& codigo);
void cerrar_archivo_rar(tipo_archivo_rar* a);

// The next member (or part, in RAR_OM_LIST_INCSPLIT); ERAR_END_ARCHIVE after
// the last, or the error that stopped the walk.
int leer_cabecera_rar(tipo_archivo_rar& a, const tipo_cabecera_rar*& m);

// Skips, tests or extracts the member read last. `destino` is a folder (the
// stored path is kept below it) or, with `nombre_destino`, the full path.
int procesar_miembro_rar(tipo_archivo_rar& a, int operacion, const std::string& destino,
                         const std::string& nombre_destino, bool con_nombre);

std::string texto_utf8(const wchar_t* w);
std::wstring texto_ancho(const std::string& utf8);
