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
