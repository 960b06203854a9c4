/*
 * Resolves libcurl's calls from the first file that loads. The OpenSSL calls needed to add a
 * certificate are resolved separately: first inside the loaded libcurl, then in each OpenSSL file
 * in order. Both tables are built once into function statics. api_openssl calls api_curl first, so
 * its first use also loads libcurl.
 */
#include "download/curl_dinamico.h"

#include "download/api_client.h"
#include "download/carga_biblioteca.h"
#include "platform/biblioteca_curl.h"

namespace {

// The TLS calls must be those of the library libcurl runs on, whose contexts
// the trust hook receives: libcurl's own lookup comes first. Nothing found
// unloads libcurl, which keeps serving transfers without a certificate.
template <class F>
void buscar_openssl(F& destino, const char* funcion, void* curl, const QString& nombre,
                    std::span<const char* const> openssl) {
    // libcurl's own lookup failure starts razon. Each later file that lacks the call appends its
    // name and reason, e.g. "r0; n1: r1; n2: r2" after two failed files.
    destino = reinterpret_cast<F>(buscar_funcion(curl, funcion));
    QString razon = error_biblioteca();
    for (const char* n : openssl) {
        // This is checked at the top of the loop, so a hit in libcurl or in the previous file
        // stops the search before another file is loaded.
        if (destino)
            return;
        void* b = cargar_biblioteca(QString::fromUtf8(n));
        destino = reinterpret_cast<F>(buscar_funcion(b, funcion));
        if (!destino) {
            razon += "; " + QString::fromUtf8(n) + ": " + error_biblioteca();
            liberar_biblioteca(b); // one that gave a call stays, like libcurl
        }
    }
    if (!destino)
        throw error_transferencia(texto_sin_funcion(nombre, funcion, razon).toStdString());
}

} // namespace

tipo_api_curl cargar_api_curl(std::span<const char* const> bibliotecas) {
    // Throws error_transferencia when no name loads. A missing call unloads the library again and
    // throws from inside buscar.
    const tipo_carga_biblioteca<error_transferencia> c(bibliotecas);
    tipo_api_curl a;
    c.buscar(a.global_init, "curl_global_init");
    c.buscar(a.easy_init, "curl_easy_init");
    c.buscar(a.easy_cleanup, "curl_easy_cleanup");
    c.buscar(a.easy_reset, "curl_easy_reset");
    c.buscar(a.easy_setopt, "curl_easy_setopt");
    c.buscar(a.easy_getinfo, "curl_easy_getinfo");
    c.buscar(a.easy_strerror, "curl_easy_strerror");
    c.buscar(a.multi_init, "curl_multi_init");
    c.buscar(a.multi_cleanup, "curl_multi_cleanup");
    c.buscar(a.multi_add_handle, "curl_multi_add_handle");
    c.buscar(a.multi_remove_handle, "curl_multi_remove_handle");
    c.buscar(a.multi_perform, "curl_multi_perform");
    c.buscar(a.multi_info_read, "curl_multi_info_read");
    c.buscar(a.multi_poll, "curl_multi_poll");
    c.buscar(a.slist_append, "curl_slist_append");
    c.buscar(a.slist_free_all, "curl_slist_free_all");
    // These are copied only after every call was found, so any table this returns is complete.
    a.biblioteca = c.biblioteca;
    a.nombre = c.nombre;
    return a;
}

tipo_api_openssl cargar_api_openssl(void* curl, const QString& nombre,
                                    std::span<const char* const> openssl) {
    tipo_api_openssl a;
    buscar_openssl(a.bio_new_mem_buf, "BIO_new_mem_buf", curl, nombre, openssl);
    buscar_openssl(a.pem_read_bio_x509, "PEM_read_bio_X509", curl, nombre, openssl);
    buscar_openssl(a.bio_free, "BIO_free", curl, nombre, openssl);
    buscar_openssl(a.x509_free, "X509_free", curl, nombre, openssl);
    buscar_openssl(a.ssl_ctx_get_cert_store, "SSL_CTX_get_cert_store", curl, nombre, openssl);
    buscar_openssl(a.x509_store_add_cert, "X509_STORE_add_cert", curl, nombre, openssl);
    return a;
}

const tipo_api_curl& api_curl() {
    // A throwing initialiser leaves the static unset: the next call retries.
    static const tipo_api_curl api = cargar_api_curl(nombres_biblioteca_curl());
    return api;
}

const tipo_api_openssl& api_openssl() {
    // api_curl() runs first. A libcurl that cannot load throws here too, and this static stays
    // unset so the next call retries.
    static const tipo_api_openssl api =
        cargar_api_openssl(api_curl().biblioteca, api_curl().nombre, nombres_bibliotecas_openssl());
    return api;
}
