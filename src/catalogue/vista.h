// The list view: which entries the main window's grid shows for the selected
// system (main_config.motor), the genre filter (opciones.generos) and the
// presence filter (main_config.mostrar_funcionan), in display order, and the
// "TOTAL: " line. The core computes; the window puts the result on screen.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct tipo_fila_juego {
    QString nombre; // grid column 0
    int32_t indice; // grid column 1: the catalogue index
};

struct tipo_lista_juegos {
    std::vector<tipo_fila_juego> filas; // may be empty
    int32_t presentes = 0;              // listed games whose files are present
    QString total;                      // "TOTAL: " + presentes + "/" + system total
};

// The rows and the total line; empty optional while the catalogue is empty.
std::optional<tipo_lista_juegos> calcular_lista_juegos();

// The system's counter as text (empty for an unknown system).
QString total_del_sistema(int motor);

// How the window shows a computed list. The window registers one at creation;
// it is expected to stop Timer1, put the list into StringGrid1 and Label5
// (poner_lista_en_rejilla, ui/lista_juegos.h), run StringGrid1Click and, when
// visible, focus the grid. An empty function unregisters it.
using tipo_mostrar_lista = std::function<void(const std::optional<tipo_lista_juegos>& lista)>;
void registrar_mostrar_lista(tipo_mostrar_lista mostrar);

// Rebuilds the list on screen: computes it and hands it to the registered
// window function (nothing happens while none is registered).
void mostrar_juegos();
