// The program's style: Fusion's group box frame looks exactly as Fusion draws
// it, and painting it loads no image plugin.
#include "ui/escala.h"
#include "ui/estilo.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window of group boxes as the main window has them: titled, untitled and
// with a check box, holding a control each.
std::unique_ptr<QWidget> ventana_de_grupos() {
    auto w = std::make_unique<QWidget>();
    auto* capa = new QVBoxLayout(w.get());
    for (int k = 0; k < 3; ++k) {
        auto* g = new QGroupBox(k == 1 ? QString() : QStringLiteral("Opciones Generales"));
        g->setCheckable(k == 2);
        (new QVBoxLayout(g))->addWidget(new QCheckBox(QStringLiteral("Sonido")));
        capa->addWidget(g);
    }
    w->resize(260, 300);
    return w;
}

QImage dibujo(QWidget& w, QStyle* estilo) {
    w.setStyle(estilo);
    for (QWidget* hijo : w.findChildren<QWidget*>())
        hijo->setStyle(estilo);
    return w.grab().toImage();
}

} // namespace

TEST(Estilo, TheGroupBoxFrameLooksAsFusionDrawsIt) {
    ASSERT_TRUE(QFile::exists(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> nuestro(nuevo_estilo());
    ASSERT_NE(nuestro, nullptr);
    auto w = ventana_de_grupos();
    const QImage esperado = dibujo(*w, fusion.get());
    const QImage visto = dibujo(*w, nuestro.get());
    ASSERT_FALSE(esperado.isNull());
    EXPECT_TRUE(visto == esperado);
    w->setStyle(nullptr);
    for (QWidget* hijo : w->findChildren<QWidget*>())
        hijo->setStyle(nullptr);
}

#ifdef __linux__
// Reading Fusion's frame picture the toolkit's way loads every image plugin
// to ask it about a PNG. ctest runs this alone in a new process, where no
// other test has loaded one.
TEST(EstiloProcesoNuevo, PaintingScaledGroupBoxesLoadsNoImagePlugin) {
    const auto plugins_cargados = [] {
        QFile mapas(QStringLiteral("/proc/self/maps"));
        return mapas.open(QIODevice::ReadOnly) && mapas.readAll().contains("imageformats/");
    };
    if (plugins_cargados()) {
        ASSERT_FALSE(qEnvironmentVariableIsSet("TARNYX_PROCESO_NUEVO"))
            << "an image plugin is loaded before anything was painted";
        GTEST_SKIP() << "an earlier test of this process has loaded an image plugin";
    }
    auto w = ventana_de_grupos();
    std::unique_ptr<QStyle> nuestro(nuevo_estilo());
    dibujo(*w, nuestro.get());
    escalar_ventana(w.get(), QSize(260, 300), 13, 120); // as a scaled window has it
    EXPECT_FALSE(w->grab().isNull());
    EXPECT_FALSE(plugins_cargados());
}
#endif
