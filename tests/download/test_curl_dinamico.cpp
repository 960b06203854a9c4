// libcurl is not linked into the program: the first exchange loads it, the
// later ones use the library already loaded, and a library that cannot be
// loaded, or lacks a call, is a transfer error that names it.
#include "test_descarga_servidor.h"

#include "download/api_client.h"
#include "download/curl_dinamico.h"
#include "download/http.h"
#include "platform/biblioteca_curl.h"

#include "modulos.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The library if this process has it loaded (one more reference), else null.
void* ya_cargada(const char* nombre) {
    return modulo_ya_cargado(nombre);
}

TEST(CurlDinamico, TheFirstExchangeLoadsTheLibraryAndTheNextOnesKeepIt) {
    const char* nombre = nombres_biblioteca_curl()[0];
    if (void* antes = ya_cargada(nombre)) {
        cerrar_modulo(antes);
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
    cerrar_modulo(cargada);
}

// A library that is not libcurl is refused as a transfer error naming it
// and the first call it lacks; the system's loads, with the TLS calls of the
// libraries it brings, and answers as libcurl. (Which file names are tried,
// and how a missing one is told, is the shared loader's:
// test_carga_biblioteca.cpp.)
TEST(CurlDinamico, OnlyALibraryWithEveryCallIsTaken) {
    try {
        (void)cargar_api_curl(std::vector<const char*>{biblioteca_ajena});
        ADD_FAILURE() << "zlib was taken for libcurl";
    } catch (const error_transferencia& e) {
        const std::string texto = e.what();
        EXPECT_NE(texto.find(biblioteca_ajena), std::string::npos) << texto;
        EXPECT_NE(texto.find("curl_global_init"), std::string::npos) << texto;
    }

    const tipo_api_curl api = cargar_api_curl(nombres_biblioteca_curl());
    EXPECT_STREQ(api.easy_strerror(CURLE_OK), "No error");
#ifndef _WIN32
    // On Windows libcurl runs on the system's own TLS, which has no such calls.
    const tipo_api_openssl ssl =
        cargar_api_openssl(api.biblioteca, api.nombre, nombres_bibliotecas_openssl());
    EXPECT_NE(ssl.x509_store_add_cert, nullptr);
#endif
}

// A libcurl built on GnuTLS has no OpenSSL calls: it is taken all the same,
// for the transfers that add no certificate, and only asking for the
// certificate calls fails, naming them, with libcurl still loaded.
TEST(CurlDinamico, ALibcurlOnAnotherTlsLibraryServesTransfersWithoutACertificate) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has one libcurl, on the system's own TLS, which never asks for "
                    "OpenSSL's calls";
#endif
    const char* const gnutls[] = {"libcurl-gnutls.so.4"};
    const tipo_api_curl api = cargar_api_curl(gnutls);
    EXPECT_STREQ(api.easy_strerror(CURLE_OK), "No error");
    try {
        (void)cargar_api_openssl(api.biblioteca, api.nombre, {});
        ADD_FAILURE() << "OpenSSL calls found in a GnuTLS libcurl";
    } catch (const error_transferencia& e) {
        const std::string texto = e.what();
        EXPECT_NE(texto.find("libcurl-gnutls.so.4"), std::string::npos) << texto;
        // Its own dependencies may bring libcrypto, never libssl.
        bool nombra_una = false;
        for (const char* f : {"BIO_new_mem_buf", "PEM_read_bio_X509", "BIO_free", "X509_free",
                              "SSL_CTX_get_cert_store", "X509_STORE_add_cert"})
            nombra_una = nombra_una || texto.find(f) != std::string::npos;
        EXPECT_TRUE(nombra_una) << texto;
    }
    CURL* c = api.easy_init();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(api.easy_setopt(c, CURLOPT_URL, "https://localhost/"), CURLE_OK);
    api.easy_cleanup(c);
}

} // namespace
