/*
 * Records every entry below a folder as a map from relative path to a text description, walking
 * the tree recursively without following links. tomar_instantanea lists one excluded folder but
 * does not enter it, while contenido_de enters every folder.
 */
#include "instantanea.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Looks at the entry itself, not at a link's target. An error gives "?", and a file carries its
// whole contents, so a change of one byte shows.
std::string describir(const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (ec)
        return "?";
    if (fs::is_symlink(st))
        return "enlace -> " + fs::read_symlink(p, ec).string();
    if (fs::is_directory(st))
        return "carpeta";
    std::ifstream f(p, std::ios::binary);
    const std::string datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return "fichero " + std::to_string(datos.size()) + " " + datos;
}

void recorrer(const fs::path& raiz, const fs::path& carpeta, const fs::path& excluida,
              tipo_instantanea& r) {
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path p = it->path();
        // Keys are relative to the root with forward slashes, so one tree gives the same keys on
        // every system.
        r[p.lexically_relative(raiz).generic_string()] = describir(p);
        if (p.lexically_normal() != excluida && !fs::is_symlink(fs::symlink_status(p, ec)) &&
            fs::is_directory(fs::symlink_status(p, ec)))
            recorrer(raiz, p, excluida, r);
    }
}

} // namespace

tipo_instantanea tomar_instantanea(const std::string& raiz, const std::string& excluida) {
    tipo_instantanea r;
    recorrer(fs::path(raiz), fs::path(raiz), fs::path(excluida).lexically_normal(), r);
    return r;
}

tipo_instantanea contenido_de(const std::string& carpeta) {
    tipo_instantanea r;
    recorrer(fs::path(carpeta), fs::path(carpeta), fs::path(), r);
    return r;
}
