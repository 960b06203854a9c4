/*
 * Turns names into search words, scores how the typed words pair with a name's words, and ranks
 * the catalogue's listable names by those points. palabras_busqueda normalises both sides:
 * indice_busqueda applies it to every game's own name and its versions' names, and buscar_juegos
 * applies it to the query before puntuar scores each indexed name. buscar_juegos keeps one result
 * per game by relying on the index holding each game's own name directly before its versions'
 * names. The remaining functions tell which system's list shows a game and why the current filters
 * would hide it.
 */
#include "catalogue/busqueda.h"

#include "catalogue/juegos.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <algorithm>
#include <numeric>

namespace {

// Letters that carry no combining accent in Unicode but that a player types
// without their mark all the same.
QString sin_marca(QChar c) {
    // Applied to the decomposed, case-folded text; any other character comes back unchanged.
    switch (c.unicode()) {
    case u'ß':
        return QStringLiteral("ss");
    case u'æ':
        return QStringLiteral("ae");
    case u'œ':
        return QStringLiteral("oe");
    case u'ø':
        return QStringLiteral("o");
    case u'ł':
        return QStringLiteral("l");
    case u'đ':
        return QStringLiteral("d");
    default:
        return QString(c);
    }
}

// Apostrophe look-alikes, the backtick and the acute accent included, are dropped rather than
// splitting words.
bool es_apostrofo(QChar c) {
    return c == u'\'' || c == u'\u2019' || c == u'\u02BC' || c == u'`' || c == u'\u00B4';
}

// After KD decomposition an accented letter is its base letter plus a mark of these categories, so
// "é" yields "e" once the mark is skipped.
bool es_marca(QChar c) {
    const QChar::Category k = c.category();
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining ||
           k == QChar::Mark_Enclosing;
}

// Points of one way of pairing the typed words with words of the name.
constexpr int puntos_nombre_exacto = 64;
// Worked example: query "monkey island" against the name "monkey island" gets 8+8 whole words, 16
// for the name's first word, 4 for order and 64 for exact, 100 in all; against "the secret of
// monkey island" it gets 8+8+4 = 20.
constexpr int puntos_al_principio = 16;
constexpr int puntos_palabra_entera = 8;
constexpr int puntos_en_orden = 4;
// A query of many words against a name of many words has many pairings;
// past this many steps the best one found so far stands.
constexpr int pasos_maximos = 4000;
// Longer queries are cut to their first twelve words.
constexpr size_t palabras_maximas = 12;

// Holds references, so it must not outlive the two word lists; usadas has one bit per word of the
// name, which is why buscar_juegos skips names of more than 64 words.
struct tipo_emparejamiento {
    const std::vector<QString>& consulta;
    const std::vector<QString>& nombre;
    std::vector<int> pareja; // consulta[j] -> nombre[pareja[j]]
    uint64_t usadas = 0;
    int mejor = -1;
    int pasos = 0;

    int puntos() const {
        const size_t m = consulta.size();
        int p = 0;
        bool orden = true, exacto = m == nombre.size();
        for (size_t j = 0; j < m; ++j) {
            const size_t w = static_cast<size_t>(pareja[j]);
            const bool entera = consulta[j].size() == nombre[w].size();
            if (entera)
                p += puntos_palabra_entera;
            if (j > 0 && pareja[j] < pareja[j - 1])
                orden = false;
            exacto = exacto && entera && w == j;
        }
        // Bit 0 set at a full pairing means some typed word took the name's first word.
        if (usadas & 1)
            p += puntos_al_principio;
        if (orden)
            p += puntos_en_orden;
        if (exacto)
            p += puntos_nombre_exacto;
        return p;
    }

    // Depth-first: query word j tries each unused name word it is a prefix of, and a full pairing
    // is scored. Every call counts a step, dead ends included; once the budget is spent no further
    // pairing is scored, and if none was complete mejor stays -1.
    void probar(size_t j) {
        if (++pasos > pasos_maximos)
            return;
        if (j == consulta.size()) {
            mejor = std::max(mejor, puntos());
            return;
        }
        for (size_t w = 0; w < nombre.size(); ++w) {
            if ((usadas >> w) & 1 || !nombre[w].startsWith(consulta[j]))
                continue;
            usadas |= uint64_t{1} << w;
            pareja[j] = static_cast<int>(w);
            probar(j + 1);
            usadas &= ~(uint64_t{1} << w);
        }
    }
};

// The best pairing's points, -1 when some typed word starts no word of the
// name (each word of the name serves one typed word).
int puntuar(const std::vector<QString>& consulta, const std::vector<QString>& nombre) {
    // Cheap rejection before the backtracking: every typed word must start some word of the name.
    for (const QString& q : consulta)
        if (std::none_of(nombre.begin(), nombre.end(),
                         [&](const QString& w) { return w.startsWith(q); }))
            return -1;
    // Each name word serves one typed word, so more typed words than name words cannot all pair.
    if (consulta.size() > nombre.size())
        return -1;
    // pareja's zeros are all overwritten before any pairing is scored.
    tipo_emparejamiento e{consulta, nombre, std::vector<int>(consulta.size(), 0)};
    e.probar(0);
    return e.mejor;
}

bool alguna_version_presente(const tipo_final& g) {
    // Version slots run from 1 to 4; a slot counts when it names a reference and is not marked
    // mal.
    for (int k = 1; k <= 4; ++k)
        if (g.ref[k].nref != 0 && !g.ref[k].mal)
            return true;
    return false;
}

bool motor_conocido(int motor) {
    return (motor >= motor_msdos_ && motor <= motor_n64) || motor == motor_qmx;
}

} // namespace

std::vector<QString> palabras_busqueda(const QString& texto) {
    std::vector<QString> palabras;
    // Compatibility decomposition: accents come apart from their letters,
    // ligatures and full-width or superscript forms become plain ones.
    const QString d = texto.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString actual;
    // Example: "Don't Panic!" gives "dont" and "panic"; the apostrophe is skipped and the space
    // and "!" end words.
    for (QChar c : d) {
        if (es_marca(c) || es_apostrofo(c))
            continue;
        if (c.isLetterOrNumber()) {
            actual += sin_marca(c);
        } else if (!actual.isEmpty()) {
            palabras.push_back(actual);
            actual.clear();
        }
    }
    if (!actual.isEmpty())
        palabras.push_back(actual);
    return palabras;
}

bool juego_listable(int32_t i) {
    if (i < 0 || i >= total_juegos)
        return false;
    const tipo_final& g = games_final[static_cast<size_t>(i)];
    if (!motor_conocido(g.motor))
        return false;
    // QMX machines are listable whatever their genre bits.
    if (g.motor == motor_qmx)
        return true;
    // The lists filter the genres with at most 0xFFFFFF.
    if ((g.tipo & 0xFFFFFF) == 0)
        return false;
    return !(g.motor == motor_scummvm && g.scumm);
}

tipo_indice_busqueda indice_busqueda() {
    tipo_indice_busqueda r;
    r.total = total_juegos;
    // Inverts orden_games: orden_games[j] = g gives posicion[g] = j; entries it never sets stay 0.
    r.posicion.assign(static_cast<size_t>(std::max(total_juegos, 0)), 0);
    for (int32_t j = 0; j < total_juegos; ++j) {
        const int32_t g = orden_games[static_cast<size_t>(j)];
        if (g >= 0 && g < total_juegos)
            r.posicion[static_cast<size_t>(g)] = j;
    }
    for (int32_t i = 0; i < total_juegos; ++i) {
        if (!juego_listable(i))
            continue;
        const tipo_final& g = games_final[static_cast<size_t>(i)];
        // The own name goes in even when it yields no words; such an entry can never match.
        r.nombres.push_back({i, 0, palabras_busqueda(g.nombre)});
        for (int k = 1; k <= 4; ++k) {
            // Masking nref gives the index into games_final_ref; 0 or an index past its end is
            // skipped.
            const auto ref = static_cast<size_t>(g.ref[k].nref & nref_indice);
            if (g.ref[k].nref == 0 || ref == 0 || ref >= games_final_ref.size())
                continue;
            std::vector<QString> palabras = palabras_busqueda(games_final_ref[ref].nombre);
            if (!palabras.empty())
                r.nombres.push_back({i, k, std::move(palabras)});
        }
    }
    return r;
}

std::vector<tipo_resultado_busqueda> buscar_juegos(const tipo_indice_busqueda& indice,
                                                   const QString& consulta) {
    std::vector<QString> q = palabras_busqueda(consulta);
    if (q.size() > palabras_maximas)
        q.resize(palabras_maximas);
    std::vector<tipo_resultado_busqueda> r;
    if (q.empty())
        return r;
    // Best name of each game, and how many of its words the query left over.
    struct tipo_hallado {
        tipo_resultado_busqueda res;
        size_t sobran = 0;
    };
    std::vector<tipo_hallado> hallados;
    for (const tipo_nombre_buscable& n : indice.nombres) {
        // Matches the 64 bits of tipo_emparejamiento::usadas.
        if (n.palabras.size() > 64)
            continue;
        const int p = puntuar(q, n.palabras);
        if (p < 0)
            continue;
        // Never negative, since puntuar rejects queries longer than the name.
        const size_t sobran = n.palabras.size() - q.size();
        // A game's own name comes first in the index, then its versions.
        if (!hallados.empty() && hallados.back().res.indice == n.indice) {
            tipo_hallado& h = hallados.back();
            // On equal points the name with fewer leftover words wins; on a full tie the earlier
            // entry, the own name, stays.
            if (p > h.res.puntos || (p == h.res.puntos && sobran < h.sobran))
                h = {{n.indice, n.version, p}, sobran};
            continue;
        }
        hallados.push_back({{n.indice, n.version, p}, sobran});
    }
    const auto posicion = [&](int32_t i) {
        // An index beyond the table ranks by its own value.
        return static_cast<size_t>(i) < indice.posicion.size()
                   ? indice.posicion[static_cast<size_t>(i)]
                   : i;
    };
    std::sort(hallados.begin(), hallados.end(), [&](const tipo_hallado& a, const tipo_hallado& b) {
        if (a.res.puntos != b.res.puntos)
            return a.res.puntos > b.res.puntos;
        if (a.sobran != b.sobran)
            return a.sobran < b.sobran;
        return posicion(a.res.indice) < posicion(b.res.indice);
    });
    r.reserve(hallados.size());
    for (const tipo_hallado& h : hallados)
        r.push_back(h.res);
    return r;
}

int sistema_de_juego(int32_t i) {
    if (i < 0 || i >= total_juegos)
        return -1;
    const tipo_final& g = games_final[static_cast<size_t>(i)];
    // When ScummVM is the chosen system, its list also shows MS-DOS games marked scumm.
    if (main_config.motor == motor_scummvm && g.motor == motor_msdos_ && g.scumm)
        return motor_scummvm;
    return g.motor;
}

tipo_oculto motivo_oculto(int32_t i) {
    if (i < 0 || i >= total_juegos)
        return tipo_oculto::visible;
    const tipo_final& g = games_final[static_cast<size_t>(i)];
    const int sistema = sistema_de_juego(i);
    bool por_generos = false;
    // QMX and ScummVM lists ignore genres; with no genre box checked the mask is 0 and nothing is
    // hidden by genre.
    if (sistema != motor_qmx && sistema != motor_scummvm) {
        int32_t mascara = 0;
        for (size_t k = 0; k < bits_genero.size(); ++k)
            if (opciones.generos[k])
                mascara += bits_genero[k];
        por_generos = mascara != 0 && (g.tipo & mascara) == 0;
    }
    bool por_disponibles = false;
    // A QMX machine marked mal is always hidden by this option; any other game only when no
    // version slot is present.
    if (main_config.mostrar_funcionan && g.mal)
        por_disponibles = g.motor == motor_qmx || !alguna_version_presente(g);
    if (por_generos && por_disponibles)
        return tipo_oculto::ambos;
    if (por_generos)
        return tipo_oculto::generos;
    if (por_disponibles)
        return tipo_oculto::disponibles;
    return tipo_oculto::visible;
}

bool juego_en_disco(int32_t i) {
    if (i < 0 || i >= total_juegos)
        return false;
    const tipo_final& g = games_final[static_cast<size_t>(i)];
    // A game not marked mal counts as on disk; a QMX machine marked mal never does.
    return !g.mal || (g.motor != motor_qmx && alguna_version_presente(g));
}
