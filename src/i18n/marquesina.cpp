/*
 * Builds each language's contact line by padding a fixed text and the support address with spaces
 * before and after, then cuts 20-character frames out of it by 1-based position. paso_contacto
 * reads the shared contact_pos for idioma_ind and moves it one step per call, telling the caller
 * when to stop.
 */
#include "i18n/marquesina.h"

#include "i18n/idiomas.h"
#include "settings/config.h"

// Starts at 1, so the first frame is the first 20 characters of the line, its leading spaces
// included.
int32_t contact_pos = 1;

namespace {

// antes and despues count the spaces put before the text and after the address.
struct tipo_linea {
    int antes;
    const char16_t* texto;
    int despues;
};

// The spaces are counted so that the address starts at position 179 (Spanish,
// Italian, English) or 180 (German, French): the last frame then shows it.
constexpr tipo_linea espanol = {
    27,
    u"¿Has encontrado un juego que no funciona?¿Alguna configuración mejor?¿Algún manual?¿Algún "
    u"juego que falte?¿Otra versión?¿Otro idioma?Ponte en contacto ",
    3};
constexpr tipo_linea aleman = {
    16,
    u"Hast du ein Spiel gefunden,das nicht funktioniert?Eine bessere Konfiguration?Ein "
    u"Handbuch?Fehlt ein Spiel?Eine andere Version?Eine andere Sprache?Kontaktiere mich ",
    0};
constexpr tipo_linea frances = {
    24,
    u"Avez-vous trouvé un jeu qui ne fonctionne pas? Une meilleure configuration? Un manuel? Un "
    u"jeu manquant? Une autre version? Une autre langue? Contactez-moi ",
    0};
constexpr tipo_linea italiano = {
    35,
    u"Hai trovato un gioco che non funziona? Ena configurazione migliore? Un manuale? Manca un "
    u"gioco? Un'altra versione? Un'altra lingua? Contattami ",
    0};
constexpr tipo_linea ingles = {
    27,
    u"Have you found a game that doesn't work? A better configuration? A manual? A missing game? "
    u"Another version? Another language?             Get in touch ",
    3};

// Any value outside the four named languages, English's own index included, selects the English
// line.
const tipo_linea& linea(int idioma) {
    switch (idioma) {
    case idioma_espanol:
        return espanol;
    case idioma_aleman:
        return aleman;
    case idioma_frances:
        return frances;
    case idioma_italiano:
        return italiano;
    default:
        return ingles;
    }
}

} // namespace

QString texto_contacto(int idioma) {
    const tipo_linea& l = linea(idioma);
    return QString(l.antes, u' ') + QString::fromUtf16(l.texto) + correo_soporte +
           QString(l.despues, u' ');
}

QString marco_contacto(int idioma, int32_t pos) {
    if (pos < 1) {
        return {};
    }
    // mid is 0-based, hence pos - 1: pos 1 covers characters 0 to 19, and a frame near the end of
    // the line is shorter than 20.
    return texto_contacto(idioma).mid(pos - 1, contact_ancho);
}

QString paso_contacto(bool& seguir) {
    const QString marco = marco_contacto(idioma_ind, contact_pos);
    // Once the frame at 179 is taken, contact_pos becomes 180 and seguir turns false; nothing here
    // ever resets the position.
    ++contact_pos;
    seguir = contact_pos < contact_fin;
    return marco;
}
