// The launch pipeline: from the game on the grid's current row to a running
// emulator. Reads estoy_ejecutando and ejecutar_setup (settings/config.h).
#pragma once

#include <QString>
#include <cstdint>

// The one entry point: the main window calls it on a double click, on the
// Enter key and (with ejecutar_setup set) on the setup button.
void form_principal_execute();

// The text that replaces "[KEY_DISK]" in a game's message for a system.
QString tecla_disco(int32_t motor, int motor_msdos);

// The game's info message as it is shown: "[KEY_DISK]" and "[RET]" replaced.
QString texto_mensaje(const QString& mensaje, int32_t motor, int motor_msdos);

// Whether an archived game's folder name names a folder inside TEMP: not
// absolute, without a ".." component, and not TEMP itself ("", ".").
bool carpeta_dentro_de_temp(const QString& dir);
