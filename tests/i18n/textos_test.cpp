// Our own text table: every key has a text in each of the five languages,
// and every language fills the same placeholders.
#include "i18n/textos.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QSet<QString> huecos(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("%\\d+|\\[RET\\]|\\[VER\\]|\\[EMULATOR\\]"));
    QSet<QString> r;
    for (auto it = re.globalMatch(texto); it.hasNext();)
        r << it.next().captured();
    return r;
}

QString lista(const QSet<QString>& s) {
    QStringList l(s.begin(), s.end());
    l.sort();
    return l.join(u' ');
}

class TablaPropia : public ::testing::TestWithParam<int> {};

} // namespace

TEST(TablaPropiaEntera, OneRowPerKeyInKeyOrder) {
    const auto tabla = tabla_propia();
    ASSERT_EQ(tabla.size(), size_t(tipo_texto::num_textos));
    for (size_t i = 0; i < tabla.size(); ++i)
        EXPECT_EQ(size_t(tabla[i].clave), i);
}

// Each row: no language left empty, and the same placeholders in all five
// (a translation that drops "%2" would show a raw "%2" or lose the value).
TEST_P(TablaPropia, FiveFilledColumnsWithTheSamePlaceholders) {
    const tipo_fila_propia& fila = tabla_propia()[size_t(GetParam())];
    const QString espanol = QString::fromUtf16(fila.textos[idioma_espanol]);
    for (int l = 0; l < num_idiomas; ++l) {
        SCOPED_TRACE(::testing::Message() << "language " << l << ", row " << GetParam());
        ASSERT_NE(fila.textos[size_t(l)], nullptr);
        const QString t = QString::fromUtf16(fila.textos[size_t(l)]);
        EXPECT_FALSE(t.trimmed().isEmpty());
        EXPECT_EQ(lista(huecos(t)).toStdString(), lista(huecos(espanol)).toStdString())
            << t.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Filas, TablaPropia, ::testing::Range(0, int(tipo_texto::num_textos)));

TEST(TablaPropiaEntera, ActiveLanguageAndEnglishOutsideTheFive) {
    const uint8_t antes = idioma_ind;
    idioma_ind = idioma_italiano;
    EXPECT_EQ(texto_propio(tipo_texto::escala), QStringLiteral("Scala"));
    idioma_ind = antes;
    EXPECT_EQ(texto_propio(tipo_texto::escala, 200), QStringLiteral("Scale"));
    EXPECT_EQ(texto_propio(tipo_texto::escala, -1), QStringLiteral("Scale"));
    EXPECT_EQ(texto_propio(tipo_texto::escala, idioma_aleman), QStringLiteral("Skalierung"));
}

// A library's words come under our sentence as a line of their own; without
// them the sentence stands alone.
TEST(TablaPropiaEntera, DetailLineUnderTheSentence) {
    const uint8_t antes = idioma_ind;
    idioma_ind = idioma_frances;
    EXPECT_EQ(con_detalle(QStringLiteral("Phrase."), QStringLiteral(" No such object \n")),
              QString::fromUtf8("Phrase.\n\nDétails : No such object"));
    EXPECT_EQ(con_detalle(QStringLiteral("Phrase."), QStringLiteral("  ")),
              QStringLiteral("Phrase."));
    idioma_ind = antes;
}

// Wordings native speakers read wrongly: a permission ("may be run"), a
// button ("Prüfen..." for "checking"), an order ("Verifica..."), the wrong
// word ("magasin" for a password manager). Each row holds the text as it
// must read, and no row of any language keeps the old wording.
TEST(TablaPropiaEntera, WordingsAsNativeSpeakersReadThem) {
    struct tipo_redaccion {
        tipo_texto clave;
        int idioma;
        const char* contiene;
    };
    const tipo_redaccion casos[] = {
        {tipo_texto::programa_no_arranca, idioma_ingles, "and can be run."},
        {tipo_texto::fichero_no_legible, idioma_ingles, "and can be read."},
        {tipo_texto::error_inesperado, idioma_ingles, "The program continues."},
        {tipo_texto::estilo_no_aplicado, idioma_ingles, "The program continues with"},
        {tipo_texto::lugar_cabecera, idioma_aleman, " im Kopfbereich"},
        {tipo_texto::ocupado_comprobando, idioma_aleman, "Wird geprüft..."},
        {tipo_texto::ocupado_conectando, idioma_aleman, "Verbindung wird hergestellt..."},
        {tipo_texto::password_no_guardada, idioma_frances, "gestionnaire de mots de passe"},
        {tipo_texto::almacen_sin_programa, idioma_frances, "gestionnaire de mots de passe"},
        {tipo_texto::ocupado_comprobando, idioma_italiano, "Verifica in corso..."},
        {tipo_texto::password_de, idioma_italiano, "Password per "},
    };
    for (const tipo_redaccion& c : casos)
        EXPECT_TRUE(texto_propio(c.clave, c.idioma).contains(QString::fromUtf8(c.contiene)))
            << c.contiene << " in " << texto_propio(c.clave, c.idioma).toStdString();

    const char* const viejas[] = {"may be run", "may be read",   "carries on",
                                  "im Kopf\"",  "Prüfen...",     "Verbinden...",
                                  "magasin",    "Verifica...\"", "Password di"};
    for (const tipo_fila_propia& fila : tabla_propia())
        for (int l = 0; l < num_idiomas; ++l) {
            const QString t = QString::fromUtf16(fila.textos[size_t(l)]) + u'"';
            for (const char* vieja : viejas)
                EXPECT_FALSE(t.contains(QString::fromUtf8(vieja)))
                    << vieja << " in " << t.toStdString();
        }
}
