/*
 * Fixture support for the window tests: aplicacion makes one QApplication shared by every test,
 * SetUp empties the script hooks and catalogue and makes a fresh base folder, and crear builds the
 * forms and sends the core's list rebuilds to the main window. juego fills games_final directly,
 * listar sorts and shows it, and fila_de finds a catalogue index by the text of grid column 1.
 */
#include "ventanas.h"

#include "catalogue/juegos.h"
#include "guion.h"
#include "i18n/idiomas.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <QApplication>

QApplication& aplicacion() {
    // Made once and never destroyed: tearing it down among the other static
    // objects at exit crashes inside Qt.
    static int argc = 1;
    // Static because QApplication keeps using argc and argv for as long as it exists.
    static char nombre[] = "test_ui";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
    return *static_cast<QApplication*>(QApplication::instance());
}

void Ventanas::SetUp() {
    aplicacion();
    guion.limpiar();
    vaciar_catalogo();
    base = std::make_unique<base_temporal>();
}

void Ventanas::TearDown() {
    // Windows are released in the reverse of crear's order.
    f4.reset();
    f2.reset();
    guion.mostrar_lista = nullptr;
    f1.reset();
    vaciar_catalogo();
    base.reset();
}

void Ventanas::ajustes(const QByteArray& ini) {
    base->escribir(QStringLiteral("tarnyx.ini"), ini);
}

void Ventanas::crear() {
    f1 = std::make_unique<TForm1>();
    // The core's list rebuilds (after a download) reach this window.
    guion.mostrar_lista = [this](const std::optional<tipo_lista_juegos>& l) {
        if (f1)
            f1->poner_lista(l);
    };
    f2 = std::make_unique<TForm2>();
    f4 = std::make_unique<TForm4>();
}

int Ventanas::juego(const QString& nombre, int motor, int tipo, bool mal, const QString& cdrom) {
    // Post-increment: with total_juegos at 2 the entry goes to slot 2 and the total becomes 3.
    const int i = total_juegos++;
    tipo_final& g = games_final[static_cast<size_t>(i)];
    g = tipo_final{};
    g.nombre = nombre;
    g.dir = nombre.left(8).toUpper();
    g.motor = static_cast<uint8_t>(motor);
    g.tipo = tipo;
    g.mal = mal;
    g.cdrom = cdrom;
    return i;
}

void Ventanas::listar() {
    ordenar_juegos();
    f1->mostrar_juegos();
}

void Ventanas::elegir_fila(int fila) {
    f1->StringGrid1->setCurrentCell(fila, 0);
}

int Ventanas::fila_de(int n) const {
    for (int r = 0; r < f1->StringGrid1->rowCount(); ++r) {
        const auto* it = f1->StringGrid1->item(r, 1);
        if (it && it->text() == QString::number(n))
            return r;
    }
    return -1;
}
