/*
 * Maps key names of the list to miembro values through a hash table built at compile time, and
 * keeps each object's values in slots indexed by member, with one bit of presentes set for each
 * member filled. Lookups probe from the key's hash until they meet an empty slot.
 */
#include "catalogue/lista_objetos.h"

#include <cstring>

namespace {

// Index m holds the name of member m, so this order must match the enum's.
constexpr std::array<const char*, num_miembros> nombres = {
    "version",      "games",        "games_ref",
    "minimo",       "novedades",    "file_clean",
    "dir_clean",    "nombre",       "dir",
    "exec",         "loadfix",      "params",
    "exec_pre",     "exec_post",    "segundo_disco",
    "tercer_disco", "cuarto_disco", "ciclos",
    "grafica",      "extra_param",  "mapper",
    "gus",          "gunstick",     "scumm",
    "cdrom",        "memoria",      "setup",
    "year",         "company",      "manual",
    "map",          "guia",         "image_name",
    "tipo",         "mensaje",      "motor",
    "refs",         "crc32",        "nombre_original",
    "image_alt"};

// An open-addressed table of the names: a list of 1552 games has some 60,000
// keys, each looked up once.
constexpr size_t huecos = 128;
// At most half full, so probe chains stay short and a failed lookup always reaches an empty slot.
static_assert(huecos >= 2 * num_miembros);

// FNV-1a over n bytes, so a key needs no terminating zero.
constexpr uint32_t dispersion(const char* s, size_t n) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ static_cast<unsigned char>(s[i])) * 16777619u;
    return h;
}

constexpr size_t largo(const char* s) {
    size_t n = 0;
    while (s[n])
        ++n;
    return n;
}

struct tipo_tabla {
    std::array<int8_t, huecos> indice{};

    // Linear probing: a taken slot passes the name to the next, and -1 marks an empty slot.
    constexpr tipo_tabla() {
        for (auto& i : indice)
            i = -1;
        for (size_t m = 0; m < num_miembros; ++m) {
            size_t k = dispersion(nombres[m], largo(nombres[m])) % huecos;
            while (indice[k] >= 0)
                k = (k + 1) % huecos;
            indice[k] = static_cast<int8_t>(m);
        }
    }
};

constexpr tipo_tabla tabla;

} // namespace

const char* nombre_miembro(miembro m) {
    return nombres[static_cast<size_t>(m)];
}

std::optional<miembro> buscar_miembro(const char* clave, size_t n) {
    for (size_t k = dispersion(clave, n) % huecos; tabla.indice[k] >= 0; k = (k + 1) % huecos) {
        const char* nombre = nombres[static_cast<size_t>(tabla.indice[k])];
        // Lengths are compared first, because the key need not end in a zero byte.
        if (std::strlen(nombre) == n && std::memcmp(nombre, clave, n) == 0)
            return static_cast<miembro>(tabla.indice[k]);
    }
    return std::nullopt;
}

const tipo_valor& tipo_objeto_lista::valor(miembro m) const {
    static const tipo_valor no_esta;
    // An absent member yields one shared value of type ausente, whatever its slot still holds
    // after vaciar.
    return tiene(m) ? valores[static_cast<size_t>(m)] : no_esta;
}

tipo_valor& tipo_objeto_lista::poner(miembro m) {
    presentes |= bit(m);
    return valores[static_cast<size_t>(m)];
}
