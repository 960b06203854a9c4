// The game grid: type-ahead, Enter, the download picture and cell painting.
#include "ventanas.h"

#include "catalogue/juegos.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

namespace {

// Enough MS-DOS games to scroll: forty before the "M" names, thirty after.
QStringList nombres() {
    QStringList n;
    for (int i = 0; i < 40; ++i)
        n << QStringLiteral("Game %1").arg(i, 2, 10, QLatin1Char('0'));
    n << QStringLiteral("Monkey Island") << QStringLiteral("moonstone") << QStringLiteral("Myst");
    for (int i = 0; i < 30; ++i)
        n << QStringLiteral("Zork %1").arg(i, 2, 10, QLatin1Char('0'));
    return n;
}

void soltar(QWidget* w, Qt::Key k) {
    QTest::keyPress(w, k);
    QTest::keyRelease(w, k);
}

struct Rejilla : Ventanas {
    void SetUp() override {
        Ventanas::SetUp();
        crear();
        for (const QString& n : nombres())
            juego(n);
        total_msdos = total_juegos;
        listar();
        // A list this long needs the window's real size for its scroll range.
        f1->escalar();
    }
    int fila() const { return f1->StringGrid1->currentRow(); }
    QString nombre_actual() const { return f1->StringGrid1->item(fila(), 0)->text(); }
};

} // namespace

TEST_F(Rejilla, TwoLettersWithinHalfASecondFindTheFirstMatchTenRowsDown) {
    soltar(f1->StringGrid1, Qt::Key_M);
    EXPECT_EQ(nombre_actual(), QStringLiteral("Monkey Island"));
    soltar(f1->StringGrid1, Qt::Key_Y);
    EXPECT_EQ(nombre_actual(), QStringLiteral("Myst"));
    EXPECT_EQ(f1->search_text, QStringLiteral("my"));
    EXPECT_EQ(f1->StringGrid1->fila_superior(), fila() - 10);
    EXPECT_EQ(opciones.juego_actual, f1->StringGrid1->item(fila(), 1)->text().toInt());
    // After a pause the next letter starts a new search.
    QTest::qWait(650);
    EXPECT_TRUE(f1->search_text.isEmpty());
    soltar(f1->StringGrid1, Qt::Key_Z);
    EXPECT_EQ(nombre_actual(), QStringLiteral("Zork 00"));
    EXPECT_EQ(f1->search_text, QStringLiteral("z"));
}

TEST_F(Rejilla, LowerCaseNamesMatchAndAHitNearTheTopScrollsToTheTop) {
    soltar(f1->StringGrid1, Qt::Key_M);
    soltar(f1->StringGrid1, Qt::Key_O);
    soltar(f1->StringGrid1, Qt::Key_O);
    EXPECT_EQ(nombre_actual(), QStringLiteral("moonstone"));
    QTest::qWait(650);
    f1->StringGrid1->poner_fila_superior(15);
    soltar(f1->StringGrid1, Qt::Key_G);
    EXPECT_EQ(fila(), 0);
    EXPECT_EQ(f1->StringGrid1->fila_superior(), 0);
}

TEST_F(Rejilla, NoMatchLeavesTheSelectionAndKeepsTheTypedText) {
    elegir_fila(5);
    soltar(f1->StringGrid1, Qt::Key_Q);
    EXPECT_EQ(fila(), 5);
    soltar(f1->StringGrid1, Qt::Key_1);
    EXPECT_EQ(fila(), 5);
    EXPECT_EQ(f1->search_text, QStringLiteral("q1"));
}

TEST_F(Rejilla, TheFirstEnterAfterStartUpOnlyClearsTheFlagAndTheNextLaunches) {
    EXPECT_TRUE(estoy_ejecutando);
    elegir_fila(3);
    soltar(f1->StringGrid1, Qt::Key_Return);
    EXPECT_FALSE(estoy_ejecutando);
    // A launch raises the flag again first thing, so the Enter that closes a
    // message it shows does not start the game twice.
    soltar(f1->StringGrid1, Qt::Key_Return);
    EXPECT_TRUE(estoy_ejecutando);
    soltar(f1->StringGrid1, Qt::Key_Return);
    EXPECT_FALSE(estoy_ejecutando);
    // An arrow or a letter also clears it.
    estoy_ejecutando = true;
    soltar(f1->StringGrid1, Qt::Key_Down);
    EXPECT_FALSE(estoy_ejecutando);
    estoy_ejecutando = true;
    soltar(f1->StringGrid1, Qt::Key_K);
    EXPECT_FALSE(estoy_ejecutando);
}

// Only the digit keys of the main keyboard search; the keypad's are other
// keys (and do not clear the start-up flag either).
TEST_F(Rejilla, KeypadDigitsTakeNoPartInTheSearch) {
    elegir_fila(5);
    for (Qt::Key k : {Qt::Key_0, Qt::Key_4, Qt::Key_9})
        QTest::keyClick(f1->StringGrid1, k, Qt::KeypadModifier);
    EXPECT_TRUE(f1->search_text.isEmpty());
    EXPECT_EQ(fila(), 5);
    EXPECT_TRUE(estoy_ejecutando);
    QTest::keyClick(f1->StringGrid1, Qt::Key_4);
    EXPECT_EQ(f1->search_text, QStringLiteral("4"));
    EXPECT_FALSE(estoy_ejecutando);
}

// An Enter released over the grid whose press went elsewhere (to a message
// shown by a launch, closed on it) starts nothing, but it clears the flag
// the launch raised: the next whole Enter launches.
TEST_F(Rejilla, EnterReleasedWithoutItsPressClearsTheFlagButNeverLaunches) {
    elegir_fila(3);
    estoy_ejecutando = true;
    QTest::keyRelease(f1->StringGrid1, Qt::Key_Return);
    EXPECT_FALSE(estoy_ejecutando);
    soltar(f1->StringGrid1, Qt::Key_Return);
    EXPECT_TRUE(estoy_ejecutando); // a launch raises it first thing
    estoy_ejecutando = true;
    QTest::keyRelease(f1->StringGrid1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(estoy_ejecutando);

    // With the flag down, a release alone starts nothing.
    QTest::keyRelease(f1->StringGrid1, Qt::Key_Return);
    QTest::keyRelease(f1->StringGrid1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(estoy_ejecutando) << "a launch started";
    soltar(f1->StringGrid1, Qt::Key_Return);
    EXPECT_TRUE(estoy_ejecutando);
    // The release that belonged to that press is spent.
    estoy_ejecutando = false;
    QTest::keyRelease(f1->StringGrid1, Qt::Key_Return);
    EXPECT_FALSE(estoy_ejecutando);
}

// The number row types digits into the search by its keys, whatever symbol
// the layout puts on them (the French one gives "&", "é", "à" without
// Shift); the keypad's keys are other keys. Each event carries the codes
// Windows (the virtual key) and X11 or Wayland (the key code) give that key.
TEST_F(Rejilla, NumberRowKeysTypeTheirDigitsUnderAnyLayout) {
    struct tipo_tecla {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        quint32 codigo, virtual_;
        const char* texto;
    };
    const tipo_tecla teclas[] = {
        {Qt::Key_Ampersand, Qt::NoModifier, 10, 0x31, "&"},     // "1"
        {Qt::Key_Eacute, Qt::NoModifier, 11, 0x32, "\xC3\xA9"}, // "2"
        {Qt::Key_Agrave, Qt::NoModifier, 19, 0x30, "\xC3\xA0"}, // "0"
        {Qt::Key_1, Qt::KeypadModifier, 87, 0x61, "1"},         // the keypad's "1"
        {Qt::Key_A, Qt::NoModifier, 24, 0x41, "a"},             // French "A"
    };
    elegir_fila(5);
    for (const tipo_tecla& t : teclas) {
        QKeyEvent e(QEvent::KeyRelease, t.tecla, t.modificadores, t.codigo, t.virtual_, 0,
                    QString::fromUtf8(t.texto));
        QApplication::sendEvent(f1->StringGrid1, &e);
    }
    EXPECT_EQ(f1->search_text, QStringLiteral("120a"));
    EXPECT_FALSE(estoy_ejecutando);
}

// With no catalogue the list view stops once the first row is reset: the
// details of that row are not filled in (the pictures stay as they are) and
// the count line keeps its text.
TEST_F(Ventanas, EmptyCatalogueStopsTheListBeforeTheDetails) {
    crear();
    ASSERT_EQ(total_juegos, 0);
    f1->Label5->setText(QStringLiteral("TOTAL: 7/9"));
    const std::array<QWidget*, 5> dibujos = {f1->Image3, f1->Image4, f1->Image5, f1->Image7,
                                             f1->Image8};
    for (QWidget* w : dibujos)
        w->setVisible(true);
    f1->Timer1->start();
    f1->mostrar_juegos();
    EXPECT_FALSE(f1->Timer1->isActive());
    EXPECT_EQ(f1->StringGrid1->item(0, 0)->text(), QString());
    EXPECT_EQ(f1->StringGrid1->item(0, 1)->text(), QStringLiteral("-1"));
    EXPECT_EQ(f1->Label5->text(), QStringLiteral("TOTAL: 7/9"));
    for (QWidget* w : dibujos)
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
}

TEST_F(Ventanas, DownloadPictureFollowsTheSelectedGame) {
    crear();
    const int presente = juego(QStringLiteral("Alpha"));
    const int falta = juego(QStringLiteral("Beta"), 0, 1, true);
    listar();
    elegir_fila(fila_de(falta));
    EXPECT_FALSE(f1->Image8->isHidden());
    elegir_fila(fila_de(presente));
    EXPECT_TRUE(f1->Image8->isHidden());
    elegir_fila(fila_de(falta));
    EXPECT_FALSE(f1->Image8->isHidden());
    // A list with nothing in it selects no game and hides the picture.
    f1->CheckBox9->click();
    EXPECT_EQ(opciones.juego_actual, presente);
    EXPECT_TRUE(f1->Image8->isHidden());
    f1->CheckBox3->click();
    EXPECT_EQ(opciones.juego_actual, -1);
    EXPECT_TRUE(f1->Image8->isHidden());
}

TEST_F(Ventanas, CurrentRowIsPaintedByTheGameState) {
    crear();
    const int presente = juego(QStringLiteral("Alpha"));
    const int falta = juego(QStringLiteral("Beta"), 0, 1, true);
    const int scumm = juego(QStringLiteral("Gamma"), 0, 1, false);
    games_final[static_cast<size_t>(scumm)].motor = motor_scummvm;
    games_final[static_cast<size_t>(scumm)].scumm = false;
    const int cd = juego(QStringLiteral("Delta"), 0, 1, false, QStringLiteral("DELTA.ISO"));
    listar();
    f1->escalar();
    auto color_en = [&](int fila, int x) {
        const QRect r = f1->StringGrid1->visualRect(f1->StringGrid1->model()->index(fila, 0));
        const QImage img = f1->StringGrid1->viewport()->grab().toImage();
        return img.pixelColor(r.left() + x, r.bottom() - 1).rgb() & 0xFFFFFF;
    };
    // Under MS-DOS the ScummVM entry is not listed; show it through ScummVM.
    elegir_fila(fila_de(falta));
    EXPECT_EQ(color_en(fila_de(falta), 200), 0xE8E8E8u);
    elegir_fila(fila_de(presente));
    EXPECT_EQ(color_en(fila_de(presente), 200), 0xE8FFFFu);
    EXPECT_EQ(color_en(fila_de(falta), 200), 0xFFFFFFu);
    // The CD icon stands before the name, at the left edge.
    elegir_fila(fila_de(cd));
    const QRect r = f1->StringGrid1->visualRect(f1->StringGrid1->model()->index(fila_de(cd), 0));
    const QImage img = f1->StringGrid1->viewport()->grab().toImage();
    int distintos = 0;
    for (int x = r.left() + 2; x < r.left() + 22; ++x)
        if ((img.pixelColor(x, r.center().y()).rgb() & 0xFFFFFF) != 0xE8FFFFu)
            ++distintos;
    EXPECT_GT(distintos, 10);
    f1->RadioButton3->click();
    ASSERT_GE(fila_de(scumm), 0);
    elegir_fila(fila_de(scumm));
    EXPECT_EQ(color_en(fila_de(scumm), 200), 0xE8E8FFu);
}
