// Puts a computed game list (catalogue/vista.h) into the main window's grid.
//
// The grid StringGrid1 has two columns: 0 the name, 1 the catalogue index as
// decimal text (hidden; numero_juego reads it through opciones.juego_actual).
// Row 0 always exists: with no matching entry it holds an empty name and "-1",
// so that no game is selected.
#pragma once

#include "catalogue/vista.h"

#include <optional>

class QLabel;
class QTableWidget;

// Fills StringGrid1 with the list's rows (at least one row) and Label5 with its
// total line, then sets opciones.juego_actual from the grid's current row
// (-1 when there is none). With an empty optional (empty catalogue) only row 0
// is reset to "" / "-1" and Label5 keeps its text. The current row is kept when
// it still exists.
void poner_lista_en_rejilla(QTableWidget& StringGrid1, QLabel& Label5,
                            const std::optional<tipo_lista_juegos>& lista);

// The catalogue index that a grid row names (column 1), -1 for an empty or
// missing cell.
int indice_de_fila(const QTableWidget& StringGrid1, int fila);
