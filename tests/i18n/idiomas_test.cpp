#include "i18n/idiomas.h"
#include "settings/config.h"
#include "ui/idioma_ventanas.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// Language state is global; every test starts from Spanish and leaves it so.
class Idiomas : public testing::Test {
protected:
    void SetUp() override { fijar(idioma_espanol); }
    void TearDown() override { fijar(idioma_espanol); }
    static void fijar(int idioma) {
        idioma_sel = idioma;
        idioma_ind = uint8_t(idioma);
        rellenar_list_descarga();
    }
};

struct caso_lenguaje {
    int id;
    uint8_t idioma;
};

TEST_F(Idiomas, PrimaryLanguageChoosesTheInterface) {
    const caso_lenguaje casos[] = {
        {0x0403, idioma_espanol},  // Catalan
        {0x040a, idioma_espanol},  // Spanish, Spain
        {0x080a, idioma_espanol},  // Spanish, Mexico
        {0x042d, idioma_espanol},  // Basque
        {0x0407, idioma_aleman},   // German
        {0x0413, idioma_aleman},   // Dutch
        {0x0813, idioma_aleman},   // Dutch, Belgium
        {0x040c, idioma_frances},  // French
        {0x0410, idioma_italiano}, // Italian
        {0x0409, idioma_ingles},   // English
        {0x0416, idioma_ingles},   // Portuguese
        {0x0411, idioma_ingles},   // Japanese
        {0x0000, idioma_ingles},   // neutral
        {0x030a, idioma_espanol},  // only the low 8 bits of the primary id count
        {0x0a10 | 0x0300, idioma_italiano},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(idioma_de_lenguaje(c.id), c.idioma) << std::hex << c.id;
    }
}

TEST_F(Idiomas, StoredChoiceWinsOverTheUserLanguage) {
    for (int sel = 0; sel < num_idiomas; ++sel) {
        idioma_sel = sel;
        idioma_ind = 99;
        seleccionar_idioma();
        EXPECT_EQ(idioma_ind, sel);
    }
}

TEST_F(Idiomas, HandEditedChoiceOutsideTheTableFollowsTheUserLanguage) {
    for (int sel : {5, 7, 199, 201, -1}) {
        idioma_sel = sel;
        idioma_ind = 99;
        seleccionar_idioma();
        EXPECT_LT(idioma_ind, num_idiomas) << sel;
    }
}

// The whole automatic path, from the process's locale environment to the
// interface language, in a child process per locale.
TEST_F(Idiomas, AutomaticModeFollowsTheLocaleOfTheEnvironment) {
    const QString programa = qEnvironmentVariable("TARNYX_BIN_DIR") + "/idioma_automatico";
    const struct {
        const char* locale;
        int idioma;
    } casos[] = {
        {"ca_ES.UTF-8", idioma_espanol},
        {"es_ES.UTF-8", idioma_espanol},
        {"eu_ES.UTF-8", idioma_espanol},
        {"de_AT.UTF-8", idioma_aleman},
        {"nl_NL.UTF-8", idioma_aleman},
        {"fr_CA.UTF-8", idioma_frances},
        {"it_IT.UTF-8", idioma_italiano},
        {"pt_BR.UTF-8", idioma_ingles},
        {"ja_JP.UTF-8", idioma_ingles},
        {"en_GB.UTF-8", idioma_ingles},
        {"C", idioma_ingles},
    };
    for (const auto& c : casos) {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("LC_ALL", c.locale);
        entorno.insert("LANG", c.locale);
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.start(programa, {});
        ASSERT_TRUE(p.waitForFinished(10000)) << programa.toStdString();
        EXPECT_EQ(p.readAllStandardOutput().trimmed().toInt(), c.idioma) << c.locale;
    }
}

// Every row the windows and messages use, and only those.
const std::set<int> filas_esperadas = {0,  1,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 22, 23,
                                       24, 25, 26, 51, 52, 53, 56, 57, 74, 75, 78, 79, 82, 83,
                                       85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97};

TEST_F(Idiomas, EveryRowHasAllFiveLanguages) {
    std::set<int> filas;
    int anterior = -1;
    for (const tipo_fila_texto& f : tabla_textos()) {
        EXPECT_GT(f.fila, anterior) << "table out of order at row " << f.fila;
        anterior = f.fila;
        filas.insert(f.fila);
        for (int i = 0; i < num_idiomas; ++i) {
            ASSERT_NE(f.textos[i], nullptr) << "row " << f.fila << " language " << i;
            EXPECT_FALSE(texto_idioma(f.fila, i).isEmpty())
                << "row " << f.fila << " language " << i;
        }
    }
    EXPECT_EQ(filas, filas_esperadas);
    // What the windows ask for is in the table.
    for (auto v : {tipo_ventana::principal, tipo_ventana::avanzado, tipo_ventana::descarga}) {
        for (const tipo_rotulo& r : rotulos(v)) {
            EXPECT_TRUE(filas.count(r.fila)) << r.control << " row " << r.fila;
        }
    }
}

TEST_F(Idiomas, ColumnsAreInLanguageOrder) {
    const QString descargando[] = {"DESCARGANDO", "DOWNLOADING", "HERUNTERLADEN",
                                   u"TÉLÉCHARGEMENT"_qs, "SCARICAMENTO"};
    const QString aceptar[] = {"ACEPTAR", "ACCEPT", "AKZEPTIEREN", "ACCEPTER", "ACCETTA"};
    for (int i = 0; i < num_idiomas; ++i) {
        EXPECT_EQ(texto_idioma(90, i), descargando[i]);
        EXPECT_EQ(texto_idioma(56, i), aceptar[i]);
    }
    EXPECT_EQ(texto_idioma(8, idioma_espanol), u"Aventura Gráfica"_qs);
    EXPECT_EQ(texto_idioma(97, idioma_frances),
              u"Une version plus récente de l’émulateur est disponible. Voulez-vous la "
              u"télécharger ?"_qs);
    // Unknown rows are empty; a language beyond the table reads as English.
    EXPECT_TRUE(texto_idioma(2, idioma_ingles).isEmpty());
    EXPECT_EQ(texto_idioma(57, 7), "CANCEL");
}

TEST_F(Idiomas, MessageListFollowsTheLanguage) {
    EXPECT_EQ(list_descarga[mensaje_descargando], "DESCARGANDO");
    EXPECT_EQ(list_descarga[mensaje_lista_no_disponible],
              u"El listado de juegos no está disponible ¿Deseas descargarlo?"_qs);
    elegir_idioma(idioma_aleman);
    EXPECT_EQ(idioma_sel, idioma_aleman);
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
    std::unique_ptr<QWidget> form1 = std::make_unique<QWidget>();
    std::unique_ptr<QDialog> form4 = std::make_unique<QDialog>(form1.get());
    std::unique_ptr<QDialog> form5 = std::make_unique<QDialog>();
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

    elegir_idioma(idioma_espanol);
    EXPECT_EQ(v.aventura->text(), u"Aventura Gráfica"_qs);
    EXPECT_EQ(v.form4->windowTitle(), u"Configuración Avanzada"_qs);
    EXPECT_EQ(v.cancelar->text(), "CANCELAR");
}

TEST_F(Idiomas, AutomaticButtonUsesTheUserLanguage) {
    ventanas v;
    elegir_idioma(idioma_automatico);
    EXPECT_EQ(idioma_sel, idioma_automatico);
    ASSERT_LT(idioma_ind, num_idiomas);
    EXPECT_EQ(v.aceptar->text(), texto_idioma(56, idioma_ind));
    EXPECT_EQ(list_descarga[mensaje_descargando], texto_idioma(90, idioma_ind));
}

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
    suelto->setObjectName("LabeledEdit8");
    EXPECT_TRUE(aplicar_idioma(v.form4.get(), tipo_ventana::avanzado).contains("LabeledEdit8"));
}

} // namespace
