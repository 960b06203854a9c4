// The loader of the libraries the program loads on first use: the first file
// name that loads is taken, and a library or call that is missing is an error
// of the caller's kind naming it, with the system's reason.
#include "download/carga_biblioteca.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A library every test program has beside it or on the system's path.
#ifdef _WIN32
const char* const zlib = "zlib1.dll";
#else
const char* const zlib = "libz.so.1";
#endif

struct error_prueba : std::runtime_error {
    using std::runtime_error::runtime_error;
};
using carga_prueba = tipo_carga_biblioteca<error_prueba>;

// The error's text when loading these names fails; empty when it loads.
std::string fallo_al_cargar(std::vector<const char*> nombres) {
    try {
        const carga_prueba c(nombres);
        EXPECT_NE(c.biblioteca, nullptr);
        liberar_biblioteca(c.biblioteca);
        return {};
    } catch (const error_prueba& e) {
        return e.what();
    }
}

} // namespace

TEST(CargaBiblioteca, TheFirstNameThatLoadsIsTakenAndEveryMissingOneIsNamed) {
    EXPECT_EQ(fallo_al_cargar({"libtarnyx_ausente.so.4", zlib}), "");

    const std::string uno = fallo_al_cargar({"libtarnyx_ausente.so.4"});
    EXPECT_NE(uno.find("libtarnyx_ausente.so.4"), std::string::npos) << uno;
    const std::string dos = fallo_al_cargar({"libtarnyx_ausente.so.4", "libtarnyx_otra.so.1"});
    EXPECT_NE(dos.find("libtarnyx_ausente.so.4"), std::string::npos) << dos;
    EXPECT_NE(dos.find("libtarnyx_otra.so.1"), std::string::npos) << dos;
}

TEST(CargaBiblioteca, ACallFoundIsTheLibrarysAndAMissingOneIsNamed) {
    const carga_prueba c(std::vector<const char*>{"libtarnyx_ausente.so.4", zlib});
    EXPECT_EQ(c.nombre, zlib);
    const char* (*version)() = nullptr;
    c.buscar(version, "zlibVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(reinterpret_cast<void*>(version), buscar_funcion(c.biblioteca, "zlibVersion"));

    void (*ninguna)() = nullptr;
    try {
        c.buscar(ninguna, "tarnyx_no_existe");
        ADD_FAILURE() << "a call libz lacks was found";
    } catch (const error_prueba& e) {
        const std::string texto = e.what();
        EXPECT_NE(texto.find(zlib), std::string::npos) << texto;
        EXPECT_NE(texto.find("tarnyx_no_existe"), std::string::npos) << texto;
    }
}
