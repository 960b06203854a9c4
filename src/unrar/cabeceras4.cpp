// The RAR 1.5 - 4.x header walk: a chain of blocks, each a 7-byte base
// header, its own fields and, for long blocks, data to skip.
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

struct tipo_recorrido4 {
    FILE* f;
    int64_t pos, fin;
    int indice;
    tipo_volumen_rar& vol;
    bool principal = false; // the main header has been read
};

struct tipo_bloque4 {
    unsigned tipo = 0, flags = 0, largo = 0;
    std::vector<unsigned char> cab; // the whole header, base included
    lector_cabecera campos() const {
        return lector_cabecera(cab.data() + rar4_largo_base, largo - rar4_largo_base);
    }
};

// The fixed fields of a file or service header, and its raw name.
struct tipo_fichero4 {
    tipo_cabecera_rar m;
    uint64_t comprimido = 0, tamano = 0;
    const unsigned char* nombre = nullptr;
    size_t largo_nombre = 0;
};

// Old archives' comment blocks use another CRC; only blocks whose CRC is
// well defined are checked.
bool crc_comprobable4(unsigned tipo) {
    return tipo == rar4_bloque_principal || tipo == rar4_bloque_fichero ||
           tipo == rar4_bloque_servicio || tipo == rar4_bloque_fin;
}

// Reads the block at w.pos and checks its size and CRC. False ends the walk.
bool leer_bloque4(tipo_recorrido4& w, tipo_bloque4& b) {
    const int64_t queda = w.fin - w.pos;
    unsigned char base[rar4_largo_base];
    if (queda < int64_t(rar4_largo_base) || !leer_en(w.f, w.pos, base, rar4_largo_base)) {
        // Old archives end without an end block; anything else is cut short.
        if (queda >= int64_t(rar4_largo_base) || !w.principal)
            w.vol.error = ERAR_BAD_DATA;
        return false;
    }
    const unsigned crc_cab = base[0] | base[1] << 8;
    b.tipo = base[2];
    b.flags = base[3] | base[4] << 8;
    b.largo = base[5] | base[6] << 8;
    if (b.largo < rar4_largo_base || int64_t(b.largo) > queda) {
        w.vol.error = w.principal ? ERAR_BAD_DATA : ERAR_BAD_ARCHIVE;
        return false;
    }
    b.cab.resize(b.largo);
    if (!leer_en(w.f, w.pos, b.cab.data(), b.largo)) {
        w.vol.error = ERAR_EREAD;
        return false;
    }
    if (comprobar_crc_cabeceras && crc_comprobable4(b.tipo) &&
        (crc32(0, b.cab.data() + 2, b.largo - 2) & 0xffff) != crc_cab) {
        w.vol.error = w.principal ? ERAR_BAD_DATA : ERAR_BAD_ARCHIVE;
        return false;
    }
    // Encrypted headers: nothing after the main header can be read. Only a
    // header whose checksum holds is believed, or a damaged archive would be
    // reported as an encrypted one.
    if (b.tipo == rar4_bloque_principal && (b.flags & rar4_principal_cabeceras_cifradas))
        w.vol.cabeceras_cifradas = true;
    return true;
}

// False when the headers after it are encrypted and cannot be walked.
bool leer_principal4(tipo_recorrido4& w, const tipo_bloque4& b) {
    tipo_volumen_rar& vol = w.vol;
    w.principal = true;
    vol.es_volumen = b.flags & rar4_principal_volumen;
    vol.comentario = b.flags & rar4_principal_comentario;
    vol.bloqueado = b.flags & rar4_principal_bloqueado;
    vol.solido = b.flags & rar4_principal_solido;
    vol.numeracion_nueva = b.flags & rar4_principal_numeracion_nueva;
    vol.firmado = b.flags & rar4_principal_firmado;
    vol.recuperacion = b.flags & rar4_principal_recuperacion;
    vol.primer_volumen = b.flags & rar4_principal_primer_volumen;
    return !vol.cabeceras_cifradas;
}

bool leer_campos_fichero4(const tipo_bloque4& b, tipo_fichero4& c) {
    lector_cabecera r = b.campos();
    c.comprimido = r.le(4);
    c.tamano = r.le(4);
    c.m.host = unsigned(r.le(1));
    c.m.crc = uint32_t(r.le(4));
    c.m.tiene_crc = true;
    c.m.hora_dos = uint32_t(r.le(4));
    c.m.version = unsigned(r.le(1));
    c.m.metodo = unsigned(r.le(1));
    c.largo_nombre = size_t(r.le(2));
    c.m.atributos = uint32_t(r.le(4));
    if (b.flags & rar4_fichero_tamanos_64) {
        c.comprimido |= r.le(4) << 32;
        c.tamano |= r.le(4) << 32;
    }
    c.nombre = r.bytes(c.largo_nombre);
    return !r.roto && c.nombre;
}

// Service blocks: only the archive comment is of interest.
void leer_servicio4(tipo_recorrido4& w, const tipo_bloque4& b, const tipo_fichero4& c) {
    tipo_volumen_rar& vol = w.vol;
    if (c.largo_nombre != 3 || memcmp(c.nombre, "CMT", 3) != 0 || vol.estado_comentario != 0)
        return;
    vol.comentario = true;
    vol.estado_comentario = ERAR_UNKNOWN_FORMAT;
    if (c.m.metodo == rar4_metodo_guardado && !(b.flags & rar4_fichero_cifrado) &&
        c.comprimido <= largo_maximo_comentario &&
        c.comprimido <= uint64_t(w.fin - w.pos - b.largo))
        leer_texto_comentario(w.f, w.pos + b.largo, c.comprimido, vol);
}

std::string nombre_fichero4(unsigned flags, const unsigned char* n, size_t largo_nombre) {
    std::string nombre;
    const size_t cero = size_t(std::find(n, n + largo_nombre, 0) - n);
    if ((flags & rar4_fichero_nombre_unicode) && cero < largo_nombre) {
        const std::u32string w =
            decodificar_nombre_rar4(n, cero, n + cero + 1, largo_nombre - cero - 1);
        for (char32_t c : w)
            anadir_utf8(nombre, c);
    } else {
        // Without a Unicode part a NUL ends nothing: a name that goes on
        // after one is kept whole, so that the member rule sees it.
        size_t fin_nombre = largo_nombre;
        while (fin_nombre > cero && n[fin_nombre - 1] == 0)
            --fin_nombre;
        nombre = nombre_a_utf8(std::string(reinterpret_cast<const char*>(n), fin_nombre));
    }
    return normalizar_separadores(nombre);
}

void anadir_fichero4(tipo_recorrido4& w, const tipo_bloque4& b, tipo_fichero4& c) {
    tipo_cabecera_rar& m = c.m;
    m.nombre = nombre_fichero4(b.flags, c.nombre, c.largo_nombre);
    m.partida_antes = b.flags & rar4_fichero_partido_antes;
    m.partida_despues = b.flags & rar4_fichero_partido_despues;
    m.cifrado = b.flags & rar4_fichero_cifrado;
    m.solido = b.flags & rar4_fichero_solido;
    m.carpeta = (b.flags & rar4_fichero_ventana) == rar4_fichero_ventana_carpeta;
    if (m.host == RAR_HOST_DOS || m.host == RAR_HOST_WIN32 || m.host == RAR_HOST_OS2)
        m.carpeta = m.carpeta || (m.atributos & atributo_dos_carpeta);
    m.diccionario_kb =
        m.carpeta
            ? 0
            : 64u << ((b.flags & rar4_fichero_ventana) >> rar4_fichero_ventana_desplazamiento);
    m.tamano_comprimido = c.comprimido;
    m.tamano = c.tamano;
    m.tamano_desconocido =
        c.tamano == rar4_tamano_desconocido && !(b.flags & rar4_fichero_tamanos_64);
    m.hora_win = dos_a_filetime(m.hora_dos);
    m.volumen = w.indice;
    m.posicion = w.pos;
    m.largo_cabecera = b.largo;
    w.vol.miembros.push_back(std::move(m));
}

// File and service blocks; `datos` is the packed size that follows the header.
bool leer_fichero4(tipo_recorrido4& w, const tipo_bloque4& b, uint64_t& datos) {
    tipo_fichero4 c;
    if (!leer_campos_fichero4(b, c)) {
        w.vol.error = ERAR_BAD_DATA;
        return false;
    }
    datos = c.comprimido;
    if (b.tipo == rar4_bloque_servicio)
        leer_servicio4(w, b, c);
    else
        anadir_fichero4(w, b, c);
    return true;
}

} // namespace

void leer_volumen4(FILE* f, int64_t pos, int64_t fin, int indice, tipo_volumen_rar& vol) {
    tipo_recorrido4 w{f, pos, fin, indice, vol};
    while (w.pos < w.fin) {
        tipo_bloque4 b;
        if (!leer_bloque4(w, b))
            return;
        uint64_t datos = 0;
        if (b.tipo == rar4_bloque_principal) {
            if (!leer_principal4(w, b))
                return;
        } else if (!w.principal) {
            vol.error = ERAR_BAD_ARCHIVE;
            return;
        } else if (b.tipo == rar4_bloque_fichero || b.tipo == rar4_bloque_servicio) {
            if (!leer_fichero4(w, b, datos))
                return;
        } else if (b.tipo == rar4_bloque_fin) {
            vol.tiene_fin = true;
            vol.sigue_volumen = b.flags & rar4_fin_sigue_volumen;
            return;
        } else if (b.flags & rar4_bloque_con_datos) {
            datos = b.campos().le(4);
        }
        if (!saltar_datos(w.pos, w.fin, int64_t(b.largo), datos, vol))
            return;
    }
    if (!w.principal)
        vol.error = ERAR_BAD_ARCHIVE;
}
