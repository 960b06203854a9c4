/*
 * Holds the active language and the message list, picks the language from the setting or from the
 * user's system language, and looks texts up by row in a table kept in row order. The relabelling
 * data of the three windows sits in fixed arrays of control, property and row, handed out as spans
 * by window kind. seleccionar_idioma has to run before rellenar_list_descarga and the one-argument
 * texto_idioma, since both read idioma_ind.
 */
#include "i18n/idiomas.h"

#include "platform/sistema.h"
#include "settings/config.h"

#include <algorithm>

// Starts as Spanish, so any text read before seleccionar_idioma runs comes in Spanish.
uint8_t idioma_ind = idioma_espanol;
std::array<QString, 9> list_descarga;

namespace {

// Rows of the messages, in list_descarga order.
constexpr std::array<int, 9> filas_mensajes = {88, 94, 95, 90, 92, 93, 96, 91, 97};

// Several controls may share a row, and the Image entries set a tooltip rather than a caption.
constexpr tipo_rotulo rotulos_principal[] = {
    {"GroupBox3", tipo_propiedad::titulo, 0},   {"CheckBox3", tipo_propiedad::titulo, 8},
    {"CheckBox4", tipo_propiedad::titulo, 9},   {"CheckBox5", tipo_propiedad::titulo, 10},
    {"CheckBox17", tipo_propiedad::titulo, 11}, {"GroupBox1", tipo_propiedad::titulo, 12},
    {"GroupBox7", tipo_propiedad::titulo, 13},  {"CheckBox1", tipo_propiedad::titulo, 14},
    {"CheckBox14", tipo_propiedad::titulo, 15}, {"CheckBox2", tipo_propiedad::titulo, 16},
    {"CheckBox15", tipo_propiedad::titulo, 17}, {"GroupBox6", tipo_propiedad::titulo, 22},
    {"Label1", tipo_propiedad::titulo, 23},     {"Label2", tipo_propiedad::titulo, 24},
    {"Image6", tipo_propiedad::consejo, 25},    {"GroupBox9", tipo_propiedad::titulo, 26},
    {"Image2", tipo_propiedad::consejo, 75},    {"CheckBox9", tipo_propiedad::titulo, 83},
    {"GroupBox2", tipo_propiedad::titulo, 85},  {"RadioButton2", tipo_propiedad::titulo, 86},
    {"CheckBox11", tipo_propiedad::titulo, 87}, {"CheckBox10", tipo_propiedad::titulo, 89},
};

// The "Form4" entry sets the window title itself, with the same row 75 that the main window's
// Image2 uses as a tooltip; fourteen buttons share row 74.
constexpr tipo_rotulo rotulos_avanzado[] = {
    {"Form4", tipo_propiedad::titulo, 75},           {"Button1", tipo_propiedad::titulo, 56},
    {"Button7", tipo_propiedad::titulo, 57},         {"Button2", tipo_propiedad::titulo, 74},
    {"Button3", tipo_propiedad::titulo, 74},         {"Button8", tipo_propiedad::titulo, 74},
    {"Button9", tipo_propiedad::titulo, 74},         {"Button10", tipo_propiedad::titulo, 74},
    {"Button11", tipo_propiedad::titulo, 74},        {"Button12", tipo_propiedad::titulo, 74},
    {"Button13", tipo_propiedad::titulo, 74},        {"Button15", tipo_propiedad::titulo, 74},
    {"Button20", tipo_propiedad::titulo, 74},        {"Button21", tipo_propiedad::titulo, 74},
    {"Button22", tipo_propiedad::titulo, 74},        {"Button23", tipo_propiedad::titulo, 74},
    {"Button25", tipo_propiedad::titulo, 74},        {"GroupBox3", tipo_propiedad::titulo, 78},
    {"GroupBox5", tipo_propiedad::titulo, 1},        {"LabeledEdit6", tipo_propiedad::etiqueta, 51},
    {"LabeledEdit7", tipo_propiedad::etiqueta, 52},  {"LabeledEdit8", tipo_propiedad::etiqueta, 53},
    {"LabeledEdit10", tipo_propiedad::etiqueta, 79}, {"Button14", tipo_propiedad::titulo, 82},
};

constexpr tipo_rotulo rotulos_descarga[] = {
    {"Button1", tipo_propiedad::titulo, 56},
    {"Button2", tipo_propiedad::titulo, 57},
};

// std::lower_bound gives a right answer only because tabla_textos is in ascending row order; for
// an absent row it stops at the next greater row or at the end, and both cases return nullptr.
const tipo_fila_texto* buscar_fila(int fila) {
    const auto tabla = tabla_textos();
    const auto it = std::lower_bound(tabla.begin(), tabla.end(), fila,
                                     [](const tipo_fila_texto& f, int n) { return f.fila < n; });
    if (it == tabla.end() || it->fila != fila) {
        return nullptr;
    }
    return &*it;
}

} // namespace

uint8_t idioma_de_lenguaje(int id_lenguaje) {
    // Masking with 0x3ff keeps the primary part of the id and 0xff then keeps its low byte: 0x0c0a
    // gives 0x0a and Spanish, 0x0813 gives 0x13 and German.
    const int primario = (id_lenguaje & 0x3ff) & 0xff;
    switch (primario) {
    case 0x03: // Catalan
    case 0x0a: // Spanish
    case 0x2d: // Basque
        return idioma_espanol;
    case 0x07: // German
    case 0x13: // Dutch
        return idioma_aleman;
    case 0x0c:
        return idioma_frances;
    case 0x10:
        return idioma_italiano;
    default:
        return idioma_ingles;
    }
}

void seleccionar_idioma() {
    // A hand-edited settings file may hold any number; only 0 ... 4 name a
    // column of the table, so anything else follows the user's language.
    if (idioma_sel >= 0 && idioma_sel < num_idiomas) {
        idioma_ind = uint8_t(idioma_sel);
        return;
    }
    // Reached for idioma_automatico (200), for negative values and for any value of 5 or more.
    idioma_ind = idioma_de_lenguaje(idioma_usuario());
}

QString texto_idioma(int fila, int idioma) {
    const tipo_fila_texto* f = buscar_fila(fila);
    if (f == nullptr) {
        return {};
    }
    // An index such as 9 reads the English column, index 1, instead of reading past the row's five
    // texts.
    if (idioma < 0 || idioma >= num_idiomas) {
        idioma = idioma_ingles;
    }
    return QString::fromUtf16(f->textos[idioma]);
}

QString texto_idioma(int fila) {
    return texto_idioma(fila, idioma_ind);
}

// Keeps the texts of the language active when it runs, so it must run again after idioma_ind
// changes; a missing row leaves an empty entry.
void rellenar_list_descarga() {
    for (size_t i = 0; i < filas_mensajes.size(); ++i) {
        list_descarga[i] = texto_idioma(filas_mensajes[i]);
    }
}

std::span<const tipo_rotulo> rotulos(tipo_ventana ventana) {
    switch (ventana) {
    case tipo_ventana::principal:
        return rotulos_principal;
    case tipo_ventana::avanzado:
        return rotulos_avanzado;
    case tipo_ventana::descarga:
        return rotulos_descarga;
    }
    // Reached only for a value outside the three enumerators, which gets an empty span.
    return {};
}

const char* nombre_ventana(tipo_ventana ventana) {
    switch (ventana) {
    case tipo_ventana::principal:
        return "Form1";
    case tipo_ventana::avanzado:
        return "Form4";
    case tipo_ventana::descarga:
        return "Form5";
    }
    // Likewise, a value outside the enumerators gets an empty name.
    return "";
}
