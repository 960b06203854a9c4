#include "nombres_miembro.h"

namespace {

bool absoluto_o_con_unidad(const std::string& n) {
    if (!n.empty() && (n[0] == '/' || n[0] == '\\'))
        return true;
    return n.size() >= 2 && n[1] == ':';
}

bool tiene_nul(const std::string& n) {
    return n.find('\0') != std::string::npos;
}

std::string unir(const std::string& raiz, const std::string& parte) {
    return raiz.empty() || raiz.back() == '/' ? raiz + parte : raiz + "/" + parte;
}

} // namespace

std::vector<std::string> partes_de_nombre(const std::string& ruta) {
    std::vector<std::string> r;
    std::string actual;
    const auto cerrar = [&] {
        if (!actual.empty() && actual != ".")
            r.push_back(actual);
        actual.clear();
    };
    for (char c : ruta) {
        if (c == '/' || c == '\\')
            cerrar();
        else
            actual += c;
    }
    cerrar();
    return r;
}

std::string ruta_debajo(const std::string& raiz, const std::string& nombre) {
    std::string r = raiz;
    for (const std::string& p : partes_de_nombre(nombre))
        r = unir(r, p);
    return r;
}

bool nombre_seguro(const std::string& nombre) {
    if (nombre.empty() || tiene_nul(nombre) || absoluto_o_con_unidad(nombre))
        return false;
    const std::vector<std::string> partes = partes_de_nombre(nombre);
    if (partes.empty())
        return false; // the target folder itself
    for (const std::string& p : partes)
        if (p == "..")
            return false;
    return true;
}

bool enlace_seguro(const std::string& nombre, const std::string& destino) {
    if (!nombre_seguro(nombre) || destino.empty() || tiene_nul(destino) ||
        absoluto_o_con_unidad(destino))
        return false;
    // The folders that hold the link are real ones (nothing is written through
    // a link), so leading ".." climb them as written. A ".." after a name
    // would climb out of whatever that name is, perhaps a link elsewhere.
    int profundidad = int(partes_de_nombre(nombre).size()) - 1;
    bool en_nombres = false;
    for (const std::string& p : partes_de_nombre(destino)) {
        if (p != "..") {
            en_nombres = true;
            continue;
        }
        if (en_nombres || --profundidad < 0)
            return false;
    }
    return true;
}

bool pasa_por_enlace(const std::string& raiz, const std::string& nombre,
                     const consulta_en_disco& consulta, bool con_ultimo) {
    std::vector<std::string> partes = partes_de_nombre(nombre);
    if (!con_ultimo && !partes.empty())
        partes.pop_back();
    std::string ruta = raiz;
    for (const std::string& p : partes) {
        ruta = unir(ruta, p);
        const tipo_entrada_disco t = consulta(ruta);
        if (t != tipo_entrada_disco::carpeta)
            return t == tipo_entrada_disco::enlace; // nothing exists below a file or a gap
    }
    return false;
}

bool miembro_admitido(const std::string& raiz, const tipo_miembro_archivo& m,
                      const consulta_en_disco& consulta) {
    if (!nombre_seguro(m.nombre) ||
        pasa_por_enlace(raiz, m.nombre, consulta, m.clase == clase_miembro::carpeta))
        return false;
    switch (m.clase) {
    case clase_miembro::fichero:
    case clase_miembro::carpeta:
        return true;
    case clase_miembro::enlace:
        return enlace_seguro(m.nombre, m.objetivo);
    case clase_miembro::enlace_duro: {
        // A hard link to a link would copy that link's text to another
        // folder, where it may lead elsewhere: only plain files are shared.
        if (!nombre_seguro(m.objetivo) || pasa_por_enlace(raiz, m.objetivo, consulta, false))
            return false;
        return consulta(ruta_debajo(raiz, m.objetivo)) == tipo_entrada_disco::fichero;
    }
    case clase_miembro::otro:
        return false;
    }
    return false;
}
