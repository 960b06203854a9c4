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
