// Long work seen from the screen: a slow download paints its progress in the
// busy window, the user's Cancel stops it with nothing left behind and
// nothing more asked, and the end of the session during a download closes
// the program cleanly.
#include "juego_prueba.h"

#include "interaccion/trabajo.h"
#include "platform/senales.h"
#include "ui/cierre.h"
#include "ui/tform2.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <functional>

namespace {

// Watches the busy window while the program works, as the user's eyes do:
// each time its figures change it is painted (grabbed) and read; after a few
// changes the user acts.
class Observador : public QObject {
public:
    explicit Observador(std::function<void()> accion) : accion_(std::move(accion)) {
        reloj_.setInterval(20);
        connect(&reloj_, &QTimer::timeout, this, [this] { mirar(); });
        reloj_.start();
    }
    QStringList textos;
    QList<int64_t> bytes;
    QList<QImage> imagenes;

private:
    void mirar() {
        if (hecho_ || !Form2 || !Form2->isVisible())
            return;
        const tipo_trabajo* t = trabajo_en_curso();
        if (!t || t->modo != modo_descarga)
            return;
        const QImage imagen = Form2->grab().toImage();
        const QString texto = Form2->Label3->text();
        if (texto.isEmpty() || (!textos.isEmpty() && textos.back() == texto))
            return;
        textos << texto;
        bytes << t->hechos.load();
        imagenes << imagen;
        if (textos.size() >= 3) {
            hecho_ = true;
            accion_();
        }
    }
    QTimer reloj_;
    std::function<void()> accion_;
    bool hecho_ = false;
};

struct TrabajoLargo : ConJuego {
    // The game's archive trickles out: about 1 MB a second, 8 MB in all.
    void servidor_lento() {
        srv->guion_lento("GET", "/tarnyx/download/PRUEBA.zip", std::string(8 << 20, 'z'), 32 * 1024,
                         30);
    }
    // What is in the game folder (a temporary file would show here).
    QStringList ficheros_de_juegos() const {
        return QDir(base->host + QStringLiteral("zip_games"))
            .entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

} // namespace

TEST_F(TrabajoLargo, ASlowDownloadPaintsItsProgressAndCancelStopsItWithNothingLeft) {
    lista_en_disco();
    servidor_lento();
    arrancar();
    sin_faltas();
    Observador ojo([] { QTest::mouseClick(Form2->Button1, Qt::LeftButton); });
    usuario->esperar(password(QStringLiteral("secreto")));
    descargar_con_la_imagen();
    // Nothing but the password: no error, no ".rar" try, no unpacking.
    sin_faltas();

    ASSERT_EQ(ojo.textos.size(), 3) << "the busy window never showed a byte count";
    EXPECT_LT(ojo.bytes[0], ojo.bytes[2]);
    EXPECT_NE(ojo.imagenes[0], ojo.imagenes[2]) << "the painted window did not change";
    EXPECT_FALSE(Form2->isVisible());

    EXPECT_TRUE(ficheros_de_juegos().isEmpty()) << ficheros_de_juegos().join(' ').toStdString();
    EXPECT_EQ(peticiones("GET", "/tarnyx/download/PRUEBA.rar"), 0);
    EXPECT_FALSE(f1().Image8->isHidden()); // still missing, offered again
    EXPECT_TRUE(f1().isEnabled());
}

TEST_F(TrabajoLargo, TheEndOfTheSessionDuringADownloadClosesWithTheSettingsWritten) {
    static const bool vigilado = (vigilar_fin_de_sesion(cerrar_programa), true);
    ASSERT_TRUE(vigilado);
    lista_en_disco();
    servidor_lento();
    arrancar();
    sin_faltas();
    Observador ojo([] { std::raise(SIGTERM); });
    usuario->esperar(password(QStringLiteral("secreto")));
    descargar_con_la_imagen();
    sin_faltas();
    ASSERT_EQ(ojo.textos.size(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(f1().cerrado(), 10000);
    // The close sequence wrote the whole settings file, not only what the
    // journey put there.
    EXPECT_TRUE(base->leer(QStringLiteral("tarnyx.ini")).contains("idioma="));
    EXPECT_TRUE(ficheros_de_juegos().isEmpty()) << ficheros_de_juegos().join(' ').toStdString();
}
