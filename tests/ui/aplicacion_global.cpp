// Widgets need the application before any test builds a window, including
// those a fixture holds as members.
#include "ventanas.h"

namespace {

struct entorno_qt : testing::Environment {
    void SetUp() override { aplicacion(); }
};

testing::Environment* const entorno = testing::AddGlobalTestEnvironment(new entorno_qt);

} // namespace
