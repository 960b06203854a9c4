// The program's own texts: every message, prompt and label that the main
// text table (idiomas.h) does not hold, in the same five languages and
// chosen by the same language rule.
//
// Usage:
//  - texto_propio(tipo_texto::...) gives the text of the active language
//    (idioma_ind), texto_propio(t, idioma) that of another one; a language
//    outside 0 ... 4 reads as English. Placeholders %1, %2 ... are filled with
//    QString::arg by the caller; read the text when it is shown, never keep a
//    copy (the language may change meanwhile).
//  - con_detalle(frase, detalle): a sentence for the user followed by a
//    library's or the system's own words on a line of their own.
//  - A new text: one enumerator here and one row in textos.cpp, in the same
//    place; the row carries its key, so a row out of order fails to compile.
#pragma once

#include "i18n/idiomas.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

enum class tipo_texto : int {
    // Downloads, packages and the server.
    login_rechazado,      // %1 the account name
    no_descomprime,       // %1 the archive's file name
    falta_paquete,        // %1 the system's display name, %2 the package's file name
    carpeta_no_creada,    // %1 the folder
    paquete_no_coincide,  // %1 the system's display name
    password_no_guardada, // the credential store refused or failed
    almacen_sin_programa, // detail: the store needs the running program
    error_inesperado,     // %1 what went wrong
    url_no_https,         // %1 the server address
    version_no_es_numero, // %1 what the server answered
    respuesta_no_archivo, // %1 the file's name, %2 the kind of archive ("ZIP", "RAR")
    no_es_zip,            // %1 the file's name
    // A RAR archive that could not be unpacked, and why.
    rar_danado,         // %1 the archive's file name
    rar_falta_volumen,  // %1 the archive's file name, %2 the missing part's
    rar_con_password,   // %1 the archive's file name
    rar_no_es_rar,      // %1 the file's name
    rar_formato,        // %1 the archive's file name
    rar_sin_biblioteca, // %1 the archive's file name, %2 the library's
    rar_sin_funcion,    // %1 the library's file name, %2 the missing call
    // %1 the file's name, %2 the room it needs, %3 the folder, %4 the room free
    espacio_insuficiente,
    espacio_insuficiente_desempaquetar, // the same, the room to unpack it counted

    // Starting programs.
    programa_no_encontrado, // %1 the program
    programa_sin_wine,      // %1 the program
    programa_no_arranca,    // %1 the program

    // Files.
    fichero_no_legible, // %1 the file

    // Start-up and shut-down.
    base_no_creada,       // %1 the base folder
    inicio_no_escrito,    // %1 the start file
    ajustes_no_guardados, // %1 the settings file
    ficheros_no_escritos, // %1 the files, one a line
    arrancar_igualmente,  // the question after ficheros_no_escritos at a launch
    estilo_no_aplicado,   // %1 the style names

    // Saved games of archived games.
    partidas_no_guardadas, // %1 the game's folder, %2 the saves folder
    partidas_no_devueltas, // %1 the game's folder, %2 the saves folder
    partidas_no_borradas,  // %1 the game's name, %2 the saves folder
    partidas_borrar,       // %1 the game's name: the question before deleting
    partidas_resumen_uno,  // %1 the time of the newest
    partidas_resumen,      // %1 the number of files, %2 the time of the newest
    partidas_abrir,        // the button that opens the saves folder
    partidas_quitar,       // the button that deletes the saves
    carpeta_no_abre,       // %1 the folder

    // The game list file and the faults found in it.
    lista_no_legible,         // the file cannot be read
    lista_no_valida,          // %1 one of the faults below
    lista_falta_miembro,      // %1 member, %2 one of the places below (or empty)
    lista_miembro_erroneo,    // %1 member, %2 place, %3 one of the problems below
    lista_json_erroneo,       // %1 the JSON reader's words, %2 byte offset
    lista_no_es_objeto,       // the whole file is not a JSON object
    lista_version_vacia,      // "version" has no elements
    lista_cabecera_no_objeto, // element 0 of "version" is not an object
    lista_ref_no_objeto,      // %1 the version's number
    lista_juego_no_objeto,    // %1 the game's number
    lugar_cabecera,           // " of the header"
    lugar_ref,                // %1 the version's number
    lugar_juego,              // %1 the game's number
    problema_no_texto,
    problema_no_logico,
    problema_no_entero32,
    problema_motor,
    problema_no_array,
    problema_no_entero,
    problema_refs_cortas,
    problema_refs_no_enteras,
    problema_no_version,

    // Windows and prompts.
    password_de,         // %1 the account name, %2 the server's host
    password_en_almacen, // where the password typed is kept
    escala,              // the scale track bar's title in the advanced settings dialog

    // The busy window: its words for the modes of ours, its cancel, its
    // figures.
    ocupado_comprobando, // checking a file's checksum
    ocupado_conectando,  // a short exchange with the server
    ocupado_cancelando,  // the user's cancel has been heard
    ocupado_velocidad,   // %1 bytes a second, %2 the time left
    ocupado_ficheros,    // %1 the members written so far
    ocupado_reanudando,  // %1 the bytes there were, %2 the whole file's

    // The line that carries a library's own words under a sentence.
    detalle, // %1 those words

    // The search over every system.
    busqueda_boton,     // the search button's tooltip
    busqueda_pista,     // the empty search field
    busqueda_col_juego, // column headers of the results
    busqueda_col_sistema,
    busqueda_col_anio,
    busqueda_col_estado,
    busqueda_en_disco, // the game is on disk
    busqueda_sin_descargar,
    busqueda_ayuda,              // the keys of the box
    busqueda_ninguno,            // nothing matches
    busqueda_oculto_generos,     // %1 the game
    busqueda_oculto_disponibles, // %1 the game, %2 the caption of "only available games"
    busqueda_oculto_ambos,       // %1 the game, %2 the same caption
    busqueda_mostrar,            // the button that turns the filter off
    busqueda_confirmar,          // %1 that button's caption

    num_textos
};

// One row: the key it belongs to and its five texts (es, en, de, fr, it).
struct tipo_fila_propia {
    tipo_texto clave;
    std::array<const char16_t*, num_idiomas> textos;
};

QString texto_propio(tipo_texto t);
QString texto_propio(tipo_texto t, int idioma);

// A size in bytes as the active language writes it ("1,2 GB").
QString tamano_legible(int64_t bytes);

// frase alone when detalle is empty; otherwise frase, an empty line and the
// detail line in the active language.
QString con_detalle(const QString& frase, const QString& detalle);

// The whole table, in the order of tipo_texto.
std::span<const tipo_fila_propia> tabla_propia();

// Captions of a window that come from this table: the control's designer
// name and its text. The windows' relabelling (src/ui/idioma_ventanas.h)
// writes them beside the rows of the main table.
struct tipo_rotulo_propio {
    const char* control;
    tipo_texto texto;
};
std::span<const tipo_rotulo_propio> rotulos_propios(tipo_ventana ventana);
