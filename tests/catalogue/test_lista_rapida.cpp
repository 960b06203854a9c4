// The direct reader of the game list: it must read every list it takes exactly
// as the full reader does, take the lists the program really has, and leave
// to the full reader whatever it cannot read the same way.
#include "catalogue/lista_json.h"
#include "catalogue/lista_rapida.h"
#include "lista_prueba.h"
#include "support/base_temporal.h"
#include "support/lista_completa.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// What the full reader makes of the bytes, through its public steps.
tipo_lectura_lista lectura_completa(const QByteArray& datos) {
    // On a parse failure r is returned default-constructed. Otherwise the header and the list are
    // read one after the other and each outcome is kept, so a bad header does not stop the list
    // from being read.
    tipo_lectura_lista r;
    QJsonObject raiz;
    QString error;
    if (!analizar_lista(datos, raiz, error))
        return r;
    r.version_valida = leer_version_lista(raiz, r.version, error);
    r.lista_valida = leer_lista_juegos(raiz, r.lista, error);
    return r;
}

// Builds two games, the first with a four-entry refs array, plus one version entry. The text is
// written compact, so the pieces that con looks for, such as "gus":false, appear with no spaces.
QByteArray lista_base() {
    QJsonObject juego = juego_json("Uno");
    juego["refs"] = QJsonArray{1, 0, 0, 0};
    return QJsonDocument(
               raiz_json({juego, juego_json("Dos", 1, 2)}, {version_json("Uno (ES)", "UNOES")}))
        .toJson(QJsonDocument::Compact);
}

// The base list with one piece of its text replaced.
QByteArray con(const QByteArray& antes, const QByteArray& despues) {
    QByteArray datos = lista_base();
    // Only the first occurrence is replaced. EXPECT_GE names any piece that is not in the base
    // text.
    const qsizetype k = datos.indexOf(antes);
    EXPECT_GE(k, 0) << antes.constData();
    return datos.replace(k, antes.size(), despues);
}

} // namespace

TEST(ListaRapida, TheFullListIsReadDirectlyAndAsTheFullReaderReadsIt) {
    base_temporal base;
    // The list written by escribir_lista_completa must be taken, hold as many games as were
    // written, and compare equal as a whole to the full reader's result.
    const tipo_lista_completa completa = escribir_lista_completa(base);
    const auto rapida = leer_lista_rapida(completa.datos);
    ASSERT_TRUE(rapida.has_value());
    EXPECT_EQ(int(rapida->lista.juegos.size()), completa.juegos);
    EXPECT_TRUE(*rapida == lectura_completa(completa.datos));

    // The demo's list, with its accents and line breaks, too.
    QFile demo(qEnvironmentVariable("TARNYX_SOURCE_DIR") + "/demo/games.json");
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const QByteArray datos = demo.readAll();
    const auto rapida_demo = leer_lista_rapida(datos);
    ASSERT_TRUE(rapida_demo.has_value());
    EXPECT_FALSE(rapida_demo->lista.juegos.empty());
    EXPECT_TRUE(*rapida_demo == lectura_completa(datos));
}

// One case: the bytes to read and whether the direct reader is expected to take them.
struct tipo_caso_rapida {
    const char* nombre;
    QByteArray datos;
    bool directa; // the direct reader takes it
};

class ListaRapidaCaso : public ::testing::TestWithParam<tipo_caso_rapida> {};

// Whatever directa says, leer_lista_sin_textos must equal the full reading, so bytes the direct
// reader leaves still load as the same records.
TEST_P(ListaRapidaCaso, TakesItAndReadsItAsTheFullReaderOrLeavesIt) {
    const tipo_caso_rapida& c = GetParam();
    const auto rapida = leer_lista_rapida(c.datos);
    EXPECT_EQ(rapida.has_value(), c.directa);
    if (rapida) {
        const tipo_lectura_lista completa = lectura_completa(c.datos);
        // A list the direct reader takes must also be valid to the full reader, so the direct
        // reader never accepts what the full one rejects.
        EXPECT_TRUE(completa.lista_valida && completa.version_valida);
        EXPECT_TRUE(*rapida == completa);
    }
    // Whichever reads it, the loader's reading gives the full reader's records.
    EXPECT_TRUE(leer_lista_sin_textos(c.datos) == lectura_completa(c.datos));
}

// Cases up to TwoHeaders are expected to be taken, and those after the comment are left to the
// full reader. BadMinimum is the exception and is still taken, because the loader weighs the
// minimum later. Most cases edit lista_base through con, so each piece they search for must exist
// in the compact base text. The lambda names each instance after nombre, so names must stay unique
// and made only of letters and digits, as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListaRapidaCaso,
    ::testing::Values(
        tipo_caso_rapida{"Base", lista_base(), true},
        tipo_caso_rapida{"ByteOrderMarkAndBlanks", "\xEF\xBB\xBF \r\n\t" + lista_base() + " \n",
                         true},
        tipo_caso_rapida{"AccentsAndFourByteCharacters",
                         con("\"nombre\":\"Uno\"", "\"nombre\":\"Ca\xC3\xB1\xC3\xB3n \xE2\x82\xAC "
                                                   "\xF0\x9F\x8E\xAE \xEF\xBF\xBE\""),
                         true},
        tipo_caso_rapida{
            "Escapes",
            con("\"mensaje\":\"\"", R"("mensaje":"a\"b\\c\/d\b\f\n\r\t\u00e9\u20AC\u0000e")"),
            true},
        tipo_caso_rapida{"RawControlCharacter", con("\"year\":\"\"", "\"year\":\"19\x01\t93\""),
                         true},
        tipo_caso_rapida{"NumbersWhereTextsAndTextsWhereNumbers",
                         con("\"year\":\"\"", R"("year":1993)")
                             .replace("\"company\":\"\"", R"("company":-0)")
                             .replace("\"setup\":\"\"", R"("setup":123456789012345678)")
                             .replace("\"ciclos\":0", R"("ciclos":" $FF ")")
                             .replace("\"loadfix\":false", R"("loadfix":" TRUE ")"),
                         true},
        tipo_caso_rapida{"UnknownMembersOfEveryKind",
                         con("\"gus\":false", R"("gus":false,"otro":[1,[2,{"a":[]}],{}],)"
                                              R"("mas":{"b":null,"c":-12,"d":"\u00e9"},"e":true)"),
                         true},
        tipo_caso_rapida{"ReferencesWithOtherValues",
                         con("\"refs\":[1,0,0,0]", R"("refs":["1","$2",[3],{"x":1},5])"), false},
        tipo_caso_rapida{"ReferencesWithTextsAndAFifth",
                         con("\"refs\":[1,0,0,0]", R"("refs":["1","$2",3,0,[5]])"), true},
        tipo_caso_rapida{"OptionalsOfOtherKinds",
                         con("\"version\":\"3\"",
                             R"("version":"3","minimo":"0.5","novedades":7,"file_clean":[1])"),
                         true},
        tipo_caso_rapida{
            "TwoHeaders",
            con("\"version\":[{\"version\":\"3\"}]", R"("version":[{"version":"3"},{"x":[1,2]}])"),
            true},
        // What the direct reader leaves to the full one.
        tipo_caso_rapida{"Fraction", con("\"year\":\"\"", "\"year\":1993.0"), false},
        tipo_caso_rapida{"Exponent", con("\"ciclos\":0", "\"ciclos\":1e3"), false},
        tipo_caso_rapida{"NineteenDigits", con("\"year\":\"\"", "\"year\":1234567890123456789"),
                         false},
        tipo_caso_rapida{"MemberTwice", con("\"gus\":false", "\"gus\":false,\"gus\":true"), false},
        tipo_caso_rapida{"SurrogateEscape", con("\"year\":\"\"", R"("year":"\ud83c\udfae")"),
                         false},
        tipo_caso_rapida{"ByteOrderMarkInAText", con("\"year\":\"\"", "\"year\":\"\xEF\xBB\xBFx\""),
                         false},
        tipo_caso_rapida{"BadUtf8", con("\"year\":\"\"", "\"year\":\"\xED\xA0\x80\""), false},
        tipo_caso_rapida{"OverlongUtf8", con("\"year\":\"\"", "\"year\":\"\xC0\xAF\""), false},
        tipo_caso_rapida{"EscapedKey", con("\"year\":\"\"", R"("ye\u0061r":"")"), false},
        tipo_caso_rapida{"MissingMember", con(",\"year\":\"\"", ""), false},
        tipo_caso_rapida{"WrongType", con("\"gus\":false", "\"gus\":3"), false},
        // The loader weighs the minimum, after the update check.
        tipo_caso_rapida{"BadMinimum", con("\"version\":\"3\"", R"("version":"3","minimo":"x")"),
                         true},
        tipo_caso_rapida{"RefBeyond32Bits",
                         con("\"refs\":[1,0,0,0]", R"("refs":[1,"3000000000",0,0])"), false},
        tipo_caso_rapida{"NoHeader", con("\"version\":[{\"version\":\"3\"}]", "\"version\":[]"),
                         false},
        tipo_caso_rapida{"TrailingBytes", lista_base() + "x", false},
        tipo_caso_rapida{"TrailingComma", con("\"gus\":false", "\"gus\":false,"), false},
        tipo_caso_rapida{"Truncated", lista_base().chopped(1), false},
        tipo_caso_rapida{"DeepNesting",
                         con("\"gus\":false",
                             "\"gus\":false,\"x\":" + QByteArray(100, '[') + QByteArray(100, ']')),
                         false}),
    [](const auto& caso) { return std::string(caso.param.nombre); });
