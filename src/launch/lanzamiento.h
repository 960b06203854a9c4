// What an engine hands to the launch: the emulator's executable, its Windows
// parameter string and the edits to make before starting it. Each engine is
// a function of its inputs (tipo_entrada_motor): it reads no global and
// touches nothing; realizar_lanzamiento then does the work.
#pragma once

#include "catalogue/juegos.h"
#include "platform/arranque.h"
#include "platform/ficheros.h"
#include "platform/procesos.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// One key of an emulator settings file (cambiar_ini).
struct tipo_clave_ini {
    int32_t selector = 0;
    QString seccion;
    QString clave;
    QString valor;
    // That of the program that reads the file: a native build's is the
    // system's own.
    tipo_codificacion codificacion = tipo_codificacion::ansi;
    bool operator==(const tipo_clave_ini&) const = default;
};

// Every line of the ares settings file that contains busca becomes linea
// (cambiar_config_bsnes).
struct tipo_linea_ares {
    QString busca;
    QString linea;
    bool operator==(const tipo_linea_ares&) const = default;
};

// A text file written afresh in the ANSI code page with CR LF after each line
// (start.bat). A line may hold LF CR pairs of its own.
struct tipo_fichero_texto {
    QString ruta;
    QStringList lineas;
    bool operator==(const tipo_fichero_texto&) const = default;
};

// A Windows system image thrown away and unpacked again from its archive.
struct tipo_imagen_sistema {
    QString imagen;
    QString archivo;
    QString carpeta;
    bool operator==(const tipo_imagen_sistema&) const = default;
};

using tipo_edicion =
    std::variant<tipo_clave_ini, tipo_linea_ares, tipo_fichero_texto, tipo_imagen_sistema>;

// An emulator's own build for this system that starts in place of the
// Windows program: its host path and the key of its argument adapter.
struct tipo_nativo {
    QString clave;
    QString programa;
};

struct tipo_lanzamiento {
    QString ejecutable; // absolute, Windows form
    QString parametros;
    std::vector<tipo_edicion> ediciones; // made in this order before the start
    std::optional<tipo_nativo> nativo;   // set by preparar_nativo
};

// Makes the edits in order, then starts the executable (or the native build,
// given the adapted parameters) without waiting for it, and gives back the
// started process. Files that could not be written stay as they were, and
// the user is asked whether to start all the same (nothing is given back if
// not). A program that cannot be started at all is reported in an error box,
// and nothing is given back.
std::optional<tipo_proceso> realizar_lanzamiento(const tipo_lanzamiento& l);

// The message for a program that could not be started, in the interface
// language: what failed and what to do, the system's words as the detail.
QString texto_error_arranque(const tipo_error_arranque& e);

// "Contains" in the catalogue's sense: a substring test without regard to case.
bool contiene(const QString& texto, const QString& buscado);

// Everything an engine reads.
struct tipo_entrada_motor {
    const tipo_final& juego;       // the catalogue entry
    int32_t version;               // the version selector's entry (-1 ... 4)
    tipo_version_juego elegida;    // the entry as that version makes it
    const tipo_config& config;     // main_config
    const tipo_opciones& opciones; // the main window's options
    QString carpeta;               // the game folder below the base folder (Windows form)
    bool ejecutar_setup = false;   // run the game's setup program
    uint8_t idioma = 0;            // the interface language
    QString seccion_altirra;       // the Altirra profile that is edited
};

// The inputs for catalogue entry n from the store and the settings as they
// stand (carpeta as the pipeline derives it).
tipo_entrada_motor entrada_motor(int n, const QString& carpeta);

// The engines.
tipo_lanzamiento lanzamiento_msdos(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_win98(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_win3(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_scummvm(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_qmx(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_apple2(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_atari800(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_amiga(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_atarist(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_saturn(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_snes(const tipo_entrada_motor& e);
tipo_lanzamiento lanzamiento_n64(const tipo_entrada_motor& e);
