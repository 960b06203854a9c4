// The reader without any UnRAR library: every new reader says so, and
// nothing is done.
#include "download/rar.h"

#include "base_temporal.h"
#include "guion.h"
#include "platform/rutas.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(SinBibliotecaUnrar, EachNewReaderTellsTheLibraryCannotBeLoaded) {
    // Once loaded in this process the system hands the library back by its
    // bare name; ctest also runs this test alone in a fresh process.
    if (dlopen("libunrar.so", RTLD_NOW | RTLD_NOLOAD))
        GTEST_SKIP() << "library already loaded in this process";
    base_temporal base;
    guion.limpiar();
    TRAR primero;
    TRAR segundo;
    EXPECT_FALSE(segundo.extractArchive(
        ruta_windows(qEnvironmentVariable("TARNYX_FIXTURES") + "/rar/rar5_plain.rar"),
        base.windows + "x"));
    EXPECT_EQ(guion.errores,
              QStringList({"unable to load DLL: libunrar.so", "unable to load DLL: libunrar.so"}));
    EXPECT_EQ(segundo.DLLName(), "libunrar.so");
    EXPECT_FALSE(base.existe("x"));
}

} // namespace
