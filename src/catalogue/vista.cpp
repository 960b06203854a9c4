/*
 * Builds the rows of the game grid and its total line for the system in main_config.motor.
 * calcular_lista_juegos walks orden_games in display order and looks each entry up in games_final.
 * Entries of other systems go through poner_juego_motor, which checks the system and the genre
 * mask. QMX machines are added only while QMX is the selected system, with no genre check. The
 * presence counter grows for each added entry not marked mal, and also for a marked one that has a
 * present version while the presence filter is on.
 */
#include "catalogue/vista.h"

#include "catalogue/juegos.h"
#include "settings/config.h"
#include "settings/opciones.h"

namespace {

// The genre filter of the check boxes; none checked, or ScummVM (whose games
// carry no useful genre), lets every genre through.
int32_t mascara_generos() {
    int32_t mascara = 0;
    // Adds the bit of each checked box; the result is tested with & against an entry's tipo.
    for (size_t k = 0; k < bits_genero.size(); ++k)
        if (opciones.generos[k])
            mascara += bits_genero[k];
    // An entry whose tipo has no bit among the low 24 is still left out, even with this full mask.
    if (mascara == 0 || main_config.motor == motor_scummvm)
        mascara = 0xFFFFFF;
    return mascara;
}

// The row holds the games_final index, not the display position j.
void poner_juego_qmx(tipo_lista_juegos& lista, int j) {
    const int32_t g = orden_games[j];
    lista.filas.push_back({games_final[g].nombre, g});
    if (!games_final[g].mal)
        ++lista.presentes;
}

// True when the row was added.
bool poner_juego_motor(tipo_lista_juegos& lista, int j, int32_t mascara) {
    const tipo_final& g = games_final[orden_games[j]];
    int tipo = main_config.motor;
    // MS-DOS games that ScummVM runs are listed under ScummVM as well.
    if (main_config.motor == motor_scummvm && g.scumm)
        tipo = motor_msdos_;
    // The system and the genre must both match.
    if (tipo != g.motor || (g.tipo & mascara) == 0)
        return false;
    poner_juego_qmx(lista, j);
    return true;
}

bool alguna_version_presente(const tipo_final& g) {
    // Only versions 1 to 4 are looked at; a version counts when it has a nonzero nref and is not
    // marked mal.
    for (int k = 1; k <= 4; ++k)
        if (g.ref[k].nref != 0 && !g.ref[k].mal)
            return true;
    return false;
}

} // namespace

QString total_del_sistema(int motor) {
    switch (motor) {
    case motor_msdos_:
        return QString::number(total_msdos);
    case motor_scummvm:
        return QString::number(total_scumm);
    case motor_apple:
        return QString::number(total_apple);
    case motor_atari800:
        return QString::number(total_atari800);
    case motor_amiga:
        return QString::number(total_amiga);
    case motor_atarise:
        return QString::number(total_atarise);
    case motor_win98:
        return QString::number(total_win98);
    case motor_win3:
        return QString::number(total_win3);
    case motor_segasaturn:
        return QString::number(total_segasaturn);
    case motor_snes:
        return QString::number(total_snes);
    case motor_n64:
        return QString::number(total_n64);
    case motor_qmx:
        return QString::number(total_qmx);
    default:
        return QString();
    }
}

std::optional<tipo_lista_juegos> calcular_lista_juegos() {
    if (total_juegos <= 0)
        return std::nullopt;
    tipo_lista_juegos lista;
    lista.filas.reserve(total_juegos);
    const int32_t mascara = mascara_generos();
    const bool solo_presentes = main_config.mostrar_funcionan;
    for (int j = 0; j < total_juegos; ++j) {
        const tipo_final& g = games_final[orden_games[j]];
        if (g.motor != motor_qmx) {
            // With the filter off, or an entry not marked mal, the row is counted inside
            // poner_juego_qmx; a marked entry is counted here instead.
            if (!solo_presentes || !g.mal)
                poner_juego_motor(lista, j, mascara);
            else if (alguna_version_presente(g) && poner_juego_motor(lista, j, mascara))
                ++lista.presentes;
        } else if (main_config.motor == motor_qmx && (!solo_presentes || !g.mal)) {
            poner_juego_qmx(lista, j);
        }
    }
    // With 120 entries present and a counter of 300 this gives "TOTAL: 120/300"; for an unknown
    // system the text ends in "/".
    lista.total = QStringLiteral("TOTAL: ") + QString::number(lista.presentes) + u'/' +
                  total_del_sistema(main_config.motor);
    return lista;
}

void mostrar_juegos() {
    mostrar_lista_juegos(calcular_lista_juegos());
}
