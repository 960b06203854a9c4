// The keys of the settings file "tarnyx.ini" in one table: where each key is,
// which setting it holds, what it reads as when missing and what a first run
// (no file at all) starts with. Reading, writing and the first-run state all
// walk this table, so a key is named once.
#pragma once

#include "config.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// How a value is stored in the file.
enum class tipo_dato {
    texto,    // as it stands
    ruta,     // as it stands; its default is relative to dir_base
    booleano, // 0 or 1; read as true when not 0
    entero,   // decimal
};

// The setting a key fills: a field of main_config (a member, so the first-run
// state can be built on any base folder) or a global of its own. A hash
// stands for the entry named by the key, taken only when not empty.
using tipo_destino =
    std::variant<QString tipo_config::*, bool tipo_config::*, int32_t tipo_config::*,
                 uint8_t tipo_config::*, QString*, bool*, int32_t*, QHash<QString, QString>*>;

struct tipo_clave {
    const char* seccion;
    const char* clave;
    tipo_dato dato;
    tipo_destino campo;
    // A missing key reads as defecto_texto (after dir_base for a path) or as
    // defecto (a bool as 0 or 1; an integer that is not one reads as it too).
    QString defecto_texto = {};
    int32_t defecto = 0;
    // A first run's value where it is not the key default.
    std::optional<int32_t> sin_fichero = {};
    // Read at start, never written: the file keeps what the user put there.
    bool solo_lectura = false;
    // Any value but 0 reads as 1.
    bool cero_o_uno = false;
    // The lowest and highest values taken; any other reads as defecto.
    std::optional<std::pair<int32_t, int32_t>> limites = {};
};

// Every key, in the order the file is written (the file's layout is what the
// user sees); the read-only keys come last.
const std::vector<tipo_clave>& tabla_claves();

// main_config as a first run on dir_base leaves it: every setting of the
// table at its first-run value, the rest as the record starts.
tipo_config config_inicial(const QString& dir_base);

struct tipo_ini;
// Every setting of the table at its first-run value; main_config starts anew.
void claves_sin_fichero(const QString& dir_base);
// Every key of the file into its setting; a missing key gives its default.
void leer_claves(const tipo_ini& ini, const QString& dir_base);
// Every key but the read-only ones from its setting into the file.
void escribir_claves(tipo_ini& ini);
