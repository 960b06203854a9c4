// Which libcurl this system loads on the first transfer, and where else the
// TLS calls of the server client may live. No Qt here: the Windows side is
// compile-checked without it.
#pragma once

#include <span>

// File names of libcurl, tried in order.
std::span<const char* const> nombres_biblioteca_curl();

// Libraries searched for the OpenSSL calls after libcurl itself. Empty where
// a lookup on libcurl also finds the libraries it was loaded with.
std::span<const char* const> nombres_bibliotecas_openssl();
