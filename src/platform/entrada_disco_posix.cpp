/*
 * Classifies and clears host paths with lstat and unlink, so a link is looked at and removed
 * itself; only lleva_a_carpeta follows links.
 */
#include "entrada_disco.h"

#include <sys/stat.h>
#include <unistd.h>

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

bool despejar_entrada(const std::string& ruta_host) {
    struct stat st;
    // Nothing there counts as already cleared.
    if (lstat(ruta_host.c_str(), &st) != 0)
        return true;
    // A folder is refused; unlink on a link removes the link only.
    return !S_ISDIR(st.st_mode) && unlink(ruta_host.c_str()) == 0;
}

bool borrar_entrada(const std::string& ruta_host) {
    return unlink(ruta_host.c_str()) == 0;
}

bool lleva_a_carpeta(const std::string& ruta_host) {
    struct stat st;
    return stat(ruta_host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
