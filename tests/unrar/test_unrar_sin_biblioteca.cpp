// The reader without any UnRAR library: every new reader says so, and
// nothing is done.
#include "download/rar.h"

#include "base_temporal.h"
#include "guion.h"
#include "modulos.h"
#include "platform/biblioteca_unrar.h"
#include "platform/rutas.h"

#include <gtest/gtest.h>

namespace {

TEST(SinBibliotecaUnrar, EachNewReaderTellsTheLibraryCannotBeLoaded) {
    // Once loaded in this process the system hands the library back by its
    // bare name; ctest also runs this test alone in a fresh process.
    if (void* m = modulo_ya_cargado(nombre_biblioteca_unrar())) {
        cerrar_modulo(m);
        GTEST_SKIP() << "library already loaded in this process";
    }
    base_temporal base;
    guion.limpiar();
    TRAR primero;
    TRAR segundo;
    EXPECT_FALSE(segundo.extractArchive(
        ruta_windows(qEnvironmentVariable("TARNYX_FIXTURES") + "/rar/rar5_plain.rar"),
        base.windows + "x"));
    EXPECT_EQ(guion.errores,
              QStringList({QString("unable to load DLL: ") + nombre_biblioteca_unrar(),
                           QString("unable to load DLL: ") + nombre_biblioteca_unrar()}));
    // Error boxes titled "Error", in English whatever the language.
    ASSERT_EQ(guion.cajas.size(), 2);
    for (const tipo_caja& c : guion.cajas) {
        EXPECT_EQ(c.icono, tipo_icono::error);
        EXPECT_EQ(c.titulo, "Error");
    }
    EXPECT_EQ(segundo.DLLName(), nombre_biblioteca_unrar());
    EXPECT_FALSE(base.existe("x"));
}

// A library older than version 4 is still used, after an error box titled
// "Error" that asks for a newer one.
TEST(BibliotecaAntigua, IsUsedAfterAskingForANewerOne) {
    const QString antigua = qEnvironmentVariable("TARNYX_UNRAR_ANTIGUA");
    if (antigua.isEmpty())
        GTEST_SKIP() << "run by ctest in a process of its own";
    guion.limpiar();
    TDLL dll;
    EXPECT_TRUE(dll.loadDLL(antigua));
    EXPECT_TRUE(dll.isDLLLoaded());
    ASSERT_EQ(guion.cajas.size(), 1);
    const tipo_caja& c = guion.cajas[0];
    EXPECT_EQ(c.icono, tipo_icono::error);
    EXPECT_EQ(c.titulo, "Error");
    EXPECT_TRUE(c.texto.startsWith("please download the latest \"unrar.dll\" file. See "))
        << c.texto.toStdString();
}

} // namespace
