// The reader without any UnRAR library: every new reader says so, and
// nothing is done.
#include "download/extraccion.h"
#include "download/rar.h"
#include "i18n/textos.h"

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

// Unpacking a game's archive without the library says so once, in the
// user's language, naming the archive and the library; the reader's own box
// is not shown beside it.
TEST(SinBibliotecaUnrar, UnpackingSaysItOnceNamingTheArchive) {
    if (void* m = modulo_ya_cargado(nombre_biblioteca_unrar())) {
        cerrar_modulo(m);
        GTEST_SKIP() << "library already loaded in this process";
    }
    base_temporal base;
    guion.limpiar();
    idioma_ind = idioma_aleman;
    QString visto;
    try {
        descomprime_rar(
            ruta_windows(qEnvironmentVariable("TARNYX_FIXTURES") + "/rar/rar5_plain.rar"),
            base.windows + "x");
    } catch (const error_extraccion_explicada& e) {
        visto = QString::fromUtf8(e.what());
    }
    const QString biblioteca = QString::fromUtf8(nombre_biblioteca_unrar());
    EXPECT_EQ(
        visto,
        con_detalle(texto_propio(tipo_texto::rar_sin_biblioteca).arg("rar5_plain.rar", biblioteca),
                    "unable to load DLL: " + biblioteca));
    EXPECT_TRUE(visto.startsWith(QString::fromUtf8("\"rar5_plain.rar\" konnte nicht")));
    EXPECT_EQ(guion.mensajes(), 0);
    idioma_ind = idioma_espanol;
}

// A library that lacks one of the calls is not used, and the box names the
// call.
TEST(BibliotecaIncompleta, IsNotUsedAndTheMessageNamesTheMissingCall) {
    const QString incompleta = qEnvironmentVariable("TARNYX_UNRAR_INCOMPLETA");
    if (incompleta.isEmpty())
        GTEST_SKIP() << "run by ctest in a process of its own";
    guion.limpiar();
    idioma_ind = idioma_frances;
    TDLL dll;
    EXPECT_FALSE(dll.loadDLL(incompleta));
    EXPECT_FALSE(dll.isDLLLoaded());
    ASSERT_EQ(guion.cajas.size(), 1);
    EXPECT_EQ(guion.cajas[0].icono, tipo_icono::error);
    EXPECT_EQ(guion.cajas[0].titulo, "Error");
    EXPECT_EQ(guion.cajas[0].texto,
              texto_propio(tipo_texto::rar_sin_funcion).arg(incompleta, "RARProcessFileW"));
    EXPECT_TRUE(guion.cajas[0].texto.contains("RARProcessFileW"));
    idioma_ind = idioma_espanol;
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
