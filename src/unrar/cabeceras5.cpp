// The RAR 5.0 header walk: each header is CRC32, a size, a kind and flags,
// then its own fields, an optional extra area and optional data to skip.
#include "bloques.h"
#include "cabeceras.h"
#include "lectura.h"
#include "recorridos.h"
#include "unrar.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace {

struct tipo_recorrido5 {
    FILE* f;
    int64_t pos, fin;
    int indice;
    tipo_volumen_rar& vol;
    bool principal = false; // the main header has been read
};

// One header as read. `r` reads its body and stands past the common fields.
struct tipo_cabecera5 {
    std::vector<unsigned char> cab; // from the CRC on
    size_t inicio = 0;              // where the body starts in `cab`
    size_t total = 0;               // CRC, size field and body
    uint64_t tipo = 0, flags = 0, largo_extra = 0, datos = 0;
    size_t inicio_extra = 0; // where the extra area starts in the body
    lector_cabecera r;
};

// The fixed fields of a file or service header.
struct tipo_fichero5 {
    tipo_cabecera_rar m;
    uint64_t flags = 0, compresion = 0;
    unsigned host = 0;
    std::string nombre;
};

unsigned metodo5(uint64_t compresion) {
    return unsigned((compresion >> rar5_compresion_metodo_desplazamiento) & rar5_compresion_metodo);
}

// The kind, flags and sizes every header starts with.
bool leer_comunes5(tipo_recorrido5& w, tipo_cabecera5& b) {
    lector_cabecera& r = b.r;
    b.tipo = r.vint();
    b.flags = r.vint();
    b.largo_extra = (b.flags & rar5_cabecera_con_extra) ? r.vint() : 0;
    b.datos = (b.flags & rar5_cabecera_con_datos) ? r.vint() : 0;
    if (r.roto || b.largo_extra > r.n - r.pos) {
        w.vol.error = ERAR_BAD_DATA;
        return false;
    }
    b.inicio_extra = r.n - size_t(b.largo_extra);
    return true;
}

// Reads the header at w.pos and checks its size and CRC. False ends the walk.
bool leer_cabecera5(tipo_recorrido5& w, tipo_cabecera5& b) {
    const int error_forma = w.principal ? ERAR_BAD_DATA : ERAR_BAD_ARCHIVE;
    // CRC32 (4) then the header size as a variable-length number (1..3 bytes).
    unsigned char ini[7] = {};
    const size_t ver = size_t(std::min<int64_t>(7, w.fin - w.pos));
    if (ver < 5 || !leer_en(w.f, w.pos, ini, ver)) {
        w.vol.error = error_forma;
        return false;
    }
    lector_cabecera c(ini + 4, ver - 4);
    const uint64_t largo = c.vint();
    if (c.roto || largo == 0 || largo > rar5_cabecera_maxima ||
        w.pos + 4 + int64_t(c.pos) + int64_t(largo) > w.fin) {
        w.vol.error = error_forma;
        return false;
    }
    b.inicio = 4 + c.pos;
    b.total = b.inicio + size_t(largo);
    b.cab.resize(b.total);
    if (!leer_en(w.f, w.pos, b.cab.data(), b.total)) {
        w.vol.error = ERAR_EREAD;
        return false;
    }
    const uint32_t crc_cab =
        uint32_t(b.cab[0] | b.cab[1] << 8 | b.cab[2] << 16 | uint32_t(b.cab[3]) << 24);
    if (comprobar_crc_cabeceras && crc32(0, b.cab.data() + 4, uInt(b.total - 4)) != crc_cab) {
        w.vol.error = error_forma;
        return false;
    }
    b.r = lector_cabecera(b.cab.data() + b.inicio, size_t(largo));
    return leer_comunes5(w, b);
}

void leer_principal5(tipo_recorrido5& w, tipo_cabecera5& b) {
    tipo_volumen_rar& vol = w.vol;
    w.principal = true;
    const uint64_t af = b.r.vint();
    vol.es_volumen = af & rar5_principal_volumen;
    vol.solido = af & rar5_principal_solido;
    vol.recuperacion = af & rar5_principal_recuperacion;
    vol.bloqueado = af & rar5_principal_bloqueado;
    vol.numeracion_nueva = true;
    uint64_t numero = 0;
    if (af & rar5_principal_numero_volumen)
        numero = b.r.vint();
    vol.primer_volumen = vol.es_volumen && numero == 0;
}

bool leer_campos_fichero5(tipo_cabecera5& b, tipo_fichero5& c) {
    lector_cabecera& r = b.r;
    c.flags = r.vint();
    c.m.tamano = r.vint();
    c.m.tamano_desconocido = c.flags & rar5_fichero_tamano_desconocido;
    c.m.atributos = uint32_t(r.vint());
    if (c.flags & rar5_fichero_hora_unix)
        c.m.hora_win = unix_a_filetime(r.le(4));
    if (c.flags & rar5_fichero_crc) {
        c.m.crc = uint32_t(r.le(4));
        c.m.tiene_crc = true;
    }
    c.compresion = r.vint();
    c.host = unsigned(r.vint());
    const uint64_t ln = r.vint();
    const unsigned char* n = ln <= r.n ? r.bytes(size_t(ln)) : nullptr;
    if (r.roto || !n || r.pos > b.inicio_extra)
        return false;
    c.nombre.assign(reinterpret_cast<const char*>(n), size_t(ln));
    return true;
}

// Service headers: only the archive comment is of interest.
void leer_servicio5(tipo_recorrido5& w, const tipo_cabecera5& b, const tipo_fichero5& c) {
    tipo_volumen_rar& vol = w.vol;
    if (c.nombre != "CMT" || vol.estado_comentario != 0)
        return;
    vol.comentario = true;
    vol.estado_comentario = ERAR_UNKNOWN_FORMAT;
    if (metodo5(c.compresion) == rar5_metodo_guardado && b.datos <= largo_maximo_comentario &&
        b.datos <= uint64_t(w.fin - w.pos - int64_t(b.total)))
        leer_texto_comentario(w.f, w.pos + int64_t(b.total), b.datos, vol);
}

void leer_extra_hash5(lector_cabecera& x, tipo_cabecera_rar& m) {
    if (x.vint() != rar5_hash_blake2)
        return;
    const unsigned char* h = x.bytes(32);
    if (h) {
        memcpy(m.blake2, h, 32);
        m.tiene_blake2 = true;
    }
}

void leer_extra_hora5(lector_cabecera& x, tipo_cabecera_rar& m) {
    const uint64_t ft = x.vint();
    if (!(ft & rar5_hora_modificacion))
        return;
    uint64_t t;
    if (ft & rar5_hora_unix)
        t = unix_a_filetime(x.le(4));
    else
        t = x.le(8);
    if (!x.roto)
        m.hora_win = t;
}

void leer_extra_enlace5(lector_cabecera& x, tipo_cabecera_rar& m) {
    m.tipo_enlace = unsigned(x.vint());
    x.vint(); // flags
    const uint64_t ln = x.vint();
    const unsigned char* d = ln <= x.n ? x.bytes(size_t(ln)) : nullptr;
    if (d)
        m.destino_enlace.assign(reinterpret_cast<const char*>(d), size_t(ln));
}

// The extra area of a file header: records of size, kind and fields.
void leer_extra5(lector_cabecera& r, tipo_cabecera_rar& m) {
    while (r.pos < r.n && !r.roto) {
        const uint64_t largo = r.vint();
        if (r.roto || largo == 0 || largo > r.n - r.pos)
            return;
        lector_cabecera x(r.p + r.pos, size_t(largo));
        r.pos += size_t(largo);
        switch (x.vint()) {
        case rar5_extra_cifrado:
            m.cifrado = true;
            break;
        case rar5_extra_hash:
            leer_extra_hash5(x, m);
            break;
        case rar5_extra_hora:
            leer_extra_hora5(x, m);
            break;
        case rar5_extra_enlace:
            leer_extra_enlace5(x, m);
            break;
        default:
            break;
        }
    }
}

void anadir_fichero5(tipo_recorrido5& w, const tipo_cabecera5& b, tipo_fichero5& c) {
    tipo_cabecera_rar& m = c.m;
    m.carpeta = c.flags & rar5_fichero_carpeta;
    m.host = c.host == rar5_host_windows ? RAR_HOST_WIN32 : RAR_HOST_UNIX;
    // The format stores UTF-8; a name that is not is left as it is, for the
    // member rule to refuse.
    m.nombre = c.nombre;
    if (m.host == RAR_HOST_WIN32)
        m.nombre = normalizar_separadores(m.nombre);
    m.partida_antes = b.flags & rar5_cabecera_partida_antes;
    m.partida_despues = b.flags & rar5_cabecera_partida_despues;
    m.solido = c.compresion & rar5_compresion_solido;
    m.version = 50;
    // Methods are given as the 1.5 - 4.x headers number them.
    m.metodo = rar4_metodo_guardado + metodo5(c.compresion);
    const unsigned ventana = unsigned((c.compresion >> rar5_compresion_ventana_desplazamiento) &
                                      rar5_compresion_ventana);
    m.diccionario_kb = m.carpeta ? 0 : 128u << ventana;
    m.tamano_comprimido = b.datos;
    lector_cabecera x(b.cab.data() + b.inicio + b.inicio_extra, size_t(b.largo_extra));
    leer_extra5(x, m);
    m.hora_dos = filetime_a_dos(m.hora_win);
    m.volumen = w.indice;
    m.posicion = w.pos;
    w.vol.miembros.push_back(std::move(m));
}

bool leer_fichero5(tipo_recorrido5& w, tipo_cabecera5& b) {
    tipo_fichero5 c;
    if (!leer_campos_fichero5(b, c)) {
        w.vol.error = ERAR_BAD_DATA;
        return false;
    }
    if (b.tipo == rar5_cabecera_servicio)
        leer_servicio5(w, b, c);
    else
        anadir_fichero5(w, b, c);
    return true;
}

} // namespace

void leer_volumen5(FILE* f, int64_t pos, int64_t fin, int indice, tipo_volumen_rar& vol) {
    tipo_recorrido5 w{f, pos, fin, indice, vol};
    while (w.pos < w.fin) {
        tipo_cabecera5 b;
        if (!leer_cabecera5(w, b))
            return;
        if (b.tipo == rar5_cabecera_cifrado) {
            vol.cabeceras_cifradas = true;
            return;
        }
        if (b.tipo == rar5_cabecera_principal) {
            leer_principal5(w, b);
        } else if (!w.principal) {
            vol.error = ERAR_BAD_ARCHIVE;
            return;
        } else if (b.tipo == rar5_cabecera_fichero || b.tipo == rar5_cabecera_servicio) {
            if (!leer_fichero5(w, b))
                return;
        } else if (b.tipo == rar5_cabecera_fin) {
            vol.tiene_fin = true;
            vol.sigue_volumen = b.r.vint() & rar5_fin_sigue_volumen;
            return;
        }
        if (!saltar_datos(w.pos, w.fin, int64_t(b.total), b.datos, vol))
            return;
    }
    if (!w.principal)
        vol.error = ERAR_BAD_ARCHIVE;
}
