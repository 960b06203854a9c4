#include "entrada_disco.h"

#include <sys/stat.h>

tipo_entrada_disco entrada_disco(const std::string& ruta_host) {
    struct stat st;
    if (lstat(ruta_host.c_str(), &st) != 0)
        return tipo_entrada_disco::nada;
    if (S_ISLNK(st.st_mode))
        return tipo_entrada_disco::enlace;
    if (S_ISDIR(st.st_mode))
        return tipo_entrada_disco::carpeta;
    return tipo_entrada_disco::fichero;
}
