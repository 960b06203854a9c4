// One job at a time, and a program that always ends: a second press of the
// download dialog's OK while its work begins starts nothing, a close of the
// main window while a download begins stops the download before the close
// sequence, and a question the work asks once the program is quitting is
// answered "cancel" instead of waiting for ever.
#include "juego_prueba.h"

#include "i18n/idiomas.h"
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"
#include "ui/tform2.h"
#include "ui/tform5.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

// Acts once, as soon as long work has begun and before the busy window is
// up: the moments in which the windows below it are still on their own.
class AlEmpezar : public QObject {
public:
    AlEmpezar(int modo, std::function<void()> accion) : modo_(modo), accion_(std::move(accion)) {
        reloj_.setInterval(2);
        connect(&reloj_, &QTimer::timeout, this, [this] { mirar(); });
        reloj_.start();
    }
    bool hecho() const { return hecho_; }

private:
    void mirar() {
        const tipo_trabajo* t = trabajo_en_curso();
        if (hecho_ || !t || (modo_ >= 0 && t->modo != modo_) || (Form2 && Form2->isVisible()))
            return;
        hecho_ = true;
        accion_();
    }
    QTimer reloj_;
    int modo_;
    std::function<void()> accion_;
    bool hecho_ = false;
};

// A click on a button as the window system delivers it: through the
// button's window, where Qt and the program decide who gets it.
void clic_en_ventana(QPushButton* b) {
    QWidget* ventana = b->window();
    QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {},
                      b->mapTo(ventana, b->rect().center()));
}

QByteArray aleatorio(int bytes) {
    QByteArray d(bytes, Qt::Uninitialized);
    QRandomGenerator gen(25);
    for (char& c : d)
        c = char(gen.bounded(256));
    return d;
}

struct UnTrabajo : ConJuego {
    QStringList ficheros_de_juegos() const {
        return QDir(base->host + QStringLiteral("zip_games"))
            .entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

} // namespace

TEST_F(UnTrabajo, TwoPressesOfOkGiveOneLoginAndOneFile) {
    lista_en_disco();
    // One file, so one login: no extras after the game.
    ajustes("[opciones]\r\nactualiza_juegos=0\r\ndescargar_extras=0\r\n");
    // A game archive that takes a moment to arrive.
    const QByteArray juego = zip_de({{"GAME.EXE", aleatorio(512 * 1024)}});
    srv->guion_lento("GET", "/tarnyx/download/PRUEBA.zip", juego.toStdString(), 32 * 1024, 15);
    arrancar();
    sin_faltas();

    // The second press comes while the work the first one started begins:
    // a click on OK and an Enter.
    bool botones_activos = true;
    AlEmpezar segunda(-1, [&botones_activos] {
        botones_activos = Form5->Button1->isEnabled() || Form5->Button2->isEnabled();
        clic_en_ventana(Form5->Button1);
        QTest::keyClick(Form5->windowHandle(), Qt::Key_Return);
    });
    usuario->esperar(ventana(QStringLiteral("Form5"), [](QWidget* w) {
        clic_en_ventana(static_cast<TForm5*>(w)->Button1);
    }));
    usuario->esperar(password(QStringLiteral("secreto")));
    // The launch goes on once the game is there; the user does not install
    // the emulator.
    QString pregunta = list_descarga[mensaje_descargar_emulador];
    pregunta.replace(QStringLiteral("[EMULATOR]"), QStringLiteral("MSDOS (DosBox-X)"));
    usuario->esperar(
        caja(tipo_icono::aviso, tipo_botones::aceptar_cancelar, pregunta, tipo_accion::cancelar));
    ASSERT_EQ(fila(nombre_juego), 0);
    elegir_fila(0);
    doble_clic_en_fila(0);
    sin_faltas();

    ASSERT_TRUE(segunda.hecho()) << "no second press while the work began";
    EXPECT_FALSE(botones_activos);
    EXPECT_EQ(peticiones("POST", "/tarnyx/login"), 1);
    EXPECT_EQ(peticiones("GET", "/tarnyx/download/PRUEBA.zip"), 1);
    EXPECT_EQ(peticiones("POST", "/tarnyx/logout"), 1);
    EXPECT_EQ(ficheros_de_juegos(), QStringList{QStringLiteral("PRUEBA.zip")});
    EXPECT_EQ(base->leer(QStringLiteral("zip_games/PRUEBA.zip")), juego);
    EXPECT_FALSE(Form5->isVisible());
}

TEST_F(UnTrabajo, ACloseWhileADownloadBeginsStopsItBeforeClosing) {
    lista_en_disco();
    srv->guion_lento("GET", "/tarnyx/download/PRUEBA.zip", std::string(8 << 20, 'z'), 32 * 1024,
                     30);
    arrancar();
    sin_faltas();
    // The window manager's close button, before the busy window is up.
    AlEmpezar cierre(modo_descarga, [this] { f1().windowHandle()->close(); });
    usuario->esperar(password(QStringLiteral("secreto")));
    descargar_con_la_imagen();
    sin_faltas();
    ASSERT_TRUE(cierre.hecho());
    QTRY_VERIFY_WITH_TIMEOUT(f1().cerrado(), 10000);
    EXPECT_FALSE(f1().isVisible());
    // The download stopped, leaving nothing; then the whole close sequence ran.
    EXPECT_TRUE(ficheros_de_juegos().isEmpty()) << ficheros_de_juegos().join(' ').toStdString();
    EXPECT_EQ(peticiones("GET", "/tarnyx/download/PRUEBA.rar"), 0);
    EXPECT_TRUE(base->leer(QStringLiteral("tarnyx.ini")).contains("idioma="));
    EXPECT_FALSE(base->existe(QStringLiteral("TEMP")));
}

// The program is told to quit while its work asks a question (the RAR
// library's, say): the question is answered "cancel", a later one is not
// even shown, and the work ends instead of waiting for an answer.
TEST(FinDelPrograma, QuittingWhileTheWorkerAsksReturns) {
    TUsuario persona;
    persona.esperar(
        ventana(QStringLiteral("caja_mensaje"), [](QWidget*) { QCoreApplication::exit(0); }));
    bool respuestas[2] = {true, true};
    bool vuelto = false;
    tipo_trabajo t(modo_descompresion);
    QTimer::singleShot(0, [&] {
        try {
            ejecutar_en_trabajador(t, [&] {
                respuestas[0] = preguntar(tipo_icono::aviso, tipo_botones::aceptar_cancelar,
                                          QStringLiteral("Primera"));
                respuestas[1] = preguntar(tipo_icono::aviso, tipo_botones::aceptar_cancelar,
                                          QStringLiteral("Segunda"));
            });
        } catch (const trabajo_cancelado&) {
        }
        vuelto = true;
    });
    // The application's own loop, as in the program; it also lets the next
    // tests' loops run again once it has ended.
    QApplication::exec();
    EXPECT_TRUE(vuelto);
    EXPECT_FALSE(respuestas[0]);
    EXPECT_FALSE(respuestas[1]);
    EXPECT_TRUE(t.cancelado);
    EXPECT_TRUE(t.terminado());
    ASSERT_EQ(persona.vistos().size(), 1);
    EXPECT_EQ(persona.vistos()[0].texto, QStringLiteral("Primera"));
    EXPECT_TRUE(persona.faltas().isEmpty()) << persona.faltas().join('\n').toStdString();
}
