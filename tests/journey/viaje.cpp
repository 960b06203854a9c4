/*
 * Fixture steps shared by the journeys. SetUp builds a temporary base, a test server, an emptied
 * credential store and the TUsuario, and TearDown undoes them in reverse. ajustes writes
 * tarnyx.ini ending in a server section that points at that server. crear, mostrar and cerrar
 * bring the program up and down, and the row helpers drive the main grid with real mouse events.
 */
#include "viaje.h"

#include "catalogue/juegos.h"
#include "download/credenciales.h"
#include "i18n/marquesina.h"

#include <QBuffer>
#include <QImage>
#include <QTableWidget>
#include <QTest>

void Viaje::SetUp() {
    // Without a private Secret Service the journey is skipped rather than failed.
    if (qEnvironmentVariable("TARNYX_SECRET_SERVICE") != "1")
        GTEST_SKIP() << "no private Secret Service (dbus-run-session, gnome-keyring)";
    base = std::make_unique<base_temporal>();
    srv = std::make_unique<servidor_prueba>();
    // Each journey is a new user: nothing in the credential store.
    credenciales_en_memoria(false);
    QString error;
    // A store that cannot be cleared stops the journey with the store's own error.
    ASSERT_TRUE(borrar_password(&error)) << error.toStdString();
    usuario = std::make_unique<TUsuario>();
}

void Viaje::TearDown() {
    // A program still open is closed first, while the server and base it uses still exist.
    if (programa)
        cerrar();
    usuario.reset();
    srv.reset();
    base.reset();
}

// Appended after the caller's sections, so every ini written by ajustes points at this test's
// server and certificate.
QByteArray Viaje::seccion_servidor() const {
    return "[servidor]\r\nurl_base=" + QByteArray::fromStdString(srv->servidor->url_base()) +
           "\r\nusuario=demo01\r\ncertificado=" + srv->fichero_certificado.toUtf8() + "\r\n";
}

void Viaje::ajustes(const QByteArray& secciones) {
    base->escribir(QStringLiteral("tarnyx.ini"), secciones + seccion_servidor());
}

void Viaje::crear() {
    programa = std::make_unique<tipo_ventanas>();
}

void Viaje::mostrar() {
    programa->form1->show();
    programa->form1->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(programa->form1.get()));
}

// Besides the windows, empties the catalogue and sets contact_pos back to 1, so the next program
// starts from the same state.
void Viaje::cerrar() {
    programa->form1->close();
    programa.reset();
    vaciar_catalogo();
    contact_pos = 1;
}

void Viaje::sin_faltas(bool pendientes) {
    const QStringList f = usuario->faltas(pendientes);
    EXPECT_TRUE(f.isEmpty()) << f.join('\n').toStdString();
    usuario->olvidar();
}

// -1 when no row's first column holds the name.
int Viaje::fila(const QString& nombre) const {
    const QTableWidget* g = programa->form1->StringGrid1;
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == nombre)
            return r;
    return -1;
}

void Viaje::elegir_fila(int fila) {
    TRejilla* g = programa->form1->StringGrid1;
    // The centre of the row's first cell, clicked in the viewport, where the grid takes its mouse
    // events.
    const QRect r = g->visualRect(g->model()->index(fila, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

void Viaje::pulsar(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void Viaje::doble_clic_en_fila(int fila) {
    TRejilla* g = programa->form1->StringGrid1;
    const QRect r = g->visualRect(g->model()->index(fila, 0));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

// A 64x40 image of one colour, encoded as PNG in memory.
QByteArray png_de_prueba(QRgb color) {
    QImage img(64, 40, QImage::Format_RGB32);
    img.fill(color);
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return datos;
}
