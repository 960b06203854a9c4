// Native emulators in the launch: which systems have one, whether one serves
// a system on this machine, and what a launch by one needs.
#pragma once

#include "launch/lanzamiento.h"

#include <QString>
#include <cstdint>

// The key of a system's native emulator ("scummvm", "hatari"); empty when the
// system has none.
QString clave_nativa(int32_t motor);

// True when the system's Windows package is not installed and a native build
// serves in its place: the package check then has nothing to offer.
bool servido_por_nativo(int32_t motor);

// Turns an engine's launch into one by the native build when one serves the
// system (in place of the package, or found while the package is missing):
// the start goes to it with adapted arguments, and the paths written into its
// settings file are host paths. Otherwise the launch stays as it is.
void preparar_nativo(int32_t motor, tipo_lanzamiento& l);
