# OpenSSL's headers for the Windows build, taken from the host: the server
# client calls OpenSSL only through pointers looked up in the DLLs libcurl
# brought, when libcurl was built on OpenSSL, so the declarations suffice and
# nothing of the host is linked. A folder of links hands over the headers
# alone, never the host's C library headers beside them.
set(_openssl_host /usr/include/openssl /usr/include/x86_64-linux-gnu/openssl)
set(TARNYX_OPENSSL_CABECERAS)
set(_n 0)
foreach(dir ${_openssl_host})
  if(EXISTS ${dir}/ssl.h OR EXISTS ${dir}/configuration.h)
    set(_enlace ${CMAKE_BINARY_DIR}/cabeceras_openssl/${_n})
    file(MAKE_DIRECTORY ${_enlace})
    if(NOT EXISTS ${_enlace}/openssl)
      file(CREATE_LINK ${dir} ${_enlace}/openssl SYMBOLIC)
    endif()
    list(APPEND TARNYX_OPENSSL_CABECERAS ${_enlace})
    math(EXPR _n "${_n} + 1")
  endif()
endforeach()
if(NOT TARNYX_OPENSSL_CABECERAS)
  message(FATAL_ERROR "OpenSSL's headers are missing (libssl-dev, scripts/install-deps)")
endif()
