// Keyed edits of the emulators' settings files. Files are only ever changed,
// never created: a missing file means the emulator is not installed.
#pragma once

#include "platform/ficheros.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The settings file that a selector names (1-5, 10, 254, 255), or an empty
// text for any other selector.
QString fichero_de_selector(int32_t selector);

// Sets key=value in a section of the file the selector names, in the
// encoding of the program that reads it. True when done or when there is
// nothing to do (a selector without a file, a file that does not exist);
// false when the file could not be read or written: it is then as it was,
// and error (when given) holds the system's words.
bool cambiar_ini(int32_t selector, const QString& seccion, const QString& clave,
                 const QString& valor, tipo_codificacion codificacion = tipo_codificacion::ansi,
                 QString* error = nullptr);

// In the ares settings file, replaces every line containing the search text
// (without regard to case) by the given line. The result as for cambiar_ini.
bool cambiar_config_bsnes(const QString& busca, const QString& linea, QString* error = nullptr);

// The ares settings file of the base folder.
QString fichero_ares();

// Emulator files that could not be written, gathered for one message.
struct tipo_no_escritos {
    QStringList ficheros; // as the user reads their paths, each once
    QString detalle;      // the system's words for the first one
    void anotar(const QString& ruta, const QString& error);
    bool vacio() const { return ficheros.isEmpty(); }
    // The message in the interface language, the detail under it.
    QString texto() const;
};
