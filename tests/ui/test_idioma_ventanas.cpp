// The windows in the interface languages: the language buttons relabel every
// window and refill the message list, the contact marquee runs in its label,
// and the controls help box keeps its English texts.
#include "ventanas.h"

#include "i18n/ayuda_controles.h"
#include "i18n/idiomas.h"
#include "i18n/marquesina.h"
#include "i18n/marquesina_prueba.h"
#include "settings/config.h"
#include "ui/ayuda.h"
#include "ui/idioma_ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Language state is global; every test starts from Spanish and leaves it so.
class Idiomas : public testing::Test {
protected:
    // The application is created before any widget the tests build, and Spanish is set so that
    // every test starts from the same texts.
    void SetUp() override {
        aplicacion();
        fijar(idioma_espanol);
    }
    void TearDown() override { fijar(idioma_espanol); }
    // Sets both the chosen language (idioma_sel, which may be the automatic one) and the language
    // used for texts (idioma_ind), and refills list_descarga so the message list matches them.
    static void fijar(int idioma) {
        idioma_sel = idioma;
        idioma_ind = uint8_t(idioma);
        rellenar_list_descarga();
    }
};

TEST_F(Idiomas, MessageListFollowsTheLanguage) {
    EXPECT_EQ(list_descarga[mensaje_descargando], "DESCARGANDO");
    EXPECT_EQ(list_descarga[mensaje_lista_no_disponible],
              u"El listado de juegos no está disponible ¿Deseas descargarlo?"_qs);
    elegir_idioma(idioma_aleman);
    EXPECT_EQ(idioma_sel, idioma_aleman);
    // The entries follow the indices of list_descarga; the markers [RET], [VER] and [EMULATOR]
    // stay in the stored text as they are.
    const QString aleman[] = {
        u"Dieses Spiel ist nicht verfügbar. Möchten Sie es herunterladen?"_qs,
        u"Es wurden keine zusätzlichen Inhalte gefunden. Möchten Sie diese herunterladen?"_qs,
        u"Das Spiel wurde aktualisiert. Möchtest du es erneut herunterladen?"_qs,
        u"HERUNTERLADEN"_qs,
        u"Die Spieleliste ist nicht verfügbar. Möchten Sie sie herunterladen?"_qs,
        u"Es gibt eine aktualisierte Version der Spieleliste. Möchten Sie sie herunterladen?"_qs,
        u"ACHTUNG: Die Spieleliste erfordert eine neuere Version von Tarnyx.[RET]Bitte lade "
        u"Version [VER] von der offiziellen Website herunter."_qs,
        u"Um [EMULATOR]-Spiele zu spielen, müssen Inhalte heruntergeladen werden. Möchtest du "
        u"fortfahren?"_qs,
        u"Es gibt eine neuere Version des Emulators. Möchtest du sie herunterladen?"_qs,
    };
    // The index is streamed with each comparison, so a failure names the entry that differs.
    for (size_t i = 0; i < list_descarga.size(); ++i) {
        EXPECT_EQ(list_descarga[i], aleman[i]) << i;
    }
    elegir_idioma(idioma_italiano);
    EXPECT_EQ(list_descarga[mensaje_descargando], "SCARICAMENTO");
    EXPECT_EQ(list_descarga[mensaje_descargar_emulador],
              u"Per giocare ai giochi [EMULATOR], è necessario scaricare dei contenuti. Vuoi "
              u"continuare?"_qs);
}

// Small stand-ins of the three windows, holding a few controls of each kind.
// The advanced settings dialog is owned by the main window and both have a
// RadioButton2 and a GroupBox3, as the real windows do.
struct ventanas {
    // form1 is declared first because form4 takes it as its parent; members are destroyed in
    // reverse order, so form4 goes before form1.
    std::unique_ptr<QWidget> form1 = std::make_unique<QWidget>();
    std::unique_ptr<QDialog> form4 = std::make_unique<QDialog>(form1.get());
    std::unique_ptr<QDialog> form5 = std::make_unique<QDialog>();
    // These pointers belong to widgets that are owned by their parents through Qt parenting, not
    // by this struct.
    QGroupBox* generos;
    QCheckBox* aventura;
    QCheckBox* arcade;
    QRadioButton* teclado;
    QLabel* acerca;
    QLabel* etiqueta_manual;
    QPushButton* abrir;
    QGroupBox *idioma, *carpetas;
    QRadioButton* espanol;
    QPushButton *aceptar, *cancelar;

    // Creates the control with its Spanish design text under padre, which owns it, and gives it
    // the object name that aplicar_idioma looks it up by.
    template <class T> static T* hijo(QWidget* padre, const char* nombre, const char* texto) {
        T* w = new T(QString::fromUtf8(texto), padre);
        w->setObjectName(nombre);
        return w;
    }
    ventanas() {
        form4->setObjectName("Form4");
        auto* manual = new QLineEdit(form4.get());
        manual->setObjectName("LabeledEdit6");
        etiqueta_manual = new QLabel("Manual(es)", form4.get());
        // The edit gets its text through this buddy label; ApplyReportsControlsTheWindowLacks
        // shows that an edit without one is reported.
        etiqueta_manual->setBuddy(manual);
        abrir = hijo<QPushButton>(form4.get(), "Button8", "Abrir");
        carpetas = hijo<QGroupBox>(form4.get(), "GroupBox3", "Directorios Principales");
        idioma = hijo<QGroupBox>(form4.get(), "GroupBox5", "Idioma");
        espanol = hijo<QRadioButton>(idioma, "RadioButton2", "Español");

        form1->setObjectName("Form1");
        generos = hijo<QGroupBox>(form1.get(), "GroupBox3", "Filtros del Juego");
        aventura = hijo<QCheckBox>(generos, "CheckBox3", "Aventura Gráfica");
        arcade = hijo<QCheckBox>(generos, "CheckBox16", "Arcade");
        auto* joystick = hijo<QGroupBox>(form1.get(), "GroupBox2", "Emular Joystick");
        teclado = hijo<QRadioButton>(joystick, "RadioButton2", "Teclado");
        // The label has no text of its own, and the translation reaches it only as a tooltip.
        acerca = hijo<QLabel>(form1.get(), "Image6", "");

        form5->setObjectName("Form5");
        aceptar = hijo<QPushButton>(form5.get(), "Button1", "ACEPTAR");
        cancelar = hijo<QPushButton>(form5.get(), "Button2", "CANCELAR");
    }
};

TEST_F(Idiomas, LanguageButtonRelabelsAllThreeWindows) {
    ventanas v;
    elegir_idioma(idioma_italiano);
    EXPECT_EQ(idioma_ind, idioma_italiano);
    EXPECT_EQ(v.generos->title(), "Filtri del gioco");
    EXPECT_EQ(v.aventura->text(), "Avventura grafica");
    EXPECT_EQ(v.teclado->text(), "Tastiera");
    EXPECT_EQ(v.acerca->toolTip(), "Informazioni");
    EXPECT_EQ(v.arcade->text(), "Arcade"); // not in the table: the design text stays
    EXPECT_EQ(v.form4->windowTitle(), "Configurazione Avanzata");
    EXPECT_EQ(v.etiqueta_manual->text(), "Manuale(i)");
    EXPECT_EQ(v.abrir->text(), "Apri");
    EXPECT_EQ(v.idioma->title(), "Lingua");
    EXPECT_EQ(v.carpetas->title(), "Directory principali");
    EXPECT_EQ(v.espanol->text(), u"Español"_qs); // a language name is never translated
    EXPECT_EQ(v.aceptar->text(), "ACCETTA");
    EXPECT_EQ(v.cancelar->text(), "ANNULLA");

    // Going back to Spanish restores the design texts, including those that were translated
    // before.
    elegir_idioma(idioma_espanol);
    EXPECT_EQ(v.aventura->text(), u"Aventura Gráfica"_qs);
    EXPECT_EQ(v.form4->windowTitle(), u"Configuración Avanzada"_qs);
    EXPECT_EQ(v.cancelar->text(), "CANCELAR");
}

// With the automatic button, idioma_sel keeps the automatic value while idioma_ind becomes a real
// language, whose table then supplies both the button text and the message list.
TEST_F(Idiomas, AutomaticButtonUsesTheUserLanguage) {
    ventanas v;
    elegir_idioma(idioma_automatico);
    EXPECT_EQ(idioma_sel, idioma_automatico);
    ASSERT_LT(idioma_ind, num_idiomas);
    EXPECT_EQ(v.aceptar->text(), texto_idioma(56, idioma_ind));
    EXPECT_EQ(list_descarga[mensaje_descargando], texto_idioma(90, idioma_ind));
}

// aplicar_idioma returns the names its table expects but the window lacks: form5 has both of its
// buttons, while form4 lacks LabeledEdit7 and Button1.
TEST_F(Idiomas, ApplyReportsControlsTheWindowLacks) {
    ventanas v;
    EXPECT_TRUE(aplicar_idioma(v.form5.get(), tipo_ventana::descarga).isEmpty());
    const QStringList faltan = aplicar_idioma(v.form4.get(), tipo_ventana::avanzado);
    EXPECT_TRUE(faltan.contains("LabeledEdit7"));
    EXPECT_TRUE(faltan.contains("Button1"));
    EXPECT_FALSE(faltan.contains("Form4"));
    EXPECT_FALSE(faltan.contains("LabeledEdit6"));
    EXPECT_FALSE(faltan.contains("GroupBox5"));
    // An edit without a label cannot take its text.
    auto* suelto = new QLineEdit(v.form4.get());
    // The new edit is owned by form4 and has no buddy label, so it is added to the list of missing
    // controls.
    suelto->setObjectName("LabeledEdit8");
    EXPECT_TRUE(aplicar_idioma(v.form4.get(), tipo_ventana::avanzado).contains("LabeledEdit8"));
}

TEST_F(Marquesina, RunsOnceThrough179FramesAndStops) {
    idioma_ind = idioma_ingles;
    QLabel Label6;
    QTimer Timer3;
    Timer3.start(100);
    QStringList marcos;
    int pasos = 0;
    // paso_marquesina ends the run by stopping Timer3; the 500-step cap ends the loop even if the
    // marquee never stops.
    while (Timer3.isActive() && pasos < 500) {
        paso_marquesina(&Label6, &Timer3);
        marcos << Label6.text();
        ++pasos;
    }
    // The run lasts 179 frames of 20 characters each: it starts all blanks and ends with direccion
    // followed by one space.
    EXPECT_EQ(pasos, 179);
    EXPECT_EQ(contact_pos, contact_fin);
    EXPECT_EQ(marcos.front(), QString(20, ' '));
    EXPECT_EQ(Label6.text(), direccion + " "); // keeps its last frame
    for (const QString& m : marcos) {
        EXPECT_EQ(m.size(), 20);
    }
}

TEST(AyudaControles, DialogShowsTheEnglishTextsInAnyLanguage) {
    aplicacion();
    main_config.motor = 8;
    idioma_ind = idioma_aleman;
    QString titulo, cuerpo;
    // These start values are the ones the checks reject, so a lambda that never ran makes the test
    // fail.
    bool icono = true, solo_ok = false;
    // A zero-delay timer fires inside the message box's modal loop, reads the box and clicks OK;
    // the ASSERT_NE in it returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        titulo = caja->text();
        cuerpo = caja->informativeText();
        icono = caja->icon() != QMessageBox::NoIcon;
        solo_ok = caja->buttons().size() == 1 && caja->button(QMessageBox::Ok) != nullptr;
        caja->button(QMessageBox::Ok)->click();
    });
    mostrar_ayuda_controles();
    // The globals are restored before the checks, so an ASSERT that stops the test still leaves
    // German and engine 8 unset.
    idioma_ind = idioma_espanol;
    main_config.motor = 0;
    EXPECT_EQ(titulo, "Default keys");
    const QStringList l = cuerpo.split('\n');
    // The body has twelve lines, one per key, and each starts with " - ".
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l.front(), " - UP: Cursor up");
    EXPECT_EQ(l.back(), " - Start: 5");
    EXPECT_FALSE(icono);
    EXPECT_TRUE(solo_ok);
}

} // namespace
