// Reading the block headers of one RAR volume (the 1.5-4.x and the 5.0
// layouts) for what libarchive does not tell: member CRC-32, host system,
// attributes, DOS time, split and encryption flags, volume chaining. Every
// read is bounds-checked; a bad header ends the walk with an error code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct tipo_cabecera_rar {
    std::string nombre; // UTF-8, "/" separated
    bool carpeta = false;
    bool partida_antes = false;   // continues from the previous volume
    bool partida_despues = false; // continues in the next volume
    bool cifrado = false;
    bool solido = false; // needs the members before it to decode
    bool tamano_desconocido = false;
    uint64_t tamano_comprimido = 0; // of this part
    uint64_t tamano = 0;
    unsigned host = 0; // the interface's host codes (0 DOS, 1 OS/2, 2 Windows, 3 Unix...)
    bool tiene_crc = false;
    uint32_t crc = 0;
    uint32_t hora_dos = 0; // DOS date and time, local
    uint64_t hora_win = 0; // modification time as FILETIME (UTC), 0 when unknown
    unsigned version = 0;  // unpack version, 15..29 or 50
    unsigned metodo = 0;   // 0x30..0x35
    uint32_t atributos = 0;
    unsigned diccionario_kb = 0;
    bool tiene_blake2 = false;
    unsigned char blake2[32] = {};
    unsigned tipo_enlace =
        0; // RAR 5 redirection: 1 unix link, 2 windows link, 3 junction, 4 hard link, 5 copy
    std::string destino_enlace;
    int volumen = 0;             // index of the volume the part is in
    int64_t posicion = 0;        // where its header starts in that volume's file
    uint32_t largo_cabecera = 0; // RAR 1.5 - 4.x: the header's size; its data follow it
};

struct tipo_volumen_rar {
    bool rar5 = false;
    // Main header.
    bool es_volumen = false, comentario = false, bloqueado = false, solido = false,
         numeracion_nueva = false, firmado = false, recuperacion = false,
         cabeceras_cifradas = false, primer_volumen = false;
    bool tiene_fin = false;       // an end-of-archive block was found
    bool sigue_volumen = false;   // the end block says another volume follows
    std::string texto_comentario; // stored comment
    int estado_comentario = 0;    // 0 none, 1 read, or an error code
    std::vector<tipo_cabecera_rar> miembros;
    int error = 0; // error code that ended the walk early, 0 when the volume was read to its end
};

// The fuzz build lets a header whose checksum fails through, so that the
// fuzzer reaches what the header says; every other build refuses it.
#ifdef TARNYX_FUZZ_CABECERAS_SIN_CRC
inline constexpr bool comprobar_crc_cabeceras = false;
#else
inline constexpr bool comprobar_crc_cabeceras = true;
#endif

// Reads the headers of one volume file (host path). Returns false when the
// file cannot be opened (ERAR_EOPEN), is not a RAR archive (ERAR_BAD_ARCHIVE)
// or its main header is unreadable; the code is then in `codigo`. A fault
// after the main header is recorded in `vol.error` with the members read so far.
bool leer_volumen_rar(const std::string& ruta, int indice, tipo_volumen_rar& vol, int& codigo);

// Offset of the RAR signature in the file (0 for a plain archive, past the
// program for a self-extracting one), or -1 when none is found.
int64_t buscar_firma_rar(const std::string& ruta, bool& rar5);

// The RAR 2.x-4.x compressed Unicode name: ASCII part plus encoded wide part.
std::u32string decodificar_nombre_rar4(const unsigned char* ascii, size_t largo_ascii,
                                       const unsigned char* cod, size_t largo_cod);
