// The controls help: which keys the emulator of each system maps to the game
// controller. The same English texts in every interface language.
#pragma once

#include <QString>
#include <cstdint>

struct tipo_ayuda {
    QString titulo;
    QString cuerpo; // lines separated by a line feed and a carriage return
};

// The help of a system number (main_config.motor); both texts empty for a
// system without one (the help button is hidden there).
tipo_ayuda ayuda_controles(int32_t motor);
