#include "download/http.h"

#include "download/api_client.h"
#include "download/curl_dinamico.h"
#include "i18n/textos.h"
#include "interaccion/trabajo.h"
#include "platform/ficheros.h"
#include "platform/rutas.h"
#include "settings/config.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

namespace {

// The parsed certificates of the "certificado" file, added to the default
// trust store of each connection (the system's CAs stay trusted). The
// OpenSSL calls are looked up only for such a file.
struct certificados_extra {
    const tipo_api_openssl* api = nullptr;
    std::vector<X509*> lista;
    certificados_extra() = default;
    certificados_extra(const certificados_extra&) = delete;
    ~certificados_extra() {
        for (X509* c : lista)
            api->x509_free(c);
    }
};

void cargar_certificados(const QString& fichero_pem, certificados_extra& extra, QByteArray& pem) {
    if (fichero_pem.isEmpty())
        return;
    if (!leer_fichero(fichero_pem, pem) || pem.isEmpty())
        throw error_transferencia(
            QString("No se puede leer el certificado %1 (clave certificado de la seccion "
                    "servidor)")
                .arg(fichero_pem)
                .toStdString());
#ifdef _WIN32
    // libcurl runs on Windows' own TLS there, which has no OpenSSL calls: it
    // reads the file itself, as the only certificates it trusts for this
    // server.
    if (!pem.contains("-----BEGIN CERTIFICATE-----"))
        throw error_transferencia(QString("El fichero %1 no contiene ningun certificado PEM")
                                      .arg(fichero_pem)
                                      .toStdString());
    return;
#endif
    extra.api = &api_openssl();
    const tipo_api_openssl& api = *extra.api;
    BIO* bio = api.bio_new_mem_buf(pem.constData(), int(pem.size()));
    while (X509* c = api.pem_read_bio_x509(bio, nullptr, nullptr, nullptr))
        extra.lista.push_back(c);
    api.bio_free(bio);
    if (extra.lista.empty())
        throw error_transferencia(QString("El fichero %1 no contiene ningun certificado PEM")
                                      .arg(fichero_pem)
                                      .toStdString());
}

CURLcode anadir_confianza(CURL*, void* ssl_ctx, void* parametro) {
    auto* extra = static_cast<certificados_extra*>(parametro);
    const tipo_api_openssl& api = *extra->api;
    X509_STORE* almacen = api.ssl_ctx_get_cert_store(static_cast<SSL_CTX*>(ssl_ctx));
    for (X509* c : extra->lista)
        api.x509_store_add_cert(almacen, c); // a duplicate is harmless
    return CURLE_OK;
}

struct contexto {
    const tipo_peticion_http* peticion = nullptr;
    QByteArray cuerpo;
    bool demasiado_grande = false;
    // The head of the reply being read (a "100 Continue" starts another).
    tipo_cabecera_respuesta cabecera;
    bool cabecera_entera = false;
    int64_t previos = 0; // bytes of the file before this body
    // What a callback threw: it may not cross libcurl's C frames.
    std::exception_ptr excepcion;
};

// The number a header gives, when it is all digits and fits.
int64_t numero_de(const QByteArray& v) {
    if (v.isEmpty() || v.size() > 18)
        return -1;
    int64_t n = 0;
    for (char c : v) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

size_t al_recibir_cabecera(char* datos, size_t, size_t largo, void* p) {
    auto* ctx = static_cast<contexto*>(p);
    const QByteArray linea = QByteArray(datos, qsizetype(largo)).trimmed();
    tipo_cabecera_respuesta& c = ctx->cabecera;
    if (linea.startsWith("HTTP/")) {
        c = {};
        ctx->cabecera_entera = false;
        const QList<QByteArray> partes = linea.split(' ');
        c.estado = partes.size() > 1 ? int(numero_de(partes[1])) : 0;
        return largo;
    }
    if (!linea.isEmpty()) {
        const qsizetype dos_puntos = linea.indexOf(':');
        if (dos_puntos <= 0)
            return largo;
        const QByteArray nombre = linea.left(dos_puntos).trimmed().toLower();
        const QByteArray valor = linea.mid(dos_puntos + 1).trimmed();
        if (nombre == "content-length")
            c.largo = numero_de(valor);
        else if (nombre == "content-range")
            c.rango = valor;
        else if (nombre == "etag")
            c.etag = valor;
        else if (nombre == "last-modified")
            c.modificado = valor;
        return largo;
    }
    // The empty line ends a head; only a final one (not 1xx) is the reply's.
    if (c.estado < 200 || ctx->cabecera_entera)
        return largo;
    ctx->cabecera_entera = true;
    if (!ctx->peticion->al_empezar)
        return largo;
    try {
        ctx->previos = ctx->peticion->al_empezar(c);
    } catch (...) {
        ctx->excepcion = std::current_exception();
        return 0;
    }
    return ctx->previos < 0 ? 0 : largo;
}

size_t al_recibir(char* datos, size_t, size_t largo, void* p) {
    auto* ctx = static_cast<contexto*>(p);
    if (ctx->peticion->trabajo && ctx->peticion->trabajo->cancelado)
        return 0;
    if (ctx->peticion->escribir) {
        try {
            return ctx->peticion->escribir(datos, largo) ? largo : 0;
        } catch (...) {
            ctx->excepcion = std::current_exception();
            return 0;
        }
    }
    // A server that announces no length is stopped here.
    if (ctx->cuerpo.size() + int64_t(largo) > limites_respuesta.bytes) {
        ctx->demasiado_grande = true;
        return 0;
    }
    ctx->cuerpo.append(datos, qsizetype(largo));
    return largo;
}

int al_progresar(void* p, curl_off_t total, curl_off_t recibidos, curl_off_t, curl_off_t) {
    auto* ctx = static_cast<contexto*>(p);
    tipo_trabajo* t = ctx->peticion->trabajo;
    // Two stores: the busy window reads them at its own pace. A resumed
    // download counts the bytes it already had.
    const int64_t previos = std::max<int64_t>(ctx->previos, 0);
    t->hechos.store(previos + int64_t(recibidos), std::memory_order_relaxed);
    t->total.store(total > 0 ? previos + int64_t(total) : 0, std::memory_order_relaxed);
    return t->cancelado ? 1 : 0;
}

// Each holds the api its handle came from (loaded for good).
struct liberar_curl {
    const tipo_api_curl* api = nullptr;
    void operator()(CURL* c) const { api->easy_cleanup(c); }
};
struct liberar_lista {
    const tipo_api_curl* api = nullptr;
    void operator()(curl_slist* l) const { api->slist_free_all(l); }
};
struct liberar_multi {
    const tipo_api_curl* api = nullptr;
    void operator()(CURLM* m) const { api->multi_cleanup(m); }
};

// The transfer, driven step by step so that a cancel is seen within a
// tenth of a second even while the server sends nothing.
CURLcode realizar(const tipo_api_curl& api, CURL* c, CURLM* m, const tipo_trabajo* t) {
    if (api.multi_add_handle(m, c) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    CURLcode r = CURLE_OK;
    for (;;) {
        int activos = 0;
        if (api.multi_perform(m, &activos) != CURLM_OK) {
            r = CURLE_RECV_ERROR;
            break;
        }
        if (activos == 0) {
            int quedan = 0;
            while (CURLMsg* msg = api.multi_info_read(m, &quedan))
                if (msg->msg == CURLMSG_DONE)
                    r = msg->data.result;
            break;
        }
        if (t && t->cancelado) {
            r = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        api.multi_poll(m, nullptr, 0, 100, nullptr);
    }
    api.multi_remove_handle(m, c);
    return r;
}

} // namespace

// The multi handle owns the connection cache: it lives as long as the
// connection, and so does the certificate list its TLS contexts were given.
struct tipo_conexion_http {
    // Declared first, gone last: the handles may refer to them.
    std::unique_ptr<certificados_extra> extra;
    QByteArray pem;
    QString certificado; // the file extra and pem came from
    bool cargado = false;
    std::unique_ptr<CURLM, liberar_multi> multi;
    std::unique_ptr<CURL, liberar_curl> easy;
};

void liberar_conexion_http::operator()(tipo_conexion_http* c) const {
    if (c && c->multi && c->easy)
        c->multi.get_deleter().api->multi_remove_handle(c->multi.get(),
                                                        c->easy.get()); // harmless when not added
    delete c;
}

conexion_http nueva_conexion_http() {
    return conexion_http(new tipo_conexion_http);
}

tipo_limites_respuesta limites_respuesta;

QString url_de(const QString& ruta) {
    if (!url_base.startsWith("https://", Qt::CaseInsensitive))
        throw error_url_insegura(
            texto_propio(tipo_texto::url_no_https).arg(url_base).toStdString());
    return url_base + ruta;
}

tipo_peticion_http peticion_a(const QString& ruta) {
    tipo_peticion_http p;
    p.url = url_de(ruta);
    p.servidor = url_base;
    p.certificado = certificado;
    return p;
}

tipo_respuesta_http enviar_peticion(const tipo_peticion_http& peticion,
                                    tipo_conexion_http* conexion) {
    const tipo_api_curl& api = api_curl();
    static const bool iniciado = api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const QByteArray url = peticion.url.toUtf8();
    if (!iniciado)
        throw error_transferencia("No se pudo iniciar libcurl");

    conexion_http propia;
    if (conexion == nullptr) {
        propia = nueva_conexion_http();
        conexion = propia.get();
    }
    tipo_conexion_http& k = *conexion;
    // Connections verified under another certificate are not reused.
    if (k.cargado && k.certificado != peticion.certificado) {
        k.easy.reset();
        k.multi.reset();
        k.extra.reset();
        k.cargado = false;
    }
    if (!k.cargado) {
        auto extra = std::make_unique<certificados_extra>();
        QByteArray pem;
        cargar_certificados(peticion.certificado, *extra, pem);
        k.extra = std::move(extra);
        k.pem = std::move(pem);
        k.certificado = peticion.certificado;
        k.cargado = true;
    }
    if (!k.multi)
        k.multi = std::unique_ptr<CURLM, liberar_multi>(api.multi_init(), {&api});
    if (!k.easy)
        k.easy = std::unique_ptr<CURL, liberar_curl>(api.easy_init(), {&api});
    if (!k.multi || !k.easy)
        throw error_transferencia("No se pudo iniciar libcurl");
    CURL* c = k.easy.get();
    // The options of the last exchange go; its connection stays.
    api.easy_reset(c);
    certificados_extra& extra = *k.extra;
    QByteArray& pem = k.pem;
    char error[CURL_ERROR_SIZE] = {};
    contexto ctx;
    ctx.peticion = &peticion;

    api.easy_setopt(c, CURLOPT_URL, url.constData());
    // The queries are addressed as "//api/...": keep the path exactly.
    api.easy_setopt(c, CURLOPT_PATH_AS_IS, 1L);
    api.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    api.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Windows' TLS also asks whether the certificate was revoked: one whose
    // authority publishes no list (a self-hosted server's) is still taken,
    // a revoked one never. Other TLS libraries ignore the option.
    api.easy_setopt(c, CURLOPT_SSL_OPTIONS, long(CURLSSLOPT_REVOKE_BEST_EFFORT));
    api.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    api.easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    // The window is blocked while a transfer runs: a dead connection must
    // end it rather than hang the program.
    api.easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    api.easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    api.easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    api.easy_setopt(c, CURLOPT_BUFFERSIZE, 512L * 1024);
    if (!peticion.escribir) {
        api.easy_setopt(c, CURLOPT_TIMEOUT_MS, long(limites_respuesta.milisegundos));
        // An announced length above the bound is refused before any byte.
        api.easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limites_respuesta.bytes));
    }
    api.easy_setopt(c, CURLOPT_WRITEFUNCTION, al_recibir);
    api.easy_setopt(c, CURLOPT_WRITEDATA, &ctx);
    if (peticion.al_empezar) {
        api.easy_setopt(c, CURLOPT_HEADERFUNCTION, al_recibir_cabecera);
        api.easy_setopt(c, CURLOPT_HEADERDATA, &ctx);
    }
    if (peticion.trabajo) {
        api.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, al_progresar);
        api.easy_setopt(c, CURLOPT_XFERINFODATA, &ctx);
        api.easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    if (!pem.isEmpty()) {
        if (!extra.lista.empty() &&
            api.easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, anadir_confianza) == CURLE_OK) {
            api.easy_setopt(c, CURLOPT_SSL_CTX_DATA, &extra);
        } else {
            // A TLS back end without context access: trust the given
            // certificate alone, which is stricter, never looser.
            curl_blob blob{pem.data(), size_t(pem.size()), CURL_BLOB_COPY};
            api.easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
        }
    }

    std::unique_ptr<curl_slist, liberar_lista> cabeceras(nullptr, {&api});
    for (const QByteArray& linea : peticion.cabeceras)
        cabeceras.reset(api.slist_append(cabeceras.release(), linea.constData()));
    if (peticion.post) {
        api.easy_setopt(c, CURLOPT_POST, 1L);
        api.easy_setopt(c, CURLOPT_POSTFIELDS, peticion.cuerpo.constData());
        api.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(peticion.cuerpo.size()));
        // No "Expect: 100-continue" pause before a body.
        cabeceras.reset(api.slist_append(cabeceras.release(), "Expect:"));
    }
    api.easy_setopt(c, CURLOPT_HTTPHEADER, cabeceras.get());

    const CURLcode r = realizar(api, c, k.multi.get(), peticion.trabajo);
    if (peticion.trabajo)
        peticion.trabajo->comprobar();
    if (ctx.excepcion)
        std::rethrow_exception(ctx.excepcion);
    if (ctx.demasiado_grande || r == CURLE_FILESIZE_EXCEEDED)
        throw error_transferencia(QString("La respuesta de %1 supera %2 bytes")
                                      .arg(peticion.servidor)
                                      .arg(limites_respuesta.bytes)
                                      .toStdString());
    if (r != CURLE_OK) {
        QString texto = QString::fromUtf8(error[0] ? error : api.easy_strerror(r));
        throw error_transferencia(QString("Fallo de la transferencia con %1 (%2)")
                                      .arg(peticion.servidor, texto)
                                      .toStdString());
    }
    long estado = 0;
    api.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &estado);
    return {int(estado), std::move(ctx.cuerpo)};
}
