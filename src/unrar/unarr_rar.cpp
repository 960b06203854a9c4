#include "unarr_rar.h"

#include "unrar.h"

#ifdef TARNYX_CON_UNARR

#include <algorithm>
#include <unarr.h>
#include <vector>

struct tipo_unarr {
    ar_stream* flujo = nullptr;
    ar_archive* archivo = nullptr;
    bool solido = false;
    bool en_miembro = false; // ar_parse_entry stands on a member
    bool al_final = false;   // no member after the current one
    int64_t posicion = -1;   // header of the current member
    uint64_t tamano = 0;     // its size
    uint64_t leidos = 0;     // its bytes decoded so far
    int error = 0;           // once decoding fails, the state is lost
};

namespace {

// Decodes what is left of the current member and drops it.
bool terminar_miembro(tipo_unarr& u) {
    std::vector<unsigned char> resto;
    while (u.leidos < u.tamano) {
        const size_t n = size_t(std::min<uint64_t>(u.tamano - u.leidos, 1 << 20));
        resto.resize(n);
        if (!ar_entry_uncompress(u.archivo, resto.data(), n))
            return false;
        u.leidos += n;
    }
    return true;
}

bool siguiente(tipo_unarr& u) {
    if (u.en_miembro && u.solido && !terminar_miembro(u))
        return false;
    u.en_miembro = ar_parse_entry(u.archivo);
    u.leidos = 0;
    if (!u.en_miembro) {
        u.al_final = true;
        return false;
    }
    u.posicion = ar_entry_get_offset(u.archivo);
    u.tamano = ar_entry_get_size(u.archivo);
    return true;
}

} // namespace

bool hay_unarr() {
    return true;
}

tipo_unarr* abrir_unarr(const std::string& ruta, bool solido, int& codigo) {
    auto* u = new tipo_unarr;
    u->solido = solido;
    u->flujo = ar_open_file(ruta.c_str());
    if (!u->flujo) {
        delete u;
        codigo = ERAR_EOPEN;
        return nullptr;
    }
    u->archivo = ar_open_rar_archive(u->flujo);
    if (!u->archivo) {
        ar_close(u->flujo);
        delete u;
        codigo = ERAR_BAD_ARCHIVE;
        return nullptr;
    }
    codigo = ERAR_SUCCESS;
    return u;
}

void cerrar_unarr(tipo_unarr* u) {
    if (!u)
        return;
    if (u->archivo)
        ar_close_archive(u->archivo);
    if (u->flujo)
        ar_close(u->flujo);
    delete u;
}

int situar_unarr(tipo_unarr& u, int64_t posicion, uint64_t tamano) {
    if (u.error)
        return u.error;
    // Members come in the order of the headers; one behind is never asked for.
    if (u.en_miembro && u.posicion >= posicion)
        return u.error = ERAR_UNKNOWN;
    while (!u.en_miembro || u.posicion < posicion) {
        if (u.al_final || !siguiente(u))
            return u.error = ERAR_BAD_DATA;
    }
    // Another member than the header walk found there: the two readings
    // of the archive disagree, and neither can be trusted.
    if (u.posicion != posicion || u.tamano != tamano)
        return u.error = ERAR_BAD_DATA;
    return ERAR_SUCCESS;
}

int64_t leer_unarr(tipo_unarr& u, unsigned char* destino, size_t n) {
    if (u.error)
        return -u.error;
    if (!u.en_miembro)
        return -(u.error = ERAR_UNKNOWN);
    const size_t k = size_t(std::min<uint64_t>(u.tamano - u.leidos, n));
    if (k == 0)
        return 0;
    // unarr checks the member's CRC as its last bytes come out. In a solid
    // archive a member that fails leaves no state for the next ones.
    if (!ar_entry_uncompress(u.archivo, destino, k)) {
        if (u.solido)
            u.error = ERAR_BAD_DATA;
        return -ERAR_BAD_DATA;
    }
    u.leidos += k;
    return int64_t(k);
}

#else

struct tipo_unarr {};

bool hay_unarr() {
    return false;
}

tipo_unarr* abrir_unarr(const std::string&, bool, int& codigo) {
    codigo = ERAR_UNKNOWN_FORMAT;
    return nullptr;
}

void cerrar_unarr(tipo_unarr* u) {
    delete u;
}

int situar_unarr(tipo_unarr&, int64_t, uint64_t) {
    return ERAR_UNKNOWN_FORMAT;
}

int64_t leer_unarr(tipo_unarr&, unsigned char*, size_t) {
    return -ERAR_UNKNOWN_FORMAT;
}

#endif
