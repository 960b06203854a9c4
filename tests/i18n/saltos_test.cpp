#include "i18n/saltos.h"

#include <gtest/gtest.h>

namespace {

struct caso_saltos {
    const char* texto;
    const char* esperado;
};

class Saltos : public ::testing::TestWithParam<caso_saltos> {};

} // namespace

// The game list's messages, its news and the controls help all go through
// this one rule, so each of them breaks lines the same way.
TEST_P(Saltos, MarkerBecomesLineFeedThenCarriageReturn) {
    EXPECT_EQ(con_saltos(QString::fromUtf8(GetParam().texto)),
              QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Saltos,
    ::testing::Values(caso_saltos{"", ""}, caso_saltos{"sin marca", "sin marca"},
                      caso_saltos{"a[RET]b", "a\n\rb"}, caso_saltos{"[RET][RET]", "\n\r\n\r"},
                      caso_saltos{"[RET]a[RET]", "\n\ra\n\r"},
                      // Only the exact marker: other case or a broken one stays text.
                      caso_saltos{"[ret] [Ret] [RET", "[ret] [Ret] [RET"},
                      // One pass: what a replacement leaves around it is not read again.
                      caso_saltos{"[RE[RET]T]", "[RE\n\rT]"},
                      caso_saltos{"ñandú[RET]é", "ñandú\n\ré"}));

namespace {

class SaltosParaMostrar : public ::testing::TestWithParam<caso_saltos> {};

} // namespace

// What a message box draws: real line breaks only, never the marker nor a
// carriage return, whichever way the text came to end its lines.
TEST_P(SaltosParaMostrar, OneLineFeedPerBreak) {
    EXPECT_EQ(saltos_para_mostrar(QString::fromUtf8(GetParam().texto)),
              QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SaltosParaMostrar,
    ::testing::Values(caso_saltos{"", ""}, caso_saltos{"sin marca", "sin marca"},
                      caso_saltos{"a[RET]b", "a\nb"}, caso_saltos{"a[RET][RET]b", "a\n\nb"},
                      caso_saltos{"a\n\rb", "a\nb"}, caso_saltos{"a\r\nb", "a\nb"},
                      caso_saltos{"a\n\r\n\rb", "a\n\nb"}, caso_saltos{"a\rb\nc", "a\nb\nc"},
                      caso_saltos{"[RET]a\r\n", "\na\n"}, caso_saltos{"[ret]", "[ret]"},
                      caso_saltos{"ñandú[RET]é", "ñandú\né"}));
