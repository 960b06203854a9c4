// The main window's first show: scale, centre, load, order, list, marquee.
#include "ventanas.h"

#include "catalogue/juegos.h"
#include "catalogue/lista_prueba.h"
#include "guion.h"
#include "i18n/marquesina.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <QJsonArray>
#include <QTest>
#include <QTimer>

// Three entries are written in the order Zak, Alley Cat, Maniac. Only the first two become grid
// rows, and the third, built with a second argument, does not.
TEST_F(Ventanas, FirstShowLoadsAndListsTheGameListAndStartsTheMarquee) {
    ajustes("[opciones]\nactualiza_juegos=0\nidioma=1\nescala=96\n");
    base->escribir(QStringLiteral("games.json"),
                   a_bytes(raiz_json(QJsonArray{juego_json(QStringLiteral("Zak")),
                                                juego_json(QStringLiteral("Alley Cat")),
                                                juego_json(QStringLiteral("Maniac"), 4)})));
    // Only Zak's executable exists, which gives "TOTAL: 1/2" (one of the two listed games on
    // disk).
    base->escribir(QStringLiteral("ZAK/GAME.EXE"), "x");
    crear();
    EXPECT_EQ(f1->windowTitle(), QString::fromUtf16(u"Tarnyx v0.98β"));
    // The marquee timer stays stopped until the first show.
    EXPECT_FALSE(f1->Timer3->isActive());
    f1->show();
    ASSERT_EQ(f1->StringGrid1->rowCount(), 2);
    // The rows are sorted by name, so Alley Cat comes first although Zak was written first.
    EXPECT_EQ(f1->StringGrid1->item(0, 0)->text(), QStringLiteral("Alley Cat"));
    EXPECT_EQ(f1->StringGrid1->item(1, 0)->text(), QStringLiteral("Zak"));
    EXPECT_EQ(f1->Label5->text(), QStringLiteral("TOTAL: 1/2"));
    EXPECT_TRUE(f1->Label7->text().startsWith(QLatin1String("List v")));
    EXPECT_EQ(f1->size(), QSize(form1_ancho, form1_alto));
    EXPECT_TRUE(f1->Timer3->isActive());
    // The first row is current and, its game missing, offers the download.
    EXPECT_EQ(f1->StringGrid1->currentRow(), 0);
    EXPECT_FALSE(f1->Image8->isHidden());
    // One marquee step shows the English line's first 20 characters.
    const int antes = contact_pos;
    // 150 ms lets at least one marquee tick run, moving contact_pos on.
    QTest::qWait(150);
    EXPECT_GT(contact_pos, antes);
    EXPECT_EQ(f1->Label6->text().size(), 20);
    f1->close();
}

// No games.json is written, so the show asks exactly one question about the missing list.
TEST_F(Ventanas, MissingGameListDeclinedLeavesOnlySettingsAndAbout) {
    ajustes("[opciones]\nactualiza_juegos=0\n");
    crear();
    // A queued "no" answers that question; the window then disables both filter groups but keeps
    // settings (Image2) and about (Image6).
    guion.respuestas.push_back(false);
    f1->show();
    EXPECT_EQ(guion.preguntas.size(), 1);
    EXPECT_TRUE(f1->Image8->isHidden());
    EXPECT_TRUE(f1->CheckBox15->isHidden());
    EXPECT_FALSE(f1->GroupBox1->isEnabled());
    EXPECT_FALSE(f1->GroupBox3->isEnabled());
    EXPECT_FALSE(f1->Image2->isHidden());
    EXPECT_FALSE(f1->Image6->isHidden());
    f1->close();
}
