// Keyed edits of the emulators' settings files. Files are only ever changed,
// never created: a missing file means the emulator is not installed.
#pragma once

#include <QString>
#include <cstdint>

// The settings file that a selector names (1-5, 10, 254, 255), or an empty
// text for any other selector.
QString fichero_de_selector(int32_t selector);

// Sets key=value in a section of the file the selector names.
void cambiar_ini(int32_t selector, const QString& seccion, const QString& clave,
                 const QString& valor);

// In the ares settings file, replaces every line containing the search text
// (without regard to case) by the given line.
void cambiar_config_bsnes(const QString& busca, const QString& linea);
