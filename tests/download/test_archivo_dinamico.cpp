// libarchive is not linked into the program: the first unpacking loads it,
// the later ones use the library already loaded, and a library that cannot
// be loaded, or lacks a call, is an unpacking error that names it. (This
// test program links libarchive itself to write its ZIP fixtures, so that the
// program does not is checked on the program's own file: see
// tests/enlaces.cmake.)
#include "download/archivo_dinamico.h"
#include "download/extraccion.h"
#include "platform/biblioteca_archivo.h"

#include "base_temporal.h"
#include "guion.h"
#include "zip_prueba.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ArchivoDinamico, TheFirstUnpackingLoadsTheLibraryAndTheNextOnesKeepIt) {
    guion.limpiar();
    base_temporal base;
    base.escribir("uno.zip", zip_de({{"a.txt", "uno"}}));
    base.escribir("dos.zip", zip_de({{"b.txt", "dos"}}));

    descomprime_zip(base.windows + "uno.zip", base.windows + "dest");
    EXPECT_EQ(base.leer("dest/a.txt"), "uno");
    const char* nombre = nombres_biblioteca_archivo()[0];
    void* cargada = dlopen(nombre, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(cargada, nullptr) << "the unpacking did not load " << nombre;
    const tipo_api_archivo* api = &api_archivo();
    EXPECT_EQ(api->biblioteca, cargada);
    // The calls are those of the library named, not of some other copy.
    EXPECT_EQ(reinterpret_cast<void*>(api->read_new), dlsym(cargada, "archive_read_new"));
    EXPECT_EQ(reinterpret_cast<void*>(api->entry_copy_pathname),
              dlsym(cargada, "archive_entry_copy_pathname"));

    descomprime_zip(base.windows + "dos.zip", base.windows + "dest");
    EXPECT_EQ(base.leer("dest/b.txt"), "dos");
    EXPECT_EQ(&api_archivo(), api);
    EXPECT_EQ(api_archivo().biblioteca, cargada);
    EXPECT_EQ(guion.mensajes(), 0);
    dlclose(cargada);
}

struct caso_carga {
    const char* nombre;
    std::vector<const char*> bibliotecas;
    // Fragments of the error's text; none: the load succeeds.
    std::vector<std::string> esperado;
};

std::ostream& operator<<(std::ostream& os, const caso_carga& c) {
    return os << c.nombre;
}

class CargaArchivo : public ::testing::TestWithParam<caso_carga> {};

TEST_P(CargaArchivo, AMissingLibraryOrCallIsAnUnpackingErrorNamingIt) {
    const caso_carga& c = GetParam();
    try {
        const tipo_api_archivo api = cargar_api_archivo(c.bibliotecas);
        EXPECT_TRUE(c.esperado.empty()) << "loaded though it should not";
        EXPECT_NE(api.biblioteca, nullptr);
        EXPECT_NE(api.entry_copy_pathname, nullptr);
        if (api.read_new) { // what it loaded is libarchive: it answers as libarchive
            archive* a = api.read_new();
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(api.read_support_format_zip_seekable(a), ARCHIVE_OK);
            EXPECT_NE(api.read_open_filename(a, "/tarnyx/ausente.zip", 4096), ARCHIVE_OK);
            EXPECT_NE(api.error_string(a), nullptr);
            EXPECT_EQ(api.read_free(a), ARCHIVE_OK);
        }
    } catch (const error_extraccion& e) {
        ASSERT_FALSE(c.esperado.empty()) << e.what();
        for (const std::string& trozo : c.esperado)
            EXPECT_NE(std::string(e.what()).find(trozo), std::string::npos)
                << e.what() << " does not name " << trozo;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CargaArchivo,
    ::testing::Values(
        caso_carga{"Absent", {"libtarnyx_ausente.so.13"}, {"libtarnyx_ausente.so.13"}},
        caso_carga{"NoneOfTwo",
                   {"libtarnyx_ausente.so.13", "libtarnyx_otra.so.1"},
                   {"libtarnyx_ausente.so.13", "libtarnyx_otra.so.1"}},
        // A library that loads but is not libarchive.
        caso_carga{"NotLibarchive", {"libz.so.1"}, {"libz.so.1", "archive_read_new"}},
        caso_carga{"SecondName", {"libtarnyx_ausente.so.13", nombres_biblioteca_archivo()[0]}, {}}),
    [](const ::testing::TestParamInfo<caso_carga>& i) { return std::string(i.param.nombre); });

} // namespace
