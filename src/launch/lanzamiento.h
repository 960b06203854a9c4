// What an engine hands to the launch: the emulator's executable, its Windows
// parameter string and the edits to make before starting it. Each engine
// builds this record from the catalogue, main_config and the options record
// without touching anything; realizar_lanzamiento then does the work.
#pragma once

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
// given the adapted parameters) without waiting for it.
// A program that cannot be started at all is reported in an error box.
void realizar_lanzamiento(const tipo_lanzamiento& l);

// "Contains" in the catalogue's sense: a substring test without regard to case.
bool contiene(const QString& texto, const QString& buscado);

// The engines. n is the catalogue index, carpeta the game folder relative to
// the base folder (Windows form, as the pipeline derives it).
tipo_lanzamiento lanzamiento_msdos(int n, const QString& carpeta);
tipo_lanzamiento lanzamiento_win98(int n, const QString& carpeta);
tipo_lanzamiento lanzamiento_win3(int n, const QString& carpeta);
tipo_lanzamiento lanzamiento_scummvm(int n, const QString& carpeta);
tipo_lanzamiento lanzamiento_qmx(int n);
tipo_lanzamiento lanzamiento_apple2(int n, const QString& carpeta);
tipo_lanzamiento lanzamiento_atari800(int n, const QString& carpeta);
tipo_lanzamiento lanzamiento_amiga(int n, const QString& carpeta);
tipo_lanzamiento lanzamiento_atarist(int n, const QString& carpeta);
tipo_lanzamiento lanzamiento_saturn(int n, const QString& carpeta);
tipo_lanzamiento lanzamiento_snes(int n, const QString& carpeta);
tipo_lanzamiento lanzamiento_n64(int n, const QString& carpeta);
