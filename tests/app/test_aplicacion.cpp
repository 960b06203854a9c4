// The application object's last-resort guard: a fault that escapes an event
// handler is shown to the user and the program goes on.
#include "app/aplicacion.h"
#include "download/extraccion.h"
#include "i18n/idiomas.h"
#include "support/guion.h"

#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TAplicacion& aplicacion() {
    static int argc = 1;
    static char nombre[] = "test_app";
    static char* argv[] = {nombre, nullptr};
    static TAplicacion app(argc, argv);
    return app;
}

// An object whose handler fails the way a real one can.
struct fallon : QObject {
    int tipo = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (tipo == 0)
            throw error_extraccion("Z:\\base\\extras\\juego_extra.zip: Truncated ZIP file data");
        if (tipo == 1)
            throw std::runtime_error("fallo de prueba");
        throw 7; // not even a standard exception
    }
};

class Guardia : public ::testing::Test {
protected:
    void SetUp() override {
        aplicacion();
        guion.limpiar();
        idioma_ind = idioma_ingles;
    }
};

TEST_F(Guardia, AFaultInAnEventHandlerBecomesAMessage) {
    struct {
        int tipo;
        const char* detalle; // part of the message
    } const casos[] = {
        {0, "juego_extra.zip: Truncated ZIP file data"},
        {1, "fallo de prueba"},
        {2, ""}, // nothing more to say than the lead
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        guion.limpiar();
        fallon o;
        o.tipo = c.tipo;
        QEvent e(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&o, &e));
        ASSERT_EQ(guion.errores.size(), 1);
        EXPECT_TRUE(guion.errores[0].startsWith("An unexpected error occurred."))
            << guion.errores[0].toStdString();
        EXPECT_TRUE(guion.errores[0].contains(c.detalle)) << guion.errores[0].toStdString();
    }
}

TEST_F(Guardia, ATimerThatFailsLeavesTheLoopRunning) {
    idioma_ind = idioma_aleman;
    int despues = 0;
    QTimer::singleShot(0, [] { throw error_extraccion("lista.zip: damaged"); });
    QTimer::singleShot(0, [&despues] { ++despues; });
    for (int i = 0; i < 20 && despues == 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(despues, 1); // the next event still ran
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].startsWith("Ein unerwarteter Fehler"))
        << guion.errores[0].toStdString();
    EXPECT_TRUE(guion.errores[0].contains("lista.zip: damaged"));
}

} // namespace
