// The windows' layout in every language: each text fits its control and no
// two controls overlap (but the three advanced groups, which share a place).
// With TARNYX_CAPTURAS set to a folder, the windows are also saved there as
// pictures.
#include "ventanas.h"

#include "catalogue/juegos.h"
#include "i18n/idiomas.h"
#include "settings/config.h"
#include "ui/casilla.h"
#include "ui/idioma_ventanas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Controls placed by the window (those that remember a design rectangle).
QList<QWidget*> colocados(QWidget* padre) {
    // Only direct children are taken, so controls nested deeper are reached through the recursion
    // in revisar; a control with a tarnyx_diseno property that is hidden is skipped and can
    // neither clip nor overlap.
    QList<QWidget*> r;
    for (QWidget* w : padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->property("tarnyx_diseno").isValid() && !w->isHidden())
            r << w;
    return r;
}

// Width the control needs for its text.
int ancho_necesario(QWidget* w) {
    // A group box needs its title's width plus 16 pixels; a word-wrapping or empty label returns 0
    // and is never reported; a TCasilla is measured against its size hint times
    // TCasilla::estrechez_minima, truncated to int; any other button needs its full size hint; any
    // other control returns 0.
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->fontMetrics().horizontalAdvance(g->title()) + 16;
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->wordWrap() || l->text().isEmpty() ? 0
                                                    : l->fontMetrics().horizontalAdvance(l->text());
    if (auto* c = qobject_cast<TCasilla*>(w))
        return static_cast<int>(c->sizeHint().width() * TCasilla::estrechez_minima);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->sizeHint().width();
    return 0;
}

// Where a group box draws its caption.
QRect titulo_de(const QGroupBox* g) {
    // Fills the option as a group box fills it for painting and asks the widget's own style for
    // the label rectangle, which is in the group box's coordinates, the same ones its children's
    // geometry uses.
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    o.lineWidth = 1;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
}

// Collects one message per fault in faltas instead of stopping, so a single run lists every
// problem; area is the room the children must fit in, in padre's coordinates.
void revisar(QWidget* padre, QRect area, QStringList& faltas) {
    const auto hijos = colocados(padre);
    const auto* grupo = qobject_cast<QGroupBox*>(padre);
    // Only a group box with a title has a caption to protect; the invalid QRect otherwise turns
    // the caption check off.
    const QRect titulo = grupo && !grupo->title().isEmpty() ? titulo_de(grupo) : QRect();
    for (QWidget* w : hijos) {
        const QString n = w->objectName();
        if (titulo.isValid() && w->geometry().intersects(titulo))
            faltas << n + " covers the caption of " + padre->objectName();
        if (ancho_necesario(w) > w->width())
            faltas << QStringLiteral("%1 clips its text (%2 > %3)")
                          .arg(n)
                          .arg(ancho_necesario(w))
                          .arg(w->width());
        // contains asks for the whole rectangle inside, so a control reaching even one pixel past
        // the area is reported.
        if (!area.contains(w->geometry()))
            faltas << n + " leaves " + padre->objectName();
        // Comparing names reports each overlapping pair once, under the smaller name: GroupBox10
        // and GroupBox2 give only "GroupBox10 overlaps GroupBox2", since "1" sorts before "2"; two
        // children with the same name are never compared.
        for (QWidget* o : hijos)
            if (o != w && n < o->objectName() && w->geometry().intersects(o->geometry()))
                faltas << n + " overlaps " + o->objectName();
        // Each child is checked in its own coordinates, with its whole rect as the room for its
        // children.
        revisar(w, w->rect(), faltas);
    }
    // A hidden tab widget has not laid out its pages: their room is its own
    // less the tab bar and the frame.
    if (auto* t = qobject_cast<QTabWidget*>(padre))
        for (int i = 0; i < t->count(); ++i)
            revisar(t->widget(i),
                    QRect(0, 0, t->width() - 4, t->height() - t->tabBar()->sizeHint().height() - 4),
                    faltas);
}

// Builds the windows, adds ten games, lists them and selects row 1 so that the controls tied to a
// chosen game show their texts while they are measured.
struct Disposicion : Ventanas {
    void SetUp() override {
        Ventanas::SetUp();
        crear();
        const char* nombres[] = {"Another World",    "Indiana Jones and the Fate of Atlantis",
                                 "Lemmings",         "Monkey Island 2",
                                 "Prince of Persia", "Sam & Max Hit the Road",
                                 "Stunts",           "The Secret of Monkey Island",
                                 "Wolfenstein 3D",   "X-COM: UFO Defense"};
        int i = 0;
        for (const char* n : nombres) {
            // The index drives the arguments: 1 << (i % 8) goes through eight single bits and
            // starts again, i % 3 == 1 holds for i = 1, 4 and 7, and i % 4 == 3 gives CD.ISO to i
            // = 3 and 7.
            const int g = juego(QString::fromLatin1(n), 0, 1 << (i % 8), i % 3 == 1,
                                i % 4 == 3 ? QStringLiteral("CD.ISO") : QString());
            // juego returns the game's index in games_final, and every game gets the same company
            // text.
            games_final[static_cast<size_t>(g)].company = QStringLiteral("Studio");
            ++i;
        }
        total_msdos = total_juegos;
        listar();
        elegir_fila(1);
    }
};

} // namespace

TEST_F(Disposicion, TextsFitAndControlsDoNotOverlapInEveryLanguage) {
    for (int idioma = 0; idioma < num_idiomas; ++idioma) {
        SCOPED_TRACE(idioma);
        elegir_idioma(idioma);
        // A scale is applied by writing main_config.escala and then calling f1->escalar(); 96, 192
        // and 288 are one, two and three times 96.
        for (int e : {96, 192, 288}) {
            main_config.escala = e;
            f1->escalar();
            QStringList faltas;
            // f4 is shown only for its own pass, because showing it scales it and fills it, and it
            // is hidden after every pass.
            for (QWidget* w : {static_cast<QWidget*>(f1.get()), static_cast<QWidget*>(f4.get())}) {
                if (w == f4.get())
                    f4->show(); // scales it and fills it from the settings
                revisar(w, w->rect(), faltas);
                f4->hide();
            }
            // The three advanced groups share one place by design.
            faltas = faltas.filter(QRegularExpression(
                QStringLiteral("^(?!GroupBox(10|2|9) overlaps GroupBox(10|2|9)$)")));
            // faltas is rebuilt for each scale, so every message printed here belongs to the scale
            // named.
            EXPECT_TRUE(faltas.isEmpty()) << "scale " << e << ":\n"
                                          << faltas.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(Disposicion, Screenshots) {
    // Without the variable the test is skipped; with it, the pictures are written into that
    // folder.
    const QString carpeta = qEnvironmentVariable("TARNYX_CAPTURAS");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "TARNYX_CAPTURAS not set";
    elegir_idioma(idioma_ingles);
    // A fixed list label and the advanced options box being checked make every picture show the
    // same contents.
    f1->Label7->setText(QStringLiteral("List v1"));
    f1->CheckBox15->setChecked(true);
    for (int e : {96, 192}) {
        main_config.escala = e;
        f1->escalar();
        elegir_fila(1);
        EXPECT_TRUE(
            f1->grab().save(carpeta + QStringLiteral("/main-window-%1.png").arg(e * 100 / 96)));
    }
    // The scale goes back to 96 before the advanced settings window is shown, so its picture is
    // taken at 100%.
    main_config.escala = 96;
    f4->config_show();
    EXPECT_TRUE(f4->grab().save(carpeta + QStringLiteral("/advanced-settings.png")));
}
