// Emulators that have a build of their own on POSIX systems taking the same
// options as their Windows package. Such a build is started in place of the
// Windows program, with the launcher's Windows parameter string turned into
// the argument list it understands.
#pragma once

#include "platform/arranque.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the adapter does with one option of the Windows parameter string.
enum class tipo_trato { quitar, quitar_si_falta, conservar };

struct tipo_opcion_windows {
    const char* opcion; // as the parameter string writes it
    int argumentos;     // how many of the following arguments belong to it
    tipo_trato trato;   // quitar_si_falta: when the file it names does not exist
    const char* motivo;
};

struct tipo_emulador_nativo {
    const char* clave;   // key in the settings section "nativos"
    const char* nombre;  // the program's name on PATH
    const char* paquete; // the Windows package's program, relative to the base folder
    std::vector<tipo_opcion_windows> opciones;
};

const std::vector<tipo_emulador_nativo>& emuladores_nativos();
// Null for an emulator without a native build.
const tipo_emulador_nativo* emulador_nativo(const QString& clave);

// The native program (host path) that runs an emulator here: a native program
// put in the package's place, else, while the Windows package is not
// installed, the one named by ajuste (the user's setting), or found on PATH
// or in /usr/games. Empty when the emulator runs as the Windows program it
// is, when nothing is found, and always on Windows.
QString programa_nativo(const QString& clave, const QString& dir_base, const QString& ajuste);

// The adapter: the Windows parameter string of an emulator split by the
// Windows rules, its Windows-form paths made host paths (whole arguments and
// the values of "--option=value" and "key=value" pieces) and the options of
// its table dropped or kept as they are.
QStringList argumentos_nativos(const QString& clave, const QString& parametros);

// Starts a native program with the adapted arguments; nothing waits for it.
// False when it could not start, error then says why.
bool iniciar_programa_nativo(const QString& programa, const QString& clave,
                             const QString& parametros, tipo_error_arranque* error,
                             tipo_proceso* proceso = nullptr);

// An absolute Windows-form path: a drive letter, a colon and a backslash.
bool es_ruta_windows(const QString& texto);
