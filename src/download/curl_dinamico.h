// libcurl, loaded on the first transfer instead of linked: most starts of the
// program download nothing, and linking libcurl's chain of libraries costs
// every start. The OpenSSL calls that add the "certificado" CA to its trust
// store are looked up only when such a file is set, so a libcurl built on
// another TLS library serves every other transfer. The pointers take their
// types from the headers, so every call keeps the library's own signature.
#pragma once

#include <QString>
#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <span>

struct tipo_api_curl {
    void* biblioteca = nullptr; // libcurl, never unloaded
    QString nombre;             // the file it was loaded from
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_reset) easy_reset = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

struct tipo_api_openssl {
    decltype(&::BIO_new_mem_buf) bio_new_mem_buf = nullptr;
    decltype(&::PEM_read_bio_X509) pem_read_bio_x509 = nullptr;
    decltype(&::BIO_free) bio_free = nullptr;
    decltype(&::X509_free) x509_free = nullptr;
    decltype(&::SSL_CTX_get_cert_store) ssl_ctx_get_cert_store = nullptr;
    decltype(&::X509_STORE_add_cert) x509_store_add_cert = nullptr;
};

// The library of this system, loaded on the first call from any thread and
// kept for the life of the program. Throws error_transferencia naming the
// library and the system's reason when it or one of its calls is missing;
// a later call tries again.
const tipo_api_curl& api_curl();

// The OpenSSL calls of the libcurl api_curl loaded, found on the first call
// and kept; throws as api_curl does, and a later call tries again.
const tipo_api_openssl& api_openssl();

// Loads the first of the libcurl files that loads, and finds every call in
// it. What api_curl does once with this system's names; throws as it does.
tipo_api_curl cargar_api_curl(std::span<const char* const> bibliotecas);

// Finds the OpenSSL calls in the loaded libcurl `curl` (named `nombre` in a
// fault) or, failing that, in the openssl libraries, in order.
tipo_api_openssl cargar_api_openssl(void* curl, const QString& nombre,
                                    std::span<const char* const> openssl);
