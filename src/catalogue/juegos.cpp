#include "catalogue/juegos.h"

#include "settings/opciones.h"

#include <algorithm>
#include <numeric>

std::array<tipo_final, max_juegos> games_final;
int32_t total_juegos = 0;
std::array<int32_t, max_juegos> orden_games{};
std::vector<tipo_games_ref> games_final_ref(1);

int32_t total_msdos = 0, total_scumm = 0, total_apple = 0, total_atari800 = 0, total_amiga = 0,
        total_atarise = 0, total_win98 = 0, total_win3 = 0, total_segasaturn = 0, total_snes = 0,
        total_n64 = 0, total_qmx = 0;

void poner_contadores_a_cero() {
    total_msdos = total_scumm = total_apple = total_atari800 = total_amiga = total_atarise = 0;
    total_win98 = total_win3 = total_segasaturn = total_snes = total_n64 = total_qmx = 0;
}

void vaciar_catalogo() {
    for (auto& g : games_final)
        g = tipo_final{};
    total_juegos = 0;
    orden_games.fill(0);
    games_final_ref.assign(1, tipo_games_ref{});
    poner_contadores_a_cero();
}

namespace {

const tipo_games_ref& ref_vacia() {
    static const tipo_games_ref vacia;
    return vacia;
}

// The slot of version v when it applies, else nullptr (own fields).
const tipo_ref* slot_de(int i, int v) {
    if (i < 0 || i >= max_juegos || v < 1 || v > 4 || !juego_tiene_alternativas(i))
        return nullptr;
    return &games_final[i].ref[v];
}

// The alternative record of version v; an index past the end of the list (a
// fault of the list file) reads as the empty record, like an empty slot.
const tipo_games_ref* version_de(int i, int v) {
    const tipo_ref* s = slot_de(i, v);
    if (!s)
        return nullptr;
    const size_t k = static_cast<size_t>(s->nref & nref_indice);
    return k < games_final_ref.size() ? &games_final_ref[k] : &ref_vacia();
}

const tipo_games_ref* version_elegida(int i) {
    return version_de(i, opciones.version);
}

} // namespace

bool juego_tiene_alternativas(int i) {
    return games_final[i].ref[1].nref != 0;
}

bool juego_mal(int i) {
    const tipo_ref* s = slot_de(i, opciones.version);
    return s ? s->mal : games_final[i].mal;
}

uint8_t juego_es_zip(int i) {
    const tipo_ref* s = slot_de(i, opciones.version);
    return s ? s->zip : games_final[i].zip;
}

// Fields that an alternative replaces even with an empty value.
#define CAMPO_SUSTITUIDO(nombre, campo)                                                            \
    QString nombre(int i) {                                                                        \
        const tipo_games_ref* r = version_elegida(i);                                              \
        return r ? r->campo : games_final[i].campo;                                                \
    }
CAMPO_SUSTITUIDO(juego_dir, dir)
CAMPO_SUSTITUIDO(juego_setup, setup)
CAMPO_SUSTITUIDO(juego_mapper, mapper)
CAMPO_SUSTITUIDO(juego_mensaje, mensaje)
CAMPO_SUSTITUIDO(juego_segundo_disco, segundo_disco)
CAMPO_SUSTITUIDO(juego_manual, manual)
CAMPO_SUSTITUIDO(juego_guia, guia)
#undef CAMPO_SUSTITUIDO

uint32_t juego_crc32(int i) {
    const tipo_games_ref* r = version_elegida(i);
    return r ? r->crc32 : games_final[i].crc32;
}

QString juego_exec(int i, int v) {
    return exec_de_version(games_final[i], games_final_ref, v);
}

QString exec_de_version(const tipo_final& g, const std::vector<tipo_games_ref>& refs, int v) {
    // As version_de: a slot applies to a game with alternatives; an index
    // past the end reads as the empty record.
    if (v >= 1 && v <= 4 && g.ref[1].nref != 0) {
        const size_t k = static_cast<size_t>(g.ref[size_t(v)].nref & nref_indice);
        if (k < refs.size() && !refs[k].exec.isEmpty())
            return refs[k].exec;
    }
    return g.exec;
}

QString juego_exec_pre(int i) {
    const tipo_games_ref* r = version_elegida(i);
    return r && !r->exec_pre.isEmpty() ? r->exec_pre : games_final[i].exec_pre;
}

QString juego_grafica(int i) {
    const tipo_games_ref* r = version_elegida(i);
    return r && !r->grafica.isEmpty() ? r->grafica : games_final[i].grafica;
}

QString juego_imagen(int i) {
    const tipo_games_ref* r = version_elegida(i);
    return r && !r->image_alt.isEmpty() ? r->image_alt : games_final[i].image_name;
}

int32_t juego_ciclos(int i) {
    const tipo_games_ref* r = version_elegida(i);
    return r && r->ciclos != 0 ? r->ciclos : games_final[i].ciclos;
}

bool juego_gunstick(int i) {
    // The light-gun build only knows the game's own files.
    if (juego_tiene_alternativas(i) && opciones.version != 0)
        return false;
    return games_final[i].gunstick;
}

tipo_version_juego version_juego(int i) {
    tipo_version_juego v;
    v.dir = juego_dir(i);
    v.exec = juego_exec(i, opciones.version);
    v.exec_pre = juego_exec_pre(i);
    v.setup = juego_setup(i);
    v.mapper = juego_mapper(i);
    v.mensaje = juego_mensaje(i);
    v.segundo_disco = juego_segundo_disco(i);
    v.grafica = juego_grafica(i);
    v.ciclos = juego_ciclos(i);
    v.gunstick = juego_gunstick(i);
    v.es_zip = juego_es_zip(i);
    return v;
}

int numero_juego() {
    return opciones.juego_actual;
}

void ordenar_juegos() {
    const int n = std::clamp<int>(total_juegos, 0, max_juegos);
    std::iota(orden_games.begin(), orden_games.begin() + n, 0);
    // QString's operator< compares UTF-16 code units, case-sensitively and
    // without locale, which is the order the list has always had.
    std::stable_sort(orden_games.begin(), orden_games.begin() + n, [](int32_t a, int32_t b) {
        return games_final[a].nombre < games_final[b].nombre;
    });
}
