// The members of the game list's objects as the two readers of the list hand
// them to the record readers: the full JSON reader (lista_json.cpp), which
// words every fault, and the direct reader of well-formed lists
// (lista_rapida.cpp). Both fill the same tipo_objeto_lista, so a record is
// always read by the same code, whichever reader found its members.
#pragma once

#include "catalogue/lista_json.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Every member the records are read from, of any object of the list.
enum class miembro : uint8_t {
    version,
    games,
    games_ref,
    minimo,
    novedades,
    file_clean,
    dir_clean,
    nombre,
    dir,
    exec,
    loadfix,
    params,
    exec_pre,
    exec_post,
    segundo_disco,
    tercer_disco,
    cuarto_disco,
    ciclos,
    grafica,
    extra_param,
    mapper,
    gus,
    gunstick,
    scumm,
    cdrom,
    memoria,
    setup,
    year,
    company,
    manual,
    map,
    guia,
    image_name,
    tipo,
    mensaje,
    motor,
    refs,
    crc32,
    nombre_original,
    image_alt,
    num_miembros
};
inline constexpr size_t num_miembros = static_cast<size_t>(miembro::num_miembros);

// The member's name in the file.
const char* nombre_miembro(miembro m);
// The member a key of the file names; nothing for a key no record reads.
std::optional<miembro> buscar_miembro(const char* clave, size_t largo);

// One JSON value as the records see it. A number keeps whether it was written
// as an integer, because its text (a number where a text is expected) is
// written differently then.
struct tipo_valor {
    enum tipo_dato : uint8_t { ausente, texto, numero, logico, nulo, lista, otro };
    tipo_dato tipo = ausente;
    bool verdad = false;
    double cifra = 0;
    std::optional<int64_t> entero; // a number written as an integer
    QString cadena;
    std::vector<tipo_valor> elementos; // of a list: one level, deeper values as otro

    static tipo_valor de_tipo(tipo_dato t) {
        tipo_valor v;
        v.tipo = t;
        return v;
    }
};

// The members of one object of the list.
struct tipo_objeto_lista {
    std::array<tipo_valor, num_miembros> valores;
    uint64_t presentes = 0;

    const tipo_valor& valor(miembro m) const;
    bool tiene(miembro m) const { return presentes & bit(m); }
    // The slot for a member, marked present.
    tipo_valor& poner(miembro m);
    void vaciar() { presentes = 0; }

    static constexpr uint64_t bit(miembro m) { return uint64_t(1) << static_cast<unsigned>(m); }
};
static_assert(num_miembros <= 64);

// The record readers shared by both readers of the list. These report a
// fault only as false: the full reader, which words it, reads the file again.
bool cabecera_de_objeto(const tipo_objeto_lista& o, tipo_cabecera_lista& c);
bool juego_de_objeto(const tipo_objeto_lista& o, tipo_final& g);
bool version_de_objeto(const tipo_objeto_lista& o, tipo_games_ref& r);
