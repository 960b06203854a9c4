/*
 * Checks how the interface language is chosen and how its text table is laid out. A language id
 * maps to one of the interface languages by its primary part alone, a stored choice inside the
 * table wins, and one outside it falls back to the user's language. The automatic path is run end
 * to end in a child process per locale. The text table must list each expected row once, in rising
 * order, with a non-empty text for every language.
 */
#include "i18n/idiomas.h"
#include "settings/config.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <set>

namespace {

// Language state is global; every test starts from Spanish and leaves it so.
class Idiomas : public testing::Test {
protected:
    // The language globals are shared by every test, so each test starts from one known language
    // and TearDown puts it back for the next.
    void SetUp() override { fijar(idioma_espanol); }
    void TearDown() override { fijar(idioma_espanol); }
    // Sets the stored choice and the language in use together, then calls rellenar_list_descarga
    // so what it fills is rebuilt for that language.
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
    // Only the low 8 bits of an id decide the result. 0x0a10 | 0x0300 is 0x0b10, whose low byte
    // 0x10 is Italian's, as in 0x0410. Likewise 0x030a ends in 0x0a, Spanish's byte.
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
        // 99 is no language, so the test can tell that seleccionar_idioma really wrote the result
        // rather than leaving a value that happened to match.
        idioma_ind = 99;
        seleccionar_idioma();
        EXPECT_EQ(idioma_ind, sel);
    }
}

TEST_F(Idiomas, HandEditedChoiceOutsideTheTableFollowsTheUserLanguage) {
    // Each value lies outside 0 to num_idiomas - 1, one of them negative. The language picked
    // depends on the user's, so only its range is checked.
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
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the language from the user's settings, not from the "
                    "environment, and a test cannot change them for one process; the mapping "
                    "of the language ids is shared with Linux and tested there";
#endif
    // The child program sets automatic mode, calls seleccionar_idioma and prints idioma_ind as a
    // number. That number is what is read back below.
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
        // LC_ALL is set along with LANG because LC_ALL overrides LANG in the C locale rules, so an
        // inherited value cannot hide the case.
        entorno.insert("LC_ALL", c.locale);
        entorno.insert("LANG", c.locale);
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.start(programa, {});
        // The 10-second limit makes a hung child fail this case instead of stalling the whole
        // suite.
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
    // Starting at -1 lets row 0 pass the strictly-rising check.
    int anterior = -1;
    for (const tipo_fila_texto& f : tabla_textos()) {
        EXPECT_GT(f.fila, anterior) << "table out of order at row " << f.fila;
        anterior = f.fila;
        filas.insert(f.fila);
        for (int i = 0; i < num_idiomas; ++i) {
            // The null check stops this language's test here, before texto_idioma reads the entry.
            ASSERT_NE(f.textos[i], nullptr) << "row " << f.fila << " language " << i;
            EXPECT_FALSE(texto_idioma(f.fila, i).isEmpty())
                << "row " << f.fila << " language " << i;
        }
    }
    // Both a missing row and an extra one fail here, since the sets must be equal.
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
    // Language 7 is past the last column, and row 57 comes back in English.
    EXPECT_EQ(texto_idioma(57, 7), "CANCEL");
}

} // namespace
