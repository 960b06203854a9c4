/*
 * Writes a computed game list into the main window's two-column grid and reads back the catalogue
 * index a row names. poner_lista_en_rejilla writes every cell through poner_celda with the grid's
 * signals blocked. Once the blocker is gone it derives opciones.juego_actual from the current row
 * through indice_de_fila.
 */
#include "ui/lista_juegos.h"

#include "settings/opciones.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// An existing item only has its text changed; a new item is made just for an empty cell, and the
// grid takes it.
void poner_celda(QTableWidget& grid, int fila, int columna, const QString& texto) {
    if (QTableWidgetItem* item = grid.item(fila, columna))
        item->setText(texto);
    else
        grid.setItem(fila, columna, new QTableWidgetItem(texto));
}

} // namespace

int indice_de_fila(const QTableWidget& StringGrid1, int fila) {
    const QTableWidgetItem* item = StringGrid1.item(fila, 1);
    if (!item || item->text().isEmpty())
        return -1;
    // Text "12" gives 12; text that toInt cannot read, such as "x", gives -1, the same as an empty
    // cell.
    bool ok = false;
    const int n = item->text().toInt(&ok);
    return ok ? n : -1;
}

void poner_lista_en_rejilla(QTableWidget& StringGrid1, QLabel& Label5,
                            const std::optional<tipo_lista_juegos>& lista) {
    {
        // The window reacts to the current row changing; the rows are only
        // consistent once all are written, so it hears of them afterwards.
        const QSignalBlocker bloqueo(StringGrid1);
        if (StringGrid1.columnCount() < 2)
            StringGrid1.setColumnCount(2);
        if (StringGrid1.rowCount() < 1)
            StringGrid1.setRowCount(1);
        // Row 0 is reset before the list is looked at, so with an empty optional the grid is left
        // with "" / "-1" and no game selected.
        poner_celda(StringGrid1, 0, 0, QString());
        poner_celda(StringGrid1, 0, 1, QStringLiteral("-1"));
        if (lista) {
            const int filas = static_cast<int>(lista->filas.size());
            StringGrid1.setUpdatesEnabled(false);
            // With zero rows the count stays 1, and the loop does not touch row 0, which keeps the
            // "" / "-1" written above; extra rows from a longer earlier list are dropped.
            StringGrid1.setRowCount(std::max(filas, 1));
            for (int r = 0; r < filas; ++r) {
                poner_celda(StringGrid1, r, 0, lista->filas[r].nombre);
                poner_celda(StringGrid1, r, 1, QString::number(lista->filas[r].indice));
            }
            StringGrid1.setUpdatesEnabled(true);
            Label5.setText(lista->total);
        }
    }
    // Read once the blocker's scope has closed, so the rows are complete; no current row gives -1.
    const int actual = StringGrid1.currentRow();
    opciones.juego_actual = actual >= 0 ? indice_de_fila(StringGrid1, actual) : -1;
    StringGrid1.viewport()->update();
}
