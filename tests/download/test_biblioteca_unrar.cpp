// The UnRAR library is looked for beside the running program, wherever the
// base folder is: a base folder of the user's own holds no library.
#include "download/extraccion.h"
#include "download/rar.h"

#include "base_temporal.h"
#include "guion.h"
#include "modulos.h"
#include "platform/biblioteca_unrar.h"
#include "platform/rutas.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(BibliotecaUnrar, FoundBesideTheProgramWithTheBaseFolderElsewhere) {
    // Once loaded, the system hands the library back by its bare name, which
    // would hide the fault; ctest also runs this test alone in a new process.
    if (void* m = modulo_ya_cargado(nombre_biblioteca_unrar())) {
        cerrar_modulo(m);
        GTEST_SKIP() << "library already loaded in this process";
    }
    base_temporal base; // TARNYX_BASE: a fresh folder without the library
    ASSERT_FALSE(base.existe(nombre_biblioteca_unrar()));
    ASSERT_NE(ruta_host(carpeta_ejecutable()), ruta_host(carpeta_programa()));
    guion.limpiar();
    QFile::copy(qEnvironmentVariable("TARNYX_FIXTURES") + "/rar/rar4_subdir.rar",
                base.host + "juego.rar");

    descomprime_rar(base.windows + "juego.rar", base.windows + "TEMP\\juego");

    EXPECT_TRUE(guion.errores.isEmpty()) << guion.errores.join('|').toStdString();
    EXPECT_TRUE(base.existe("TEMP/juego/testdir/test.txt"));
}

} // namespace
