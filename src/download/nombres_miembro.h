// The rules that keep an archive's members inside the target folder, shared
// by the ZIP extraction and the UnRAR-interface library. Stored names may use
// "/" or "\" as separator. Standard library only: the library has no Qt.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> partes_de_nombre(const std::string& ruta) {
    std::vector<std::string> r(1);
    for (char c : ruta) {
        if (c == '/' || c == '\\')
            r.emplace_back();
        else
            r.back() += c;
    }
    return r;
}

// A relative name without a drive and without ".." components.
inline bool nombre_seguro(const std::string& nombre) {
    if (nombre.empty() || nombre[0] == '/' || nombre[0] == '\\')
        return false;
    if (nombre.size() >= 2 && nombre[1] == ':')
        return false;
    for (const std::string& p : partes_de_nombre(nombre))
        if (p == "..")
            return false;
    return true;
}

// A link stored at `nombre` whose target, taken from the link's own folder,
// stays inside the target folder.
inline bool enlace_seguro(const std::string& nombre, const std::string& destino) {
    if (!nombre_seguro(destino))
        return false;
    std::vector<std::string> carpeta = partes_de_nombre(nombre);
    carpeta.pop_back();
    int profundidad = 0;
    for (const std::string& p : carpeta)
        if (!p.empty() && p != ".")
            ++profundidad;
    for (const std::string& p : partes_de_nombre(destino)) {
        if (p == "..") {
            if (--profundidad < 0)
                return false;
        } else if (!p.empty() && p != ".") {
            ++profundidad;
        }
    }
    return true;
}
