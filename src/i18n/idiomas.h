// The interface languages: the active language, the text table in five
// languages, the message list other modules show, and what each window needs
// to relabel itself.
//
// Usage:
//  - Start-up (settings module): after idioma_sel is read, call
//    seleccionar_idioma() and rellenar_list_descarga().
//  - Messages: list_descarga[i] holds the text of the active language; read it
//    when the message is shown, never keep a copy (a language change refills it).
//  - Any single text: texto_idioma(fila) for the active language, or
//    texto_idioma(fila, idioma) for another one.
//  - Windows: rotulos(tipo_ventana::...) lists, per designer object name, which
//    text row goes into which property. The windows themselves are relabelled by
//    src/ui/idioma_ventanas.h (cambiar_idioma_principal and its two companions),
//    which also carries the object-name conventions the windows must follow.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>

inline constexpr int num_idiomas = 5;
enum : uint8_t {
    idioma_espanol = 0,
    idioma_ingles = 1,
    idioma_aleman = 2,
    idioma_frances = 3,
    idioma_italiano = 4
};
// idioma_sel value for "follow the user's language".
inline constexpr int32_t idioma_automatico = 200;

// The active language, always 0 ... 4 once seleccionar_idioma has run.
extern uint8_t idioma_ind;

// The messages of the active language (see the indices below).
extern std::array<QString, 9> list_descarga;
enum : int {
    mensaje_juego_no_disponible = 0, // row 88
    mensaje_extra_no_encontrado = 1, // row 94
    mensaje_juego_actualizado = 2,   // row 95
    mensaje_descargando = 3,         // row 90, the busy window's label
    mensaje_lista_no_disponible = 4, // row 92
    mensaje_lista_nueva = 5,         // row 93
    mensaje_programa_antiguo = 6,    // row 96, holds "[VER]" and "[RET]"
    mensaje_descargar_emulador = 7,  // row 91, holds "[EMULATOR]"
    mensaje_emulador_nuevo = 8       // row 97
};

// Sets idioma_ind from idioma_sel: 0 ... 4 as chosen; 200 (or any value a
// hand-edited settings file may hold outside 0 ... 4) from the user's language.
void seleccionar_idioma();
// The interface language for a Windows language id (only its primary part
// counts): Catalan, Spanish, Basque -> Spanish; German, Dutch -> German;
// French -> French; Italian -> Italian; anything else -> English.
uint8_t idioma_de_lenguaje(int id_lenguaje);

// Copies the message rows of idioma_ind into list_descarga.
void rellenar_list_descarga();

// Text of a table row in a language (idioma_ind when omitted). A language
// outside 0 ... 4 reads as English; a row that does not exist gives an empty text.
QString texto_idioma(int fila);
QString texto_idioma(int fila, int idioma);

// One row of the text table.
struct tipo_fila_texto {
    int fila;
    std::array<const char16_t*, num_idiomas> textos;
};
// The whole table, in row order.
std::span<const tipo_fila_texto> tabla_textos();

// Relabelling a window: which property of which control takes which row.
enum class tipo_ventana { principal, avanzado, descarga }; // TForm1, TForm4, TForm5
enum class tipo_propiedad {
    titulo,  // caption: a button's or label's text, a group box's title, or (for
             // the window's own object name) the window title
    consejo, // tooltip
    etiqueta // the label of a labelled edit
};
struct tipo_rotulo {
    const char* control; // designer object name ("Form4" for the window itself)
    tipo_propiedad propiedad;
    int fila;
};
std::span<const tipo_rotulo> rotulos(tipo_ventana ventana);
// Object name of the window itself ("Form1", "Form4", "Form5").
const char* nombre_ventana(tipo_ventana ventana);
