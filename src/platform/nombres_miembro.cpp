#include "nombres_miembro.h"

#include <type_traits>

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

// White space as Qt's trimming sees it, one UTF-16 unit at a time.
bool espacio(char32_t u) {
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F ||
           u == 0x205F || u == 0x3000;
}

template <class C> char32_t unidad(C c) {
    return char32_t(std::make_unsigned_t<C>(c));
}

template <class C> std::basic_string_view<C> recortada(std::basic_string_view<C> p, bool recortar) {
    if (!recortar)
        return p;
    while (!p.empty() && espacio(unidad(p.front())))
        p.remove_prefix(1);
    while (!p.empty() && espacio(unidad(p.back())))
        p.remove_suffix(1);
    return p;
}

// What Windows keeps of a component: it drops trailing dots and spaces.
template <class C> std::basic_string_view<C> sin_final_windows(std::basic_string_view<C> p) {
    while (!p.empty() && (p.back() == C('.') || p.back() == C(' ')))
        p.remove_suffix(1);
    return p;
}

// A device name of Windows (and of MS-DOS before it): "CON", "nul.txt" or
// "Aux .dat" open the device there, not a file in the folder, whatever the
// folder. Compared without case, up to the first dot, without the spaces
// before it.
template <class C> bool dispositivo_windows(std::basic_string_view<C> p) {
    const size_t punto = p.find(C('.'));
    if (punto != p.npos)
        p = p.substr(0, punto);
    while (!p.empty() && p.back() == C(' '))
        p.remove_suffix(1);
    if (p.size() != 3 && p.size() != 4)
        return false;
    std::string base;
    for (C x : p) {
        const char32_t u = unidad(x);
        if (u > 0x7F)
            return false;
        base += char(u >= 'a' && u <= 'z' ? u - 'a' + 'A' : u);
    }
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL")
        return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
           base[3] >= '1' && base[3] <= '9';
}

template <class C> bool contenido(std::basic_string_view<C> n, const tipo_contencion& c) {
    const auto separador = [](C x) { return x == C('/') || x == C('\\'); };
    if (!n.empty() && separador(n[0]))
        return false;
    if (n.size() >= 2 && n[1] == C(':'))
        return false;
    for (C x : n) {
        if (x == C(0) && !c.admite_nul)
            return false;
        if (x == C(':') && c.sin_dos_puntos)
            return false;
    }
    bool algo = false; // a component that is neither empty nor "."
    size_t inicio = 0;
    for (size_t k = 0; k <= n.size(); ++k) {
        if (k < n.size() && !separador(n[k]))
            continue;
        const auto parte = n.substr(inicio, k - inicio);
        inicio = k + 1;
        // "" and "." are the folder itself on every system: no step at all.
        if (parte.empty() || (parte.size() == 1 && parte[0] == C('.')))
            continue;
        // Anything else Windows trims to nothing ("...", " ", ". .") is no
        // name there but the folder itself or its parent.
        if (sin_final_windows(recortada(parte, c.recortar)).empty())
            return false;
        if (dispositivo_windows(recortada(parte, c.recortar)))
            return false;
        algo = true;
    }
    return algo || c.admite_la_carpeta;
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

bool nombre_contenido(std::string_view nombre, const tipo_contencion& c) {
    return contenido(nombre, c);
}

bool nombre_contenido(std::u16string_view nombre, const tipo_contencion& c) {
    return contenido(nombre, c);
}

bool utf8_valido(std::string_view texto) {
    size_t i = 0;
    while (i < texto.size()) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        size_t k;
        char32_t v;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            k = 1, v = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            k = 2, v = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            k = 3, v = c & 0x07;
        } else {
            return false;
        }
        if (texto.size() - i <= k)
            return false;
        for (size_t j = 1; j <= k; ++j) {
            const unsigned char d = static_cast<unsigned char>(texto[i + j]);
            if ((d & 0xc0) != 0x80)
                return false;
            v = (v << 6) | (d & 0x3f);
        }
        // The shortest form only: "\xc0\xae" is not ".".
        static const char32_t minimo[] = {0, 0x80, 0x800, 0x10000};
        if (v < minimo[k] || v > 0x10ffff || (v >= 0xd800 && v < 0xe000))
            return false;
        i += k + 1;
    }
    return true;
}

bool nombre_seguro(const std::string& nombre) {
    return nombre_contenido(std::string_view(nombre));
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
        if (p != ".." && sin_final_windows(std::string_view(p)).empty())
            return false;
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
    if (m.exige_utf8 && (!utf8_valido(m.nombre) || !utf8_valido(m.objetivo)))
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
