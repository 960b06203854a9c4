/*
 * Tests the About box: its texts, its centring over the main window, its size against
 * main_config.escala, and closing it from a modal exec. The fixture sets escala to 96 and the
 * product globals before each test. It puts escala back to 120 afterwards, because main_config is
 * shared by every test in the run.
 */
#include "settings/config.h"
#include "ui/tform3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class AcercaDe : public testing::Test {
protected:
    void SetUp() override {
        main_config.escala = 96;
        nombre_producto = "Tarnyx";
        correo_soporte = "contacto@tarnyx.net";
        // A parent with a known geometry, so the centring checks have fixed numbers to work from.
        principal.setGeometry(100, 80, 1048, 674);
    }
    void TearDown() override { main_config.escala = 120; }
    QWidget principal;
};

TEST_F(AcercaDe, ShowsProductVersionAndContactCentredOverTheMainWindow) {
    TForm3 Form3(&principal);
    EXPECT_EQ(Form3.windowTitle(), "Acerca de...");
    Form3.show();
    // The size at scale 96, which the scaling test doubles.
    EXPECT_EQ(Form3.size(), QSize(243, 193));
    EXPECT_EQ(Form3.ProductName->text(), "Tarnyx");
    EXPECT_EQ(Form3.Version->text(), u"Version v0.98β"_qs);
    EXPECT_EQ(Form3.Contacto->text(), "contacto@tarnyx.net");
    EXPECT_FALSE(Form3.ProgramIcon->pixmap().isNull());
    const QRect p = principal.frameGeometry(), c = Form3.frameGeometry();
    EXPECT_EQ(c.x(), p.x() + (p.width() - c.width()) / 2);
    EXPECT_EQ(c.y(), p.y() + (p.height() - c.height()) / 2);
    // Everything lies inside the box.
    for (QWidget* w : Form3.findChildren<QWidget*>()) {
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << w->objectName().toStdString();
    }
}

TEST_F(AcercaDe, GrowsWithTheScaleAndStaysOnScreen) {
    TForm3 Form3(&principal);
    // Escala is set after construction but before show, so size is taken at show time: 192 doubles
    // 243 x 193 to 486 x 386.
    main_config.escala = 192;
    principal.move(-400, -300); // a main window partly off the screen
    Form3.show();
    EXPECT_EQ(Form3.size(), QSize(486, 386));
    EXPECT_EQ(Form3.ProgramIcon->size(), QSize(116, 116));
    // Although the parent sits at (-400, -300), the box is kept at non-negative coordinates.
    EXPECT_GE(Form3.x(), 0);
    EXPECT_GE(Form3.y(), 0);
    // Hiding, setting 96 and showing again shrinks the box back, so the scale is read on every
    // show, not once.
    Form3.hide();
    main_config.escala = 96;
    Form3.show();
    EXPECT_EQ(Form3.size(), QSize(243, 193));
}

TEST_F(AcercaDe, OkClosesTheModalBoxAndEnterPressesIt) {
    TForm3 Form3(&principal);
    EXPECT_TRUE(Form3.Button1->isDefault());
    // exec blocks in its own event loop, so the click is queued with a zero timer and runs from
    // inside that loop.
    QTimer::singleShot(0, [&] { Form3.Button1->click(); });
    EXPECT_EQ(Form3.exec(), QDialog::Accepted);
    EXPECT_FALSE(Form3.isVisible());
    // Shown again any number of times; Enter presses OK.
    QTimer::singleShot(0, [&] { QTest::keyClick(&Form3, Qt::Key_Return); });
    EXPECT_EQ(Form3.exec(), QDialog::Accepted);
}

} // namespace
