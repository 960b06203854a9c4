// The built libunrar.so, loaded the way a reader loads it, and a small
// driver that walks an archive through the C interface.
#pragma once

#include "unrar/unrar.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

struct tipo_unrar {
    void* modulo = nullptr;
    RAROpenArchive_t RAROpenArchive = nullptr;
    RAROpenArchiveEx_t RAROpenArchiveEx = nullptr;
    RARCloseArchive_t RARCloseArchive = nullptr;
    RARReadHeader_t RARReadHeader = nullptr;
    RARReadHeaderEx_t RARReadHeaderEx = nullptr;
    RARProcessFile_t RARProcessFile = nullptr;
    RARProcessFileW_t RARProcessFileW = nullptr;
    RARSetCallback_t RARSetCallback = nullptr;
    RARSetChangeVolProc_t RARSetChangeVolProc = nullptr;
    RARSetProcessDataProc_t RARSetProcessDataProc = nullptr;
    RARSetPassword_t RARSetPassword = nullptr;
    RARGetDllVersion_t RARGetDllVersion = nullptr;
    bool completo() const;
};

// Loaded once from TARNYX_BIN_DIR.
tipo_unrar& unrar();

struct tipo_miembro_visto {
    std::string nombre;
    unsigned flags = 0, host = 0, crc = 0, attr = 0, time = 0, hash_type = 0;
    uint64_t tamano = 0, comprimido = 0;
    int resultado = 0; // of RARProcessFileW
};

struct tipo_pasada {
    int apertura = 0; // OpenResult
    unsigned flags_archivo = 0;
    int final = 0; // the code that ended the walk (10 at the end)
    std::vector<tipo_miembro_visto> miembros;
    std::vector<std::string> volumenes_pedidos;  // UCM_CHANGEVOLUMEW, RAR_VOL_ASK
    std::vector<std::string> volumenes_avisados; // UCM_CHANGEVOLUMEW, RAR_VOL_NOTIFY
    int passwords_pedidas = 0;
    uint64_t bytes_procesados = 0;
};

struct tipo_opciones_pasada {
    unsigned modo = RAR_OM_EXTRACT;
    int operacion = RAR_EXTRACT;
    std::string password;            // set with RARSetPassword when not empty
    std::string volumen_nuevo;       // answer to a volume question (empty: unchanged)
    std::string destino;             // host folder
    bool cancelar = false;           // -1 to the first UCM_PROCESSDATA, as a cancel
    std::vector<std::string> saltar; // members given RAR_SKIP instead of `operacion`
};

// Opens, reads every header and processes every member until a non-zero code.
tipo_pasada pasar(const std::string& archivo, const tipo_opciones_pasada& op);

std::string fixture_rar(const std::string& relativo);
uint32_t crc_de_fichero(const QString& ruta, qint64& tamano);
