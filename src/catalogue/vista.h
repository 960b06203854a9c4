// The list view: which entries the main window's grid shows for the selected
// system (main_config.motor), the genre filter (opciones.generos) and the
// presence filter (main_config.mostrar_funcionan), in display order, and the
// "TOTAL: " line. The core computes; the window puts the result on screen.
#pragma once

#include "interaccion/interaccion.h"

#include <QString>
#include <optional>

// The rows and the total line; empty optional while the catalogue is empty.
std::optional<tipo_lista_juegos> calcular_lista_juegos();

// The system's counter as text (empty for an unknown system).
QString total_del_sistema(int motor);

// Rebuilds the list on screen: computes it and hands it to the window
// (mostrar_lista_juegos, interaccion/interaccion.h).
void mostrar_juegos();
