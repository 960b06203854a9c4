// A certificate made for one run of the local server: a self-signed CA
// certificate for "localhost" and 127.0.0.1, with its private key. The
// client trusts it through its PEM file (the launcher's "certificado").
#pragma once

#include <string>

struct tipo_certificado {
    std::string cert_pem;  // the certificate, PEM
    std::string clave_pem; // its private key, PEM (never leaves the server)
};

// Makes a fresh P-256 key and a certificate valid from now for the given
// number of days. Throws std::runtime_error when OpenSSL fails.
tipo_certificado crear_certificado(int dias = 2);
