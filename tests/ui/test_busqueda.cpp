// The search over every system in the real main window: Ctrl+F, typing,
// Enter goes to the game in its own system; Escape leaves the window as it
// was; a game the filters hide is offered, not jumped to.
#include "ventanas.h"

#include "catalogue/lista_prueba.h"
#include "guion.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "ui/busqueda.h"
#include "ui/escala.h"
#include "ui/idioma_ventanas.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The fixture writes four games. The Carmen Sandiego game, with a company and a year, and Zeta are
// built with a second argument of 4, the same number motor takes when the Amiga button is chosen.
// The test starts on RadioButton1 (motor 0) with Beta's row current and the grid holding the keys.
// The indices stay -1 for any name that is not found.
struct Busqueda : Ventanas {
    TBusqueda* caja = nullptr;
    int dos_beta = -1, donde = -1, zeta = -1;

    void SetUp() override {
        Ventanas::SetUp();
        QJsonObject donde_json = juego_json(QStringLiteral("¿Dónde está Carmen Sandiego?"), 4, 1);
        donde_json["company"] = QStringLiteral("Broderbund");
        donde_json["year"] = QStringLiteral("1985");
        base->escribir(QStringLiteral("games.json"),
                       a_bytes(raiz_json(QJsonArray{juego_json(QStringLiteral("Alpha")),
                                                    juego_json(QStringLiteral("Beta")), donde_json,
                                                    juego_json(QStringLiteral("Zeta"), 4, 2)})));
        ajustes("[opciones]\nactualiza_juegos=0\nidioma=1\nescala=96\n");
        crear();
        f1->show();
        f1->activateWindow();
        // The Ctrl+F, Enter and Escape checks depend on focus, which needs the window active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f1.get()));
        caja = f1->findChild<TBusqueda*>(QStringLiteral("Panel1"));
        ASSERT_NE(caja, nullptr);
        // Games are found by name in games_final, so the tests do not rely on where the loader put
        // them.
        for (int i = 0; i < total_juegos; ++i) {
            const QString& n = games_final[size_t(i)].nombre;
            if (n == QLatin1String("Beta"))
                dos_beta = i;
            else if (n.startsWith(u'¿'))
                donde = i;
            else if (n == QLatin1String("Zeta"))
                zeta = i;
        }
        ASSERT_TRUE(f1->RadioButton1->isChecked());
        elegir_fila(fila_de(dos_beta));
        f1->StringGrid1->setFocus();
        // Questions and messages from start-up are cleared, so each test counts only its own.
        guion.limpiar();
    }

    // The press opens the box; the release reaches the field that has the
    // keys by then, as a keyboard's would.
    void abrir_con_ctrl_f() {
        // The press goes to whichever widget has focus (the grid), and that opens the box. The
        // release is sent to Edit1, which has focus by then.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(caja->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), caja->Edit1);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    }
    void teclear(const char* texto) { QTest::keyClicks(caja->Edit1, QString::fromUtf8(texto)); }
    void pulsar(Qt::Key k) { QTest::keyClick(caja->Edit1, k); }
};

} // namespace

TEST_F(Busqueda, EnterGoesToTheGameInItsOwnSystem) {
    abrir_con_ctrl_f();
    // "carmen DONDE" finds "¿Dónde está Carmen Sandiego?": words in any order, with case and the
    // accent ignored. Columns 1, 2 and 3 hold system, year and download state.
    teclear("carmen DONDE");
    ASSERT_EQ(caja->ListView1->model()->rowCount(), 1);
    EXPECT_EQ(caja->ListView1->model()->index(0, 1).data().toString(), QStringLiteral("Amiga"));
    EXPECT_EQ(caja->ListView1->model()->index(0, 2).data().toString(), QStringLiteral("1985"));
    EXPECT_EQ(caja->ListView1->model()->index(0, 3).data().toString(),
              texto_propio(tipo_texto::busqueda_sin_descargar));
    pulsar(Qt::Key_Return);

    EXPECT_FALSE(caja->isVisible());
    // The system switch ran: its button, its list, its emulator check (the
    // package is missing, so its download is asked for).
    EXPECT_TRUE(f1->RadioButton10->isChecked());
    EXPECT_EQ(main_config.motor, 4);
    // The Amiga list holds the Carmen Sandiego game and Zeta.
    EXPECT_EQ(f1->StringGrid1->rowCount(), 2);
    // The one question is the missing emulator package's download, asked by the system switch.
    ASSERT_EQ(guion.preguntas.size(), 1);
    EXPECT_TRUE(guion.preguntas[0].contains(QLatin1String("Amiga")))
        << guion.preguntas[0].toStdString();
    // The game's row is chosen, its details shown, the grid has the keys.
    EXPECT_EQ(f1->StringGrid1->currentRow(), fila_de(donde));
    EXPECT_EQ(opciones.juego_actual, donde);
    EXPECT_EQ(f1->Label3->text(), QStringLiteral("Broderbund"));
    EXPECT_EQ(f1->Label4->text(), QStringLiteral("1985"));
    EXPECT_EQ(QApplication::focusWidget(), f1->StringGrid1);
    // The Enter that chose it launches nothing; the next one launches (the
    // game is missing, so its download is offered).
    QTest::keyRelease(f1->StringGrid1, Qt::Key_Return);
    EXPECT_TRUE(guion.dialogos_descarga.isEmpty());
    QTest::keyClick(f1->StringGrid1, Qt::Key_Return);
    EXPECT_EQ(guion.dialogos_descarga, QList<int>{1});
}

TEST_F(Busqueda, ADoubleClickAndTheButtonGoThereToo) {
    f1->StringGrid1->setFocus();
    // SpeedButton1 opens the same box as Ctrl+F and moves focus into Edit1.
    QTest::mouseClick(f1->findChild<QWidget*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    ASSERT_TRUE(caja->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), caja->Edit1);
    teclear("zet");
    ASSERT_EQ(caja->ListView1->model()->rowCount(), 1);
    // Events are processed so the list has a layout; before that, visualRect may not give the
    // row's real place for the double-click.
    QApplication::processEvents(); // the list laid out, as on screen
    const QRect r = caja->ListView1->visualRect(caja->ListView1->model()->index(0, 0));
    QTest::mouseDClick(caja->ListView1->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(caja->isVisible());
    EXPECT_TRUE(f1->RadioButton10->isChecked());
    EXPECT_EQ(opciones.juego_actual, zeta);
}

TEST_F(Busqueda, EscapeLeavesEverythingAsItWas) {
    const int fila = f1->StringGrid1->currentRow();
    abrir_con_ctrl_f();
    teclear("zeta");
    // Down moves the list's selection. Escape then drops it, leaving system, row, current game and
    // focus as they were before Ctrl+F.
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Escape);
    EXPECT_FALSE(caja->isVisible());
    EXPECT_TRUE(f1->RadioButton1->isChecked());
    EXPECT_EQ(main_config.motor, 0);
    EXPECT_EQ(f1->StringGrid1->currentRow(), fila);
    EXPECT_EQ(opciones.juego_actual, dos_beta);
    EXPECT_EQ(QApplication::focusWidget(), f1->StringGrid1);
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_TRUE(guion.preguntas.isEmpty());
    // What was typed in the box is not the grid's type-ahead.
    EXPECT_TRUE(f1->search_text.isEmpty());
    EXPECT_TRUE(guion.dialogos_descarga.isEmpty());
}

TEST_F(Busqueda, AGameTheGenreFilterHidesIsOfferedFirst) {
    // With Arcade unchecked, Zeta matches but is hidden. The box says so in Label8 and shows
    // Button1 as soon as the text matches.
    f1->CheckBox16->setChecked(false); // Arcade, Zeta's only genre
    f1->StringGrid1->setFocus();
    abrir_con_ctrl_f();
    teclear("zeta");
    ASSERT_EQ(caja->ListView1->model()->rowCount(), 1);
    // Said at once, before any Enter.
    EXPECT_TRUE(caja->Label8->text().contains(QLatin1String("Zeta")));
    EXPECT_TRUE(caja->Button1->isVisible());
    // The first Enter only makes the offer: the box stays open and nothing changes. The second
    // Enter accepts: the genre filter is checked again, then the box switches to Amiga and selects
    // Zeta.
    pulsar(Qt::Key_Return);
    // Offered, not jumped to.
    EXPECT_TRUE(caja->isVisible());
    EXPECT_TRUE(f1->RadioButton1->isChecked());
    EXPECT_FALSE(f1->CheckBox16->isChecked());
    EXPECT_TRUE(caja->Label8->text().contains(caja->Button1->text()));
    EXPECT_TRUE(guion.preguntas.isEmpty());
    // A second Enter accepts: the filter goes, the game is shown.
    pulsar(Qt::Key_Return);
    EXPECT_FALSE(caja->isVisible());
    EXPECT_TRUE(f1->CheckBox16->isChecked());
    EXPECT_TRUE(f1->RadioButton10->isChecked());
    EXPECT_EQ(f1->StringGrid1->currentRow(), fila_de(zeta));
    EXPECT_EQ(opciones.juego_actual, zeta);
    EXPECT_EQ(QApplication::focusWidget(), f1->StringGrid1);
}

TEST_F(Busqueda, AMachineOnlyAvailableGamesHidesIsShownWithTheButton) {
    // CheckBox9 lists only the games on disk. "pacm" finds Pacman under QMX Emulator, which that
    // filter hides.
    f1->CheckBox9->setChecked(true);
    f1->StringGrid1->setFocus();
    abrir_con_ctrl_f();
    teclear("pacm");
    ASSERT_GE(caja->ListView1->model()->rowCount(), 1);
    EXPECT_EQ(caja->ListView1->model()->index(0, 0).data().toString(), QStringLiteral("Pacman"));
    EXPECT_EQ(caja->ListView1->model()->index(0, 1).data().toString(),
              QStringLiteral("QMX Emulator"));
    EXPECT_TRUE(caja->Label8->text().contains(f1->CheckBox9->text()));
    // Clicking Button1 clears CheckBox9 and mostrar_funcionan, switches to RadioButton4 and
    // selects Pacman.
    QTest::mouseClick(caja->Button1, Qt::LeftButton);
    EXPECT_FALSE(caja->isVisible());
    EXPECT_FALSE(f1->CheckBox9->isChecked());
    EXPECT_FALSE(main_config.mostrar_funcionan);
    EXPECT_TRUE(f1->RadioButton4->isChecked());
    const int n = opciones.juego_actual;
    ASSERT_GE(n, 0);
    EXPECT_EQ(games_final[size_t(n)].nombre, QStringLiteral("Pacman"));
}

TEST_F(Busqueda, AClickElsewhereClosesTheBoxAndMovesOn) {
    abrir_con_ctrl_f();
    teclear("zeta");
    // Focus moved to another widget by a mouse reason closes the box without jumping to a match.
    f1->CheckBox1->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(caja->isVisible());
    EXPECT_TRUE(f1->RadioButton1->isChecked());
}

TEST_F(Busqueda, TheBoxScalesWithTheWindow) {
    // Each scale is applied before opening. Sizes follow escalado of the base numbers: width 600,
    // the form font, row height 22 and button width 22. Escape closes the box before the next
    // pass.
    for (int e : {96, 144, 192}) {
        main_config.escala = e;
        f1->escalar();
        abrir_con_ctrl_f();
        EXPECT_EQ(caja->width(), escalado(600, e));
        EXPECT_EQ(caja->Edit1->font().pixelSize(), escalado(form1_fuente, e));
        EXPECT_EQ(caja->ListView1->verticalHeader()->defaultSectionSize(), escalado(22, e));
        const QWidget* boton = f1->findChild<QWidget*>(QStringLiteral("SpeedButton1"));
        EXPECT_EQ(boton->width(), escalado(22, e));
        pulsar(Qt::Key_Escape);
    }
}

TEST_F(Busqueda, TheBoxSpeaksEachLanguage) {
    for (int idioma = 0; idioma < num_idiomas; ++idioma) {
        SCOPED_TRACE(idioma);
        elegir_idioma(idioma);
        abrir_con_ctrl_f();
        // Edit1 is cleared first, because text left from the last pass would replace the help
        // line. "xyzzy" matches nothing, which brings up the "none found" text.
        caja->Edit1->clear();
        EXPECT_EQ(caja->Label8->text(), texto_propio(tipo_texto::busqueda_ayuda, idioma));
        EXPECT_EQ(caja->Edit1->placeholderText(), texto_propio(tipo_texto::busqueda_pista, idioma));
        EXPECT_EQ(caja->ListView1->model()->headerData(1, Qt::Horizontal).toString(),
                  texto_propio(tipo_texto::busqueda_col_sistema, idioma));
        teclear("xyzzy");
        EXPECT_EQ(caja->Label8->text(), texto_propio(tipo_texto::busqueda_ninguno, idioma));
        pulsar(Qt::Key_Escape);
    }
}

TEST_F(Busqueda, TheLongestNoticeFitsInEveryLanguage) {
    // Hidden twice over: its genre unchecked, and not on disk while only the
    // available games are listed; the offer made as well.
    f1->CheckBox3->setChecked(false);
    f1->CheckBox9->setChecked(true);
    for (int idioma = 0; idioma < num_idiomas; ++idioma) {
        SCOPED_TRACE(idioma);
        elegir_idioma(idioma);
        f1->StringGrid1->setFocus();
        abrir_con_ctrl_f();
        caja->Edit1->clear();
        teclear("donde");
        pulsar(Qt::Key_Return);
        ASSERT_TRUE(caja->Button1->isVisible());
        EXPECT_TRUE(caja->Label8->text().contains(f1->CheckBox9->text()));
        // The wrapped notice must fit the label: the height it needs at the label's width is at
        // most its height. Button1's text must fit its width too.
        EXPECT_LE(caja->Label8->heightForWidth(caja->Label8->width()), caja->Label8->height())
            << caja->Label8->text().toStdString();
        EXPECT_LE(caja->Button1->sizeHint().width(), caja->Button1->width());
        pulsar(Qt::Key_Escape);
    }
}

TEST_F(Busqueda, FromScummVMAnMSDOSGameItListsStaysThere) {
    // Flagging Beta as a ScummVM game puts it in the ScummVM list as well. The search then names
    // ScummVM for it, and Enter keeps that system: no switch, so no package question.
    games_final[size_t(dos_beta)].scumm = true;
    f1->RadioButton3->setChecked(true); // ScummVM
    ASSERT_GE(fila_de(dos_beta), 0);
    f1->StringGrid1->setFocus();
    guion.limpiar();
    abrir_con_ctrl_f();
    teclear("beta");
    EXPECT_EQ(caja->ListView1->model()->index(0, 1).data().toString(), QStringLiteral("ScummVM"));
    pulsar(Qt::Key_Return);
    EXPECT_TRUE(f1->RadioButton3->isChecked());
    EXPECT_EQ(opciones.juego_actual, dos_beta);
    EXPECT_TRUE(guion.preguntas.isEmpty()); // no system switch, no package check
}
