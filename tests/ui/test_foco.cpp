// Where the keyboard focus goes after each action of the main window, and
// what the keys do there: the grid after most actions, the system box after
// the setup picture and a version change (where the arrow keys must not
// switch the system), and no launch from an Enter pressed in a dialog.
#include "ventanas.h"

#include "catalogue/lista_prueba.h"
#include "guion.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "ui/tform3.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

struct tipo_movimiento {
    const char* accion;
    std::function<void(TForm1&)> hacer;
    bool a_la_caja_de_sistemas; // else the grid
};

void pulsar(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Closes the modal dialog that the next action opens, as soon as it is up.
void cerrar_dialogo_al_abrirse() {
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
}

const tipo_movimiento movimientos[] = {
    {"double click on a game",
     [](TForm1& f) {
         const QRect r = f.StringGrid1->visualRect(f.StringGrid1->model()->index(0, 0));
         QTest::mouseDClick(f.StringGrid1->viewport(), Qt::LeftButton, {}, r.center());
     },
     false},
    {"DosBox", [](TForm1& f) { f.RadioButton7->click(); }, false},
    {"DosBox-X",
     [](TForm1& f) {
         f.RadioButton7->setChecked(true);
         f.CheckBox10->setFocus();
         f.RadioButton8->click();
     },
     false},
    {"full screen", [](TForm1& f) { f.CheckBox1->click(); }, false},
    {"sound", [](TForm1& f) { f.CheckBox14->click(); }, false},
    {"info message", [](TForm1& f) { f.CheckBox2->click(); }, false},
    {"advanced options", [](TForm1& f) { f.CheckBox15->click(); }, false},
    {"a genre box", [](TForm1& f) { f.CheckBox4->click(); }, false},
    {"only available games", [](TForm1& f) { f.CheckBox9->click(); }, false},
    {"about box",
     [](TForm1& f) {
         cerrar_dialogo_al_abrirse();
         pulsar(f.Image6);
     },
     false},
    {"manuals", [](TForm1& f) { pulsar(f.Image4); }, false},
    {"setup picture", [](TForm1& f) { pulsar(f.Image7); }, true},
    {"version change", [](TForm1& f) { f.ComboBox1->setCurrentIndex(1); }, true},
};

struct Foco : Ventanas, ::testing::WithParamInterface<tipo_movimiento> {
    std::unique_ptr<TForm3> f3;

    void SetUp() override {
        Ventanas::SetUp();
        // One game with a setup program, a manual and a second version; the
        // game is not on disk, so a launch only offers its download.
        QJsonObject alpha = juego_json(QStringLiteral("Alpha"));
        alpha["setup"] = QStringLiteral("SETUP.EXE");
        alpha["manual"] = QStringLiteral("alpha.pdf");
        alpha["refs"] = QJsonArray{QStringLiteral("65537"), 0, 0, 0};
        QJsonObject version = version_json(QStringLiteral("Alpha ES"), QStringLiteral("ALPHAES"));
        version["nombre_original"] = QStringLiteral("Alpha");
        base->escribir(QStringLiteral("games.json"),
                       a_bytes(raiz_json(QJsonArray{alpha, juego_json(QStringLiteral("Beta"))},
                                         QJsonArray{version})));
        ajustes("[opciones]\nactualiza_juegos=0\nidioma=1\nescala=96\n");
        crear();
        f3 = std::make_unique<TForm3>(f1.get());
        f1->show();
        f1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f1.get()));
        ASSERT_EQ(f1->StringGrid1->item(0, 0)->text(), QStringLiteral("Alpha"));
        ASSERT_FALSE(f1->Image7->isHidden());
        ASSERT_EQ(f1->ComboBox1->count(), 2);
        f1->CheckBox10->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f1->CheckBox10);
        guion.limpiar();
    }
    void TearDown() override {
        f3.reset();
        Ventanas::TearDown();
    }
};

} // namespace

TEST_P(Foco, TheFocusGoesWhereTheWindowSendsIt) {
    const tipo_movimiento& m = GetParam();
    m.hacer(*f1);
    // The window's own focus widget: the one that has the keyboard whenever
    // the window is active (a dialog the action showed may have held it).
    QWidget* esperado = m.a_la_caja_de_sistemas ? static_cast<QWidget*>(f1->GroupBox7)
                                                : static_cast<QWidget*>(f1->StringGrid1);
    QWidget* foco = f1->focusWidget();
    EXPECT_EQ(foco, esperado) << (foco ? foco->objectName().toStdString() : "none");
    if (!m.a_la_caja_de_sistemas)
        return;
    // The window stayed active: the system box has the keyboard, and the
    // arrow keys leave the system as it was.
    ASSERT_EQ(QApplication::focusWidget(), esperado);
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up})
        QTest::keyClick(QApplication::focusWidget(), k);
    EXPECT_EQ(main_config.motor, 0);
    EXPECT_TRUE(f1->RadioButton1->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), esperado);
}

INSTANTIATE_TEST_SUITE_P(Acciones, Foco, ::testing::ValuesIn(movimientos),
                         [](const ::testing::TestParamInfo<tipo_movimiento>& i) {
                             QString n = QString::fromLatin1(i.param.accion);
                             n.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
                             return n.toStdString();
                         });

// The Enter that closes the about box is released over the grid: the grid
// never saw it pressed, so no game starts.
TEST_F(Foco, EnterThatClosesADialogDoesNotLaunch) {
    f1->StringGrid1->setFocus();
    estoy_ejecutando = false; // an earlier key already cleared the start-up flag
    QTimer::singleShot(0, [] {
        if (QWidget* caja = QApplication::activeModalWidget())
            QTest::keyPress(caja, Qt::Key_Return);
    });
    pulsar(f1->Image6);
    ASSERT_FALSE(f3->isVisible());
    ASSERT_EQ(f1->focusWidget(), f1->StringGrid1);
    QTest::keyRelease(f1->StringGrid1, Qt::Key_Return);
    EXPECT_TRUE(guion.dialogos_descarga.isEmpty()) << "the game was launched";
    // A whole Enter in the grid still launches (the game is missing, so its
    // download is offered).
    QTest::keyClick(f1->StringGrid1, Qt::Key_Return);
    EXPECT_EQ(guion.dialogos_descarga, QList<int>{1});
}
