#include "download/curl_dinamico.h"

#include "download/api_client.h"
#include "platform/biblioteca.h"
#include "platform/biblioteca_curl.h"

#include <QStringList>
#include <string>

namespace {

QString unidos(std::span<const char* const> nombres) {
    QStringList lista;
    for (const char* n : nombres)
        lista << QString::fromUtf8(n);
    return lista.join(", ");
}

struct carga {
    void* curl = nullptr;
    QString nombre_curl;
    std::span<const char* const> openssl;

    template <class F> void buscar(F& destino, const char* funcion) const {
        destino = reinterpret_cast<F>(buscar_funcion(curl, funcion));
        if (!destino)
            fallar(funcion, error_biblioteca());
    }

    // The TLS calls must be those of the library libcurl runs on, whose
    // contexts the trust hook receives: libcurl's own lookup comes first.
    template <class F> void buscar_openssl(F& destino, const char* funcion) const {
        destino = reinterpret_cast<F>(buscar_funcion(curl, funcion));
        QString razon = error_biblioteca();
        for (const char* nombre : openssl) {
            if (destino)
                return;
            void* b = cargar_biblioteca(QString::fromUtf8(nombre));
            destino = reinterpret_cast<F>(buscar_funcion(b, funcion));
            if (!destino) {
                razon += "; " + QString::fromUtf8(nombre) + ": " + error_biblioteca();
                liberar_biblioteca(b); // one that gave a call stays, like libcurl
            }
        }
        if (!destino)
            fallar(funcion, razon);
    }

    [[noreturn]] void fallar(const char* funcion, const QString& razon) const {
        liberar_biblioteca(curl);
        throw error_transferencia(QString("La biblioteca %1 no contiene la funcion %2 (%3)")
                                      .arg(nombre_curl, QString::fromUtf8(funcion), razon)
                                      .toStdString());
    }
};

} // namespace

tipo_api_curl cargar_api_curl(std::span<const char* const> bibliotecas,
                              std::span<const char* const> openssl) {
    carga c;
    c.openssl = openssl;
    QStringList razones;
    for (const char* nombre : bibliotecas) {
        c.curl = cargar_biblioteca(QString::fromUtf8(nombre));
        if (c.curl) {
            c.nombre_curl = QString::fromUtf8(nombre);
            break;
        }
        razones << error_biblioteca();
    }
    if (!c.curl)
        throw error_transferencia(QString("No se puede cargar la biblioteca %1 (%2)")
                                      .arg(unidos(bibliotecas), razones.join("; "))
                                      .toStdString());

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
    c.buscar_openssl(a.bio_new_mem_buf, "BIO_new_mem_buf");
    c.buscar_openssl(a.pem_read_bio_x509, "PEM_read_bio_X509");
    c.buscar_openssl(a.bio_free, "BIO_free");
    c.buscar_openssl(a.x509_free, "X509_free");
    c.buscar_openssl(a.ssl_ctx_get_cert_store, "SSL_CTX_get_cert_store");
    c.buscar_openssl(a.x509_store_add_cert, "X509_STORE_add_cert");
    a.biblioteca = c.curl;
    return a;
}

const tipo_api_curl& api_curl() {
    // A throwing initialiser leaves the static unset: the next call retries.
    static const tipo_api_curl api =
        cargar_api_curl(nombres_biblioteca_curl(), nombres_bibliotecas_openssl());
    return api;
}
