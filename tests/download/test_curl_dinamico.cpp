// libcurl is not linked into the program: the first exchange loads it, the
// later ones use the library already loaded, and a library that cannot be
// loaded, or lacks a call, is a transfer error that names it.
#include "test_descarga_servidor.h"

#include "download/api_client.h"
#include "download/curl_dinamico.h"
#include "download/http.h"
#include "platform/biblioteca_curl.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The library if this process has it loaded (one more reference), else null.
void* ya_cargada(const char* nombre) {
    return dlopen(nombre, RTLD_NOW | RTLD_NOLOAD);
}

TEST(CurlDinamico, TheFirstExchangeLoadsTheLibraryAndTheNextOnesKeepIt) {
    const char* nombre = nombres_biblioteca_curl()[0];
    if (void* antes = ya_cargada(nombre)) {
        dlclose(antes);
        // ctest also runs this test alone in a new process: there, a library
        // loaded before any exchange means the program links it.
        ASSERT_FALSE(qEnvironmentVariableIsSet("TARNYX_PROCESO_NUEVO"))
            << nombre << " is loaded before any transfer";
        GTEST_SKIP() << "an earlier test of this process has made an exchange";
    }
    servidor_prueba srv;
    srv.guion("GET", "//api/version", 200, R"({"Version":"12"})");

    const tipo_respuesta_http primera = enviar_peticion(peticion_a("//api/version"));
    EXPECT_EQ(primera.estado, 200);
    EXPECT_EQ(primera.cuerpo, R"({"Version":"12"})");
    void* cargada = ya_cargada(nombre);
    ASSERT_NE(cargada, nullptr) << "the exchange did not load " << nombre;
    const tipo_api_curl* api = &api_curl();
    EXPECT_EQ(api->biblioteca, cargada);

    // A new connection, new handles: the same library and calls.
    conexion_http conexion = nueva_conexion_http();
    for (int k = 0; k < 2; ++k) {
        srv.guion("GET", "//api/version", 200, R"({"Version":"12"})"); // a script serves once
        const tipo_respuesta_http otra =
            enviar_peticion(peticion_a("//api/version"), conexion.get());
        EXPECT_EQ(otra.estado, 200);
        EXPECT_EQ(&api_curl(), api);
        EXPECT_EQ(api_curl().biblioteca, cargada);
    }
    EXPECT_EQ(srv.contar("GET", "//api/version"), 3);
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

class CargaCurl : public ::testing::TestWithParam<caso_carga> {};

TEST_P(CargaCurl, AMissingLibraryOrCallIsAnErrorNamingIt) {
    const caso_carga& c = GetParam();
    try {
        const tipo_api_curl api = cargar_api_curl(c.bibliotecas, nombres_bibliotecas_openssl());
        EXPECT_TRUE(c.esperado.empty()) << "loaded though it should not";
        EXPECT_NE(api.biblioteca, nullptr);
        EXPECT_NE(api.easy_setopt, nullptr);
        EXPECT_NE(api.x509_store_add_cert, nullptr);
        if (api.biblioteca) { // what it loaded is libcurl: it answers as libcurl
            EXPECT_STREQ(api.easy_strerror(CURLE_OK), "No error");
        }
    } catch (const error_transferencia& e) {
        ASSERT_FALSE(c.esperado.empty()) << e.what();
        for (const std::string& trozo : c.esperado)
            EXPECT_NE(std::string(e.what()).find(trozo), std::string::npos)
                << e.what() << " does not name " << trozo;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CargaCurl,
    ::testing::Values(
        caso_carga{"Absent", {"libtarnyx_ausente.so.4"}, {"libtarnyx_ausente.so.4"}},
        caso_carga{"NoneOfTwo",
                   {"libtarnyx_ausente.so.4", "libtarnyx_otra.so.1"},
                   {"libtarnyx_ausente.so.4", "libtarnyx_otra.so.1"}},
        // A library that loads but is not libcurl.
        caso_carga{"NotLibcurl", {"libz.so.1"}, {"libz.so.1", "curl_global_init"}},
        caso_carga{"SecondName", {"libtarnyx_ausente.so.4", nombres_biblioteca_curl()[0]}, {}}),
    [](const ::testing::TestParamInfo<caso_carga>& i) { return std::string(i.param.nombre); });

} // namespace
