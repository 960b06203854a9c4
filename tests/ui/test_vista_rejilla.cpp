// The list view put into the main window's grid (a real table widget,
// offscreen): row 0 stands for "none" and the count line follows the list.
#include "ventanas.h"

#include "catalogue/vista.h"
#include "catalogue/vista_prueba.h"
#include "guion.h"
#include "ui/lista_juegos.h"

#include <QLabel>
#include <QTableWidget>

namespace {

TEST_F(Vista, TheGridShowsTheListAndKeepsRowZeroForNone) {
    QTableWidget StringGrid1(3, 2);
    QLabel Label5("TOTAL: antes");
    guion.mostrar_lista = [&](const std::optional<tipo_lista_juegos>& l) {
        poner_lista_en_rejilla(StringGrid1, Label5, l);
    };

    // Empty catalogue: row 0 selects nothing, the label keeps its text.
    const int32_t guardado = total_juegos;
    total_juegos = 0;
    mostrar_juegos();
    EXPECT_EQ(StringGrid1.item(0, 0)->text(), "");
    EXPECT_EQ(StringGrid1.item(0, 1)->text(), "-1");
    EXPECT_EQ(Label5.text(), "TOTAL: antes");
    total_juegos = guardado;

    StringGrid1.setCurrentCell(1, 0);
    mostrar_juegos();
    ASSERT_EQ(StringGrid1.rowCount(), 4);
    const QStringList esperado = {"Alt ausente", "Carreras", "Doom", "Monkey"};
    const std::vector<int> indices = {7, 5, 0, 1}; // catalogue order of the entries above
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(StringGrid1.item(r, 0)->text(), esperado[r]);
        EXPECT_EQ(indice_de_fila(StringGrid1, r), indices[r]);
    }
    EXPECT_EQ(Label5.text(), "TOTAL: 1/5");
    EXPECT_EQ(numero_juego(), 5); // "Carreras" on the current row

    // Nothing matches: one row with an empty name and "-1".
    main_config.motor = motor_apple;
    mostrar_juegos();
    EXPECT_EQ(StringGrid1.rowCount(), 1);
    EXPECT_EQ(StringGrid1.item(0, 0)->text(), "");
    EXPECT_EQ(StringGrid1.item(0, 1)->text(), "-1");
    EXPECT_EQ(Label5.text(), "TOTAL: 0/0");
    EXPECT_EQ(numero_juego(), -1);

    guion.mostrar_lista = nullptr;
}

} // namespace
