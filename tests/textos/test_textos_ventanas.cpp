// Every text the user sees, in each of the five languages: the windows and
// dialogs are shown as the program shows them, every caption, label, button,
// tooltip and list item is collected, and each must come from the described
// text table, from our own table, from the captions kept in every language,
// or from the catalogue's data. Qt's own standard buttons must speak the
// language too.
#include "base_temporal.h"
#include "catalogue/carga.h"
#include "catalogue/juegos.h"
#include "catalogue/lista_prueba.h"
#include "download/descargas.h"
#include "i18n/ayuda_controles.h"
#include "i18n/idiomas.h"
#include "i18n/marquesina.h"
#include "i18n/saltos.h"
#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"
#include "launch/lanzamiento.h"
#include "platform/rutas.h"
#include "settings/config.h"
#include "ui/ayuda.h"
#include "ui/busqueda.h"
#include "ui/idioma_ventanas.h"
#include "ui/programa.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "ui/tform3.h"
#include "ui/tform4.h"
#include "ui/tform5.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

QApplication& aplicacion() {
    // Made once and never destroyed: tearing it down among the other static
    // objects at exit crashes inside Qt.
    static int argc = 1;
    static char nombre[] = "test_textos";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance()) {
        auto* app = new QApplication(argc, argv);
        preparar_aplicacion(*app);
    }
    return *static_cast<QApplication*>(QApplication::instance());
}

// The captions that the descriptions of the windows keep in every language
// (system names, the untranslated genres and options, the advanced dialog's
// tabs, file labels and language buttons, the busy window's unpacking text,
// the download dialog's and the about box's fixed captions), and the English
// download error box.
const char* const textos_fijos[] = {"MS-DOS",
                                    "Windows 3.1",
                                    "Windows 98",
                                    "ScummVM",
                                    "QMX Emulator",
                                    "Apple ][",
                                    "Atari 800",
                                    "Atari ST",
                                    "Amiga",
                                    "Sega Saturn",
                                    "SNES",
                                    "N64",
                                    "Arcade",
                                    "3D",
                                    "Puzzles",
                                    "RPG",
                                    "DosBox",
                                    "DosBox-X",
                                    "Joystick",
                                    "Video",
                                    "Centrar Vertical",
                                    "Centrar Horizontal",
                                    "Total: ---/---",
                                    "MSDOS",
                                    "Apple II",
                                    "DosBox config",
                                    "DosBox-X config",
                                    "ScummVM config",
                                    "QMX config",
                                    "AppleWin config",
                                    "Altirra config",
                                    "Winuae config",
                                    "Atari ST config",
                                    "ZIPs",
                                    "MT32",
                                    "Auto",
                                    "Español",
                                    "English",
                                    "Deutsch",
                                    "Français",
                                    "Italiano",
                                    "Unzip...",
                                    "Descargar Juego",
                                    "Acerca de...",
                                    "OK",
                                    "Version v0.98β",
                                    "Tarnyx v0.98β"};

// One pattern per line of a text: its placeholders (%1, [VER], [EMULATOR])
// stand for any value, its "[RET]" marks are line breaks.
void anadir_patrones(const QString& texto, std::vector<QRegularExpression>& patrones) {
    static const QRegularExpression hueco(QStringLiteral("%\\d+|\\[VER\\]|\\[EMULATOR\\]"));
    for (const QString& linea : saltos_para_mostrar(texto).split(u'\n')) {
        // A line that is a value alone (a library's words under a sentence)
        // would admit any text at all.
        if (QString(linea).remove(hueco).trimmed().isEmpty())
            continue;
        QString re;
        qsizetype desde = 0;
        for (auto it = hueco.globalMatch(linea); it.hasNext();) {
            const auto m = it.next();
            re += QRegularExpression::escape(linea.mid(desde, m.capturedStart() - desde)) +
                  QStringLiteral(".+");
            desde = m.capturedEnd();
        }
        re += QRegularExpression::escape(linea.mid(desde));
        patrones.emplace_back(QRegularExpression::anchoredPattern(re));
    }
}

// Where a visible text may come from, for one language.
struct tipo_origenes {
    std::vector<QRegularExpression> patrones; // both tables, fixed captions
    QStringList datos;                        // the catalogue's and the settings' values
    QString contacto;                         // the marquee's whole line

    explicit tipo_origenes(int idioma) {
        for (const tipo_fila_texto& f : tabla_textos())
            anadir_patrones(QString::fromUtf16(f.textos[size_t(idioma)]), patrones);
        for (const tipo_fila_propia& f : tabla_propia())
            anadir_patrones(QString::fromUtf16(f.textos[size_t(idioma)]), patrones);
        for (const char* t : textos_fijos)
            anadir_patrones(QString::fromUtf8(t), patrones);
        anadir_patrones(QStringLiteral("Error downloading. Pease contact %1 or visit %2"),
                        patrones);
        // The controls help, English in every language.
        for (int motor : {2, 3, 4, 5, 8, 9, 10, 255}) {
            const tipo_ayuda a = ayuda_controles(motor);
            anadir_patrones(a.titulo, patrones);
            anadir_patrones(a.cuerpo, patrones);
        }
        for (int i = 0; i < total_juegos; ++i) {
            const tipo_final& g = games_final[size_t(i)];
            datos << g.nombre << g.company << g.year;
        }
        for (const tipo_games_ref& r : games_final_ref)
            datos << r.nombre;
        datos << nombre_producto << correo_soporte << QStringLiteral("List v") + list_version;
        // What the busy window is given to show: the file it works on, and
        // Qt's own word for its Cancel button (checked on its own below).
        datos << QStringLiteral("JUEGO.zip")
              << QCoreApplication::translate("QPlatformTheme", "Cancel");
        contacto = texto_contacto(idioma);
    }

    bool admite(const QString& linea) const {
        static const QRegularExpression numeros(QStringLiteral("^[\\s\\d%/.,:+-]*$"));
        if (numeros.match(linea).hasMatch())
            return true;
        if (linea.startsWith(QLatin1String("TOTAL: ")) && numeros.match(linea.mid(7)).hasMatch())
            return true;
        // Sizes as the interface language writes them ("6.0 MB / 9.0 MB
        // (66 %)", French "6,0 Mo").
        static const QRegularExpression tamanos(
            QStringLiteral("^[\\d.,]+ (bytes|octets|[kKMGT]i?[Bo])( / [\\d.,]+ "
                           "(bytes|octets|[kKMGT]i?[Bo])  \\(\\d+ %\\))?$"));
        if (tamanos.match(linea).hasMatch())
            return true;
        if (datos.contains(linea) || contacto.contains(linea))
            return true;
        for (const QRegularExpression& p : patrones)
            if (p.match(linea).hasMatch())
                return true;
        return false;
    }
};

// What a window shows: its texts, and apart from them Qt's standard buttons
// (Yes, No, OK, Cancel of message boxes and button boxes).
struct tipo_vistos {
    QStringList textos;
    QList<QPair<QDialogButtonBox::StandardButton, QString>> botones_qt;
};

void recoger(QWidget* raiz, tipo_vistos& v) {
    QList<QWidget*> todos = raiz->findChildren<QWidget*>();
    todos.prepend(raiz);
    for (QWidget* w : todos) {
        // A dialog owned by the window is walked on its own.
        if (w != raiz && w->window() != raiz)
            continue;
        if (w->isWindow())
            v.textos << w->windowTitle();
        v.textos << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            v.textos << l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            auto* caja = qobject_cast<QDialogButtonBox*>(b->parentWidget());
            const auto estandar = caja ? caja->standardButton(b) : QDialogButtonBox::NoButton;
            if (estandar != QDialogButtonBox::NoButton)
                v.botones_qt.append({estandar, b->text()});
            else
                v.textos << b->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            v.textos << g->title();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                v.textos << c->itemText(i);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                v.textos << t->tabText(i);
        } else if (auto* rejilla = qobject_cast<QTableWidget*>(w)) {
            // Column 1 is the hidden catalogue index.
            for (int r = 0; r < rejilla->rowCount(); ++r)
                if (const QTableWidgetItem* it = rejilla->item(r, 0))
                    v.textos << it->text();
        }
    }
}

// Opens a modal dialog with abrir and, once it is on screen, collects what it
// shows and closes it.
void recoger_modal(const std::function<void()>& abrir, tipo_vistos& v, const char* que) {
    bool visto = false;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible())
            return;
        t.stop();
        visto = true;
        recoger(w, v);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    });
    t.start();
    abrir();
    t.stop();
    EXPECT_TRUE(visto) << que << " was not shown";
}

// Qt's own words for its standard buttons in each interface language.
struct tipo_botones_qt {
    const char* si;
    const char* no;
    const char* cancelar;
};
constexpr tipo_botones_qt botones_esperados[num_idiomas] = {
    {"Sí", "No", "Cancelar"},  {"Yes", "No", "Cancel"}, {"Ja", "Nein", "Abbrechen"},
    {"Oui", "Non", "Annuler"}, {"Sì", "No", "Annulla"},
};

struct TextosVentanas : ::testing::TestWithParam<int> {
    std::unique_ptr<base_temporal> base;
    std::unique_ptr<tipo_ventanas> ventanas;

    void SetUp() override {
        aplicacion();
        vaciar_catalogo();
        base = std::make_unique<base_temporal>();
        // Spanish first: every walk changes the language as the user does.
        base->escribir(QStringLiteral("tarnyx.ini"),
                       "[opciones]\r\nidioma=0\r\nactualiza_juegos=0\r\navanzado=1\r\n");
        QJsonObject juego = juego_json(QStringLiteral("Juego de Prueba"));
        juego["company"] = QStringLiteral("Compañía Ficticia");
        juego["year"] = QStringLiteral("1991");
        base->escribir(QStringLiteral("games.json"), a_bytes(raiz_json({juego})));
        ventanas = std::make_unique<tipo_ventanas>();
        // As once opened by the user: it then follows every change.
        Form1->ventana_avanzada();
        Form1->show();
        QApplication::processEvents();
    }

    void TearDown() override {
        ventanas.reset();
        vaciar_catalogo();
        base.reset();
        elegir_idioma(idioma_espanol);
        idioma_sel = idioma_automatico;
    }
};

} // namespace

TEST_P(TextosVentanas, EveryVisibleTextComesFromATable) {
    const int idioma = GetParam();
    ASSERT_GT(total_juegos, 0);
    elegir_idioma(idioma);
    ASSERT_EQ(idioma_ind, idioma);

    tipo_vistos v;
    Form1->StringGrid1->setCurrentCell(0, 0);
    QApplication::processEvents();
    recoger(Form1, v);

    Form4->show();
    QApplication::processEvents();
    recoger(Form4, v);
    Form4->hide();

    // The busy window in each mode, with figures and a speed, and cancelled.
    for (int modo : {modo_descarga, modo_descompresion, modo_comprobacion, modo_servidor}) {
        tipo_trabajo t(modo);
        t.poner_nombre(QStringLiteral("JUEGO.zip"));
        Form2->empezar(&t);
        t.hechos = 3 << 20;
        t.total = 9 << 20;
        t.miembros = 4;
        t.reanudado = modo == modo_descarga ? 2 << 20 : 0; // a download that goes on
        if (modo == modo_descarga) // a second of samples before the speed is shown
            QTest::qWait(1100);
        t.hechos = 6 << 20;
        Form2->actualizar();
        recoger(Form2, v);
        Form2->cancelar();
        recoger(Form2, v);
        EXPECT_EQ(Form2->Button1->text(), QString::fromUtf8(botones_esperados[idioma].cancelar));
        Form2->terminar();
    }

    tipo_descarga = 1;
    recoger_modal([] { dialogo_descarga_mostrar(1); }, v, "the download dialog");
    recoger_modal([] { Form3->exec(); }, v, "the about box");
    main_config.motor = 2;
    recoger_modal([] { mostrar_ayuda_controles(); }, v, "the controls help");
    main_config.motor = 0;

    // A message from a real failure, and the questions of both kinds.
    recoger_modal(
        [this] {
            tipo_lanzamiento l;
            l.ejecutable = ruta_windows(base->host + "no_esta.exe");
            realizar_lanzamiento(l);
        },
        v, "the start failure");
    recoger_modal([] { preguntar_si_no(list_descarga[mensaje_juego_no_disponible]); }, v,
                  "a Yes/No question");
    recoger_modal(
        [] {
            preguntar(tipo_icono::aviso, tipo_botones::aceptar_cancelar,
                      QString(list_descarga[mensaje_descargar_emulador])
                          .replace(QLatin1String("[EMULATOR]"), QLatin1String("ScummVM")));
        },
        v, "an OK/Cancel question");
    recoger_modal([] { pedir_password(QStringLiteral("demo01")); }, v, "the password prompt");
    // The folder picker is Qt's own through and through: its Cancel button
    // must speak the language too.
    tipo_vistos selector;
    recoger_modal([this] { elegir_carpeta(base->host); }, selector, "the folder picker");
    bool cancelar_visto = false;
    for (const auto& [boton, texto] : selector.botones_qt) {
        if (boton != QDialogButtonBox::Cancel)
            continue;
        cancelar_visto = true;
        EXPECT_EQ(QString(texto).remove(u'&'),
                  QString::fromUtf8(botones_esperados[idioma].cancelar));
    }
    EXPECT_TRUE(cancelar_visto);

    // The search box, on a game the genre filter hides, with the offer to
    // show it made.
    auto* caja = Form1->findChild<TBusqueda*>(QStringLiteral("Panel1"));
    ASSERT_NE(caja, nullptr);
    Form1->CheckBox3->setChecked(false);
    caja->abrir();
    caja->Edit1->setText(QStringLiteral("prueba"));
    caja->aceptar();
    ASSERT_TRUE(caja->Button1->isVisible());
    recoger(Form1, v);
    caja->cerrar();
    Form1->CheckBox3->setChecked(true);

    const tipo_origenes origenes(idioma);
    QStringList ajenos;
    for (const QString& t : v.textos)
        for (const QString& linea : saltos_para_mostrar(t).split(u'\n'))
            if (!linea.trimmed().isEmpty() && !origenes.admite(linea) && !ajenos.contains(linea))
                ajenos << linea;
    EXPECT_TRUE(ajenos.isEmpty()) << "texts from no table:\n  "
                                  << ajenos.join(QStringLiteral("\n  ")).toStdString();

    // Qt's standard buttons speak the interface language.
    const tipo_botones_qt& esperado = botones_esperados[idioma];
    QSet<QDialogButtonBox::StandardButton> vistos;
    for (const auto& [boton, texto] : v.botones_qt) {
        const QString limpio = QString(texto).remove(u'&');
        vistos << boton;
        if (boton == QDialogButtonBox::Yes)
            EXPECT_EQ(limpio, QString::fromUtf8(esperado.si));
        else if (boton == QDialogButtonBox::No)
            EXPECT_EQ(limpio, QString::fromUtf8(esperado.no));
        else if (boton == QDialogButtonBox::Cancel)
            EXPECT_EQ(limpio, QString::fromUtf8(esperado.cancelar));
        else
            EXPECT_EQ(boton, QDialogButtonBox::Ok) << texto.toStdString();
    }
    EXPECT_TRUE(vistos.contains(QDialogButtonBox::Yes));
    EXPECT_TRUE(vistos.contains(QDialogButtonBox::No));
    EXPECT_TRUE(vistos.contains(QDialogButtonBox::Cancel));
}

std::string nombre_idioma(const ::testing::TestParamInfo<int>& i) {
    static const char* const nombres[] = {"es", "en", "de", "fr", "it"};
    return nombres[i.param];
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosVentanas, ::testing::Range(0, num_idiomas), nombre_idioma);

// Changing the language twice leaves one Qt translation in place, the last
// one: the German buttons do not outlive a change to French.
TEST_F(TextosVentanas, QtTextsFollowEveryChange) {
    elegir_idioma(idioma_aleman);
    elegir_idioma(idioma_frances);
    tipo_vistos v;
    recoger_modal([] { preguntar_si_no(QStringLiteral("?")); }, v, "a Yes/No question");
    ASSERT_EQ(v.botones_qt.size(), 2);
    for (const auto& [boton, texto] : v.botones_qt)
        EXPECT_EQ(QString(texto).remove(u'&'),
                  QString::fromUtf8(boton == QDialogButtonBox::Yes ? "Oui" : "Non"));
    // The advanced dialog's scale title changes with the rest.
    EXPECT_EQ(Form4->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QString::fromUtf8("Échelle"));
}

// The password prompt says which password it asks for (the account on the
// server's host) and where it is kept, and is of a fixed size: a window
// manager draws a resizable window's resize handle under its buttons.
TEST_F(TextosVentanas, PasswordPromptNamesTheAccountTheHostAndTheStore) {
    elegir_idioma(idioma_italiano);
    const QString antes = url_base;
    url_base = QStringLiteral("https://descargas.example.net:8443");
    QString rotulo;
    bool fijo = false;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (d == nullptr || !d->isVisible())
            return;
        t.stop();
        rotulo = d->labelText();
        fijo = d->minimumSize() == d->maximumSize();
        d->reject();
    });
    t.start();
    pedir_password(QStringLiteral("demo01"));
    url_base = antes;
    EXPECT_EQ(rotulo, texto_propio(tipo_texto::password_en_almacen) + u'\n' +
                          QString::fromUtf8("Password per l'account demo01 su "
                                            "descargas.example.net:"));
    EXPECT_TRUE(fijo);
}
