// The busy window: its modes, the progress it reads from a job, and the
// user's cancel.
#include "ventanas.h"

#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "interaccion/trabajo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Expected byte texts come from tamano_legible itself, so the checks below test how the sizes are
// arranged in the label, not how a single size is spelled.
QString tamano(int64_t bytes) {
    return tamano_legible(bytes);
}

} // namespace

TEST_F(Ventanas, BusyWindowLabelFollowsItsMode) {
    // Language index 1 is the one whose texts are the English strings expected below.
    ajustes("[opciones]\nidioma=1\n");
    crear();
    // No job has run yet, so message_num is still 0.
    EXPECT_EQ(f2->message_num, 0);
    // Each mode is paired with the text Label1 must show once a job of that mode is started.
    const std::pair<int, QString> modos[] = {{modo_descarga, QStringLiteral("DOWNLOADING")},
                                             {modo_descompresion, QStringLiteral("Unzip...")},
                                             {modo_comprobacion, QStringLiteral("Checking...")},
                                             {modo_servidor, QStringLiteral("Connecting...")}};
    for (const auto& [modo, texto] : modos) {
        // The job lives for one pass of the loop, and terminar runs before it leaves scope.
        tipo_trabajo t(modo);
        f2->empezar(&t);
        EXPECT_TRUE(f2->isVisible());
        EXPECT_TRUE(f2->isModal()) << "no second job may start meanwhile";
        EXPECT_EQ(f2->Label1->text(), texto);
        f2->terminar();
        EXPECT_FALSE(f2->isVisible());
    }
    // Seven matches none of the four modes, so showing again leaves Label1 with the text the last
    // mode, modo_servidor, gave it.
    f2->message_num = 7; // any other mode keeps the label
    f2->show();
    EXPECT_EQ(f2->Label1->text(), QStringLiteral("Connecting..."));
    f2->hide();
}

TEST_F(Ventanas, BusyWindowShowsBytesShareAndFileOfADownload) {
    ajustes("[opciones]\nidioma=1\n");
    crear();
    tipo_trabajo t(modo_descarga);
    t.poner_nombre(QStringLiteral("juegos\\PRUEBA.zip"));
    f2->empezar(&t);
    EXPECT_EQ(f2->Label2->text(), QStringLiteral("PRUEBA.zip"));
    EXPECT_TRUE(f2->Label3->text().isEmpty());
    // With total still 0, Label3 gets the byte count alone.
    t.hechos = 1536; // the server gave no size: bytes only, a moving bar
    f2->actualizar();
    EXPECT_EQ(f2->Label3->text(), tamano(1536));
    // A QProgressBar whose maximum is 0 draws a busy indicator instead of a share.
    EXPECT_EQ(f2->ProgressBar1->maximum(), 0);
    t.hechos = 25 * 1024 * 1024;
    t.total = 100 * 1024 * 1024;
    f2->actualizar();
    // 25 MiB of 100 MiB gives both sizes and the whole percentage, 25 %.
    EXPECT_EQ(f2->Label3->text(), tamano(t.hechos) + " / " + tamano(t.total) + "  (25 %)");
    // The bar counts in thousandths: 25 of 100 is 250 of 1000.
    EXPECT_EQ(f2->ProgressBar1->value(), 250);
    f2->terminar();

    // Starting a fresh job must clear the text and bar value left by the previous download.
    tipo_trabajo nuevo(modo_descarga); // a new download starts from nothing
    f2->empezar(&nuevo);
    EXPECT_TRUE(f2->Label3->text().isEmpty());
    EXPECT_EQ(f2->ProgressBar1->value(), 0);
    f2->terminar();
}

// A download that goes on from an earlier try says so all along, and its
// speed is that of the bytes coming now.
TEST_F(Ventanas, BusyWindowSaysWhereAResumedDownloadGoesOnFrom) {
    ajustes("[opciones]\nidioma=1\n");
    crear();
    tipo_trabajo desde_cero(modo_descarga);
    f2->empezar(&desde_cero);
    desde_cero.hechos = 1200ll << 20;
    desde_cero.total = 1500ll << 20;
    f2->actualizar();
    // reanudado stays 0 for this job, so Label5 has no resume line even at 1200 of 1500 MiB.
    EXPECT_TRUE(f2->Label5->text().isEmpty()); // nothing to say
    f2->terminar();

    tipo_trabajo t(modo_descarga);
    f2->empezar(&t);
    // reanudado marks the bytes already on disk, so hechos starts equal to it.
    t.reanudado = 1200ll << 20;
    t.hechos = t.reanudado.load();
    t.total = 1500ll << 20;
    f2->actualizar();
    // 1200 << 20 and 1500 << 20 bytes read as 1.2 GB and 1.5 GB.
    EXPECT_EQ(f2->Label5->text(), QStringLiteral("Resuming at 1.2 GB of 1.5 GB"));
    // Waiting just over a second gives actualizar an interval to measure a speed over.
    QTest::qWait(1100);
    // Only 5 MiB arrive after the resume point, so a speed counting the resumed bytes would reach
    // GB/s.
    t.hechos = t.reanudado + (5 << 20);
    f2->actualizar();
    // Five megabytes in a second or so, not the gigabyte there was.
    EXPECT_TRUE(f2->Label4->text().contains(QStringLiteral(" MB/s")))
        << f2->Label4->text().toStdString();
    // The resume line is kept on later updates, not only on the first.
    EXPECT_EQ(f2->Label5->text(), QStringLiteral("Resuming at 1.2 GB of 1.5 GB"));
    f2->terminar();
}

TEST_F(Ventanas, BusyWindowCountsTheMembersOfAnUnpacking) {
    // Language index 2 is the one whose texts are the German ones expected below.
    ajustes("[opciones]\nidioma=2\n");
    crear();
    tipo_trabajo t(modo_descompresion);
    f2->empezar(&t);
    // The name is set after empezar and uses '/' rather than '\\', yet actualizar still reduces it
    // to the bare file name.
    t.poner_nombre(QStringLiteral("DATEN/SPIEL.EXE"));
    // The member count, here 3, becomes the file count in Label4.
    t.miembros = 3;
    f2->actualizar();
    EXPECT_EQ(f2->Label2->text(), QStringLiteral("SPIEL.EXE"));
    EXPECT_EQ(f2->Label4->text(), QStringLiteral("3 Dateien"));
    f2->terminar();
}

TEST_F(Ventanas, BusyWindowCancelsByButtonEscapeOrClose) {
    ajustes("[opciones]\nidioma=1\n");
    crear();
    // The three ways a user can cancel, each tried with a fresh job.
    enum { boton, escape, cierre };
    for (int como : {boton, escape, cierre}) {
        tipo_trabajo t(modo_descarga);
        f2->empezar(&t);
        // The previous round left Button1 disabled, so empezar must enable it again for each new
        // job.
        ASSERT_TRUE(f2->Button1->isEnabled());
        if (como == boton) {
            f2->Button1->click();
        } else if (como == escape) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Escape is sent to Button1, the widget holding focus in this window.
            QApplication::sendEvent(f2->Button1, &tecla);
        } else {
            // Closing only asks for a cancel; the window stays visible until terminar runs.
            f2->close();
            EXPECT_TRUE(f2->isVisible()) << "the window stays until the work has stopped";
        }
        // Every way sets the job's cancelado flag, puts Label4 to "Cancelling..." and disables
        // Button1, so a cancel counts only once.
        EXPECT_TRUE(t.cancelado) << como;
        EXPECT_EQ(f2->Label4->text(), QStringLiteral("Cancelling...")) << como;
        EXPECT_FALSE(f2->Button1->isEnabled()) << como;
        f2->terminar();
    }
}
