/*
 * Builds a fresh self-signed certificate in memory with OpenSSL. It makes a P-256 key, gives the
 * certificate a random serial and a validity window, and makes the subject its own issuer. It then
 * adds CA and server-use extensions, signs with SHA-256, and exports the certificate and its key
 * as PEM strings. exigir turns each failed step into a std::runtime_error naming that step, and
 * the unique_ptr wrappers free the OpenSSL objects on every exit, including those throws.
 */
#include "certificado_prueba.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace {

// Turns an OpenSSL free function into a deleter type, so each unique_ptr carries no per-object
// function pointer.
template <class T, void (*F)(T*)> struct liberador {
    void operator()(T* p) const { F(p); }
};
using pkey_ptr = std::unique_ptr<EVP_PKEY, liberador<EVP_PKEY, EVP_PKEY_free>>;
using x509_ptr = std::unique_ptr<X509, liberador<X509, X509_free>>;
using bio_ptr = std::unique_ptr<BIO, liberador<BIO, BIO_free_all>>;

void exigir(bool ok, const char* paso) {
    if (!ok)
        throw std::runtime_error(std::string("certificate: ") + paso + " failed");
}

// The certificate is given as both issuer and subject, as fits a self-signed certificate. The
// "hash" key identifier is taken from the certificate's public key, so the key must be set before
// that extension is added. X509_add_ext stores its own copy of the extension, so the one made here
// is freed.
void anadir_extension(X509* cert, int nid, const char* valor) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
    exigir(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A memory BIO's data is not zero-terminated, so the string is built from the returned length. It
// is copied before the BIO is freed.
std::string a_pem(bool (*escribir)(BIO*, void*), void* objeto) {
    bio_ptr bio(BIO_new(BIO_s_mem()));
    exigir(bio && escribir(bio.get(), objeto), "PEM");
    char* datos = nullptr;
    long largo = BIO_get_mem_data(bio.get(), &datos);
    return std::string(datos, size_t(largo));
}

} // namespace

tipo_certificado crear_certificado(int dias) {
    pkey_ptr clave(EVP_EC_gen("P-256"));
    exigir(clave != nullptr, "key generation");

    x509_ptr cert(X509_new());
    exigir(cert != nullptr, "X509_new");
    // The version is zero-based, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    // A random serial keeps two runs' certificates apart in any cache.
    unsigned char serie[16];
    exigir(RAND_bytes(serie, sizeof serie) == 1, "serial");
    // Clearing the top bit keeps the 128-bit serial positive when it is encoded as an ASN.1
    // INTEGER.
    serie[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serie, sizeof serie, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Starting five minutes in the past lets a client whose clock runs slightly behind accept the
    // certificate at once.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -300);
    // With the default of 2 days this is 172800 seconds from now.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), long(dias) * 24 * 3600);
    X509_set_pubkey(cert.get(), clave.get());

    X509_NAME* nombre = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(nombre, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Tarnyx"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(nombre, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Tarnyx local server"), -1,
                               -1, 0);
    X509_set_issuer_name(cert.get(), nombre);

    anadir_extension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    anadir_extension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    anadir_extension(cert.get(), NID_ext_key_usage, "serverAuth");
    anadir_extension(cert.get(), NID_subject_key_identifier, "hash");
    anadir_extension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    // The signature covers every field set above, so signing must come last.
    exigir(X509_sign(cert.get(), clave.get(), EVP_sha256()) > 0, "signing");

    tipo_certificado r;
    r.cert_pem =
        a_pem([](BIO* b, void* o) { return PEM_write_bio_X509(b, static_cast<X509*>(o)) == 1; },
              cert.get());
    // Both null cipher arguments write the key unencrypted.
    r.clave_pem = a_pem(
        [](BIO* b, void* o) {
            return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY*>(o), nullptr, nullptr, 0,
                                            nullptr, nullptr) == 1;
        },
        clave.get());
    return r;
}
