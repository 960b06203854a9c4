// Every place that keeps a name inside a folder asks the one rule; this table
// shows, for each name, what each of them answers, so a change to the rule
// or to one caller's options shows up as a changed row.
#include "download/descargas.h"
#include "launch/ejecutar.h"
#include "platform/nombres_miembro.h"
#include "settings/ajustes.h"

#include <QChar>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct tipo_caso_contencion {
    std::string nombre; // UTF-8; the archive rule sees these very bytes
    bool catalogo;      // carpeta_contenida: a game folder that gets ".zip" appended
    bool temp;          // carpeta_dentro_de_temp: a folder below TEMP, emptied first
    bool lista;         // nombre_relativo_seguro: a name deleted or opened by the shell
    bool miembro;       // nombre_seguro: a member of a ZIP or RAR archive
};

std::ostream& operator<<(std::ostream& o, const tipo_caso_contencion& c) {
    std::string n = c.nombre;
    for (char& ch : n)
        if (ch == '\0')
            ch = '@';
    return o << '"' << n << '"';
}

class Contencion : public ::testing::TestWithParam<tipo_caso_contencion> {};

TEST_P(Contencion, EachCallerAnswersAsItsUseNeeds) {
    const tipo_caso_contencion& c = GetParam();
    const QString texto = QString::fromUtf8(c.nombre.data(), qsizetype(c.nombre.size()));
    EXPECT_EQ(carpeta_contenida(texto), c.catalogo);
    EXPECT_EQ(carpeta_dentro_de_temp(texto), c.temp);
    EXPECT_EQ(nombre_relativo_seguro(texto), c.lista);
    EXPECT_EQ(nombre_seguro(c.nombre), c.miembro);
}

using namespace std::string_literals;
using caso = tipo_caso_contencion;

INSTANTIATE_TEST_SUITE_P(
    Dentro, Contencion,
    ::testing::Values(caso{"x", true, true, true, true}, caso{"a\\b", true, true, true, true},
                      caso{"a/b/", true, true, true, true}, caso{"x..y", true, true, true, true},
                      caso{"x.", true, true, true, true}, caso{".x", true, true, true, true},
                      caso{"./a", true, true, true, true}, caso{" x", true, true, true, true},
                      caso{"a/... x/b", true, true, true, true}));

INSTANTIATE_TEST_SUITE_P(Fuera, Contencion,
                         ::testing::Values(caso{"..", false, false, false, false},
                                           caso{"..\\x", false, false, false, false},
                                           caso{"../x", false, false, false, false},
                                           caso{"a/../b", false, false, false, false},
                                           caso{"a\\..\\..\\x", false, false, false, false},
                                           caso{"a/..", false, false, false, false},
                                           caso{"\\x", false, false, false, false},
                                           caso{"/x", false, false, false, false},
                                           caso{"C:\\x", false, false, false, false},
                                           caso{"Z:x", false, false, false, false},
                                           caso{"a:b", false, false, false, false}));

// Windows drops a component's trailing dots and spaces: what is left of these
// is nothing, the folder itself or its parent there, on every system alike.
INSTANTIATE_TEST_SUITE_P(RecortadosPorWindows, Contencion,
                         ::testing::Values(caso{" ", false, false, false, false},
                                           caso{"...", false, false, false, false},
                                           caso{". .", false, false, false, false},
                                           caso{".. ", false, false, false, false},
                                           caso{" ..", false, false, false, false},
                                           caso{" . ", false, false, false, false},
                                           caso{" .. ", false, false, false, false},
                                           caso{"a\\ ..\\b", false, false, false, false},
                                           caso{"a/.../b", false, false, false, false},
                                           caso{"a/  ", false, false, false, false},
                                           caso{"...\\x", false, false, false, false}));

// Windows opens a device for these in any folder (MS-DOS did too, so no
// game of either names a file so): refused, in any case and with any
// extension; longer names that start so are ordinary.
INSTANTIATE_TEST_SUITE_P(DispositivosDeWindows, Contencion,
                         ::testing::Values(caso{"CON", false, false, false, false},
                                           caso{"a/nul.txt", false, false, false, false},
                                           caso{"Aux .dat", false, false, false, false},
                                           caso{"com1", false, false, false, false},
                                           caso{"LPT9.x.y\\b", false, false, false, false},
                                           caso{"prn.", false, false, false, false},
                                           caso{"CONFIG.SYS", true, true, true, true},
                                           caso{"COM0", true, true, true, true},
                                           caso{"LPT10", true, true, true, true},
                                           caso{"NULL/x", true, true, true, true},
                                           caso{"xcon", true, true, true, true}));

// Only the catalogue's folder names always get a suffix, so a name of the
// folder itself still names a file inside it.
INSTANTIATE_TEST_SUITE_P(LaCarpetaMisma, Contencion,
                         ::testing::Values(caso{"", true, false, false, false},
                                           caso{".", true, false, false, false},
                                           caso{"./", true, false, false, false},
                                           caso{".\\./", true, false, false, false}));

// The settings' names refuse ":" anywhere and see through white space around
// a component; the others take such names as they are.
INSTANTIATE_TEST_SUITE_P(
    SoloLaLista, Contencion,
    ::testing::Values(caso{"ab:c", true, true, false, true},
                      caso{"a\\b:c", true, true, false, true},
                      caso{"\t..", true, true, false, true}, caso{"..\t", true, true, false, true},
                      caso{"\t", true, true, false, true}, caso{"\t.", true, true, false, true},
                      caso{"\xE3\x80\x80..\xC2\xA0", true, true, false, true}));

// Archive members are raw bytes: a NUL is refused there, and ":" counts by
// byte. The text callers leave a NUL to the file functions and count ":" by
// UTF-16 unit.
INSTANTIATE_TEST_SUITE_P(TextoYBytes, Contencion,
                         ::testing::Values(caso{"a\0b"s, true, true, true, false},
                                           caso{"..\0"s, true, true, true, false},
                                           caso{"\xC3\xA9:x", false, false, false, true}));

} // namespace

// The rule trims what Qt trims: a component is ".." or "." after white space
// is taken away by exactly QChar::isSpace, unit by unit.
TEST(ContencionRecortada, TrimsExactlyWhatQtCallsSpace) {
    for (char32_t u = 0; u < 0x10000; ++u) {
        if (u == ':' || u == '/' || u == '\\' || u == '.')
            continue;
        const char16_t texto[] = {char16_t(u), u'.', u'.', char16_t(u)};
        const bool arriba = !nombre_contenido(std::u16string_view(texto, 4),
                                              {.admite_nul = true, .recortar = true});
        ASSERT_EQ(arriba, QChar(char16_t(u)).isSpace()) << std::hex << uint32_t(u);
        // Untrimmed, the same component is just a name, but for the space
        // that Windows drops from its end.
        EXPECT_EQ(nombre_contenido(std::u16string_view(texto, 4), {.admite_nul = true}), u != ' ')
            << std::hex << uint32_t(u);
    }
}
