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
#include "modulos.h"
#include "zip_prueba.h"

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
    void* cargada = modulo_ya_cargado(nombre);
    ASSERT_NE(cargada, nullptr) << "the unpacking did not load " << nombre;
    const tipo_api_archivo* api = &api_archivo();
    EXPECT_EQ(api->biblioteca, cargada);
    // The calls are those of the library named, not of some other copy.
    EXPECT_EQ(reinterpret_cast<void*>(api->read_new), simbolo_modulo(cargada, "archive_read_new"));
    EXPECT_EQ(reinterpret_cast<void*>(api->entry_copy_pathname),
              simbolo_modulo(cargada, "archive_entry_copy_pathname"));

    descomprime_zip(base.windows + "dos.zip", base.windows + "dest");
    EXPECT_EQ(base.leer("dest/b.txt"), "dos");
    EXPECT_EQ(&api_archivo(), api);
    EXPECT_EQ(api_archivo().biblioteca, cargada);
    EXPECT_EQ(guion.mensajes(), 0);
    cerrar_modulo(cargada);
}

// A library that is not libarchive is refused as an unpacking error naming
// it and the first call it lacks; the system's loads and answers as
// libarchive. (Which file names are tried, and how a missing one is told, is
// the shared loader's: test_carga_biblioteca.cpp.)
TEST(ArchivoDinamico, OnlyALibraryWithEveryCallIsTaken) {
    try {
        (void)cargar_api_archivo(std::vector<const char*>{biblioteca_ajena});
        ADD_FAILURE() << "zlib was taken for libarchive";
    } catch (const error_extraccion& e) {
        const std::string texto = e.what();
        EXPECT_NE(texto.find(biblioteca_ajena), std::string::npos) << texto;
        EXPECT_NE(texto.find("archive_read_new"), std::string::npos) << texto;
    }

    const tipo_api_archivo api = cargar_api_archivo(nombres_biblioteca_archivo());
    archive* a = api.read_new();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(api.read_support_format_zip_seekable(a), ARCHIVE_OK);
    EXPECT_NE(api.read_open_filename(a, "/tarnyx/ausente.zip", 4096), ARCHIVE_OK);
    EXPECT_NE(api.error_string(a), nullptr);
    EXPECT_EQ(api.read_free(a), ARCHIVE_OK);
}

} // namespace
