// The archive member rule, against a model of the target folder: a series of
// members (files, folders, links, hard links) is offered to the rule, every
// admitted one is made in the model the way an extractor makes it, and then
// no write and no link, followed as the system follows it, may leave the
// target or replace it. The model is run twice: as POSIX sees names, and as
// Windows does (names compared without regard to case and without trailing
// dots and spaces, "\" a separator in link text too, a drive or a leading
// "\" absolute, ".." taken away from the text before links are followed).
//
// Input: records of [kind byte][name length][name][target length][target].
#include "comun.h"

#include "platform/nombres_miembro.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

const std::string raiz = "/R";

bool vista_windows = false;

// What Windows keeps of a name: no trailing dots and spaces.
std::string sin_final(const std::string& p) {
    size_t n = p.size();
    while (n > 0 && (p[n - 1] == '.' || p[n - 1] == ' '))
        --n;
    return p.substr(0, n);
}

// The key a folder finds a name under.
std::string clave(const std::string& p) {
    if (!vista_windows)
        return p;
    std::string r = sin_final(p);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return r;
}

bool texto_absoluto(const std::string& t) {
    if (!t.empty() && t[0] == '/')
        return true;
    return vista_windows && ((!t.empty() && t[0] == '\\') || (t.size() >= 2 && t[1] == ':'));
}

struct nodo {
    enum tipo { carpeta, fichero, enlace } clase = carpeta;
    std::map<std::string, std::unique_ptr<nodo>> hijos;
    std::string texto; // a link's text
};

std::unique_ptr<nodo> copia(const nodo& n) {
    auto r = std::make_unique<nodo>();
    r->clase = n.clase;
    r->texto = n.texto;
    for (const auto& [k, h] : n.hijos)
        r->hijos[k] = copia(*h);
    return r;
}

std::vector<std::string> partir(const std::string& t, bool con_barra_invertida) {
    std::vector<std::string> r(1);
    for (char c : t) {
        if (c == '/' || ((con_barra_invertida || vista_windows) && c == '\\'))
            r.emplace_back();
        else
            r.back() += c;
    }
    return r;
}

// A link's text in parts; on Windows "a\\..\\b" is "b" before anything is
// followed.
std::vector<std::string> partes_enlace(const std::string& texto) {
    std::vector<std::string> partes = partir(texto, false);
    if (!vista_windows)
        return partes;
    std::vector<std::string> r;
    for (std::string p : partes) {
        if (!p.empty() && sin_final(p).empty())
            p = p.find("..") == std::string::npos ? "." : "..";
        if (p.empty() || p == ".")
            continue;
        if (p == ".." && !r.empty() && r.back() != "..")
            r.pop_back();
        else
            r.push_back(p);
    }
    return r;
}

enum class final_camino { dentro, fuera, parado };

// Where a path leads from a folder (the chain of folders from the root down
// to it), as the system resolves it: "." and empty parts stay, ".." goes up,
// a link is followed (the last part only when asked). A missing folder is
// created by an extractor as a real one, so it is walked as one. `destino` is
// the node the path ends at (nullptr when it is missing).
struct tipo_camino {
    final_camino final = final_camino::dentro;
    std::vector<nodo*> cadena; // nullptr for a missing folder
    nodo* destino = nullptr;
};

tipo_camino resolver(const std::vector<nodo*>& desde, const std::vector<std::string>& partes,
                     bool seguir_ultimo, int saltos = 0) {
    tipo_camino r;
    r.cadena = desde;
    for (size_t i = 0; i < partes.size(); ++i) {
        std::string p = partes[i];
        const bool ultimo = i + 1 == partes.size();
        // Windows makes nothing of "..." or " ", or perhaps the parent:
        // the worse is taken.
        if (vista_windows && !p.empty() && sin_final(p).empty())
            p = p.find("..") == std::string::npos ? "." : "..";
        if (p.empty() || p == ".")
            continue;
        if (p == "..") {
            if (r.cadena.size() == 1) {
                r.final = final_camino::fuera;
                return r;
            }
            r.cadena.pop_back();
            continue;
        }
        nodo* actual = r.cadena.back();
        nodo* hijo = nullptr;
        if (actual) {
            if (actual->clase != nodo::carpeta) {
                r.final = final_camino::parado; // a file in a folder's place
                return r;
            }
            const auto it = actual->hijos.find(clave(p));
            hijo = it == actual->hijos.end() ? nullptr : it->second.get();
        }
        if (hijo && hijo->clase == nodo::enlace && (!ultimo || seguir_ultimo)) {
            if (++saltos > 40) {
                r.final = final_camino::parado;
                return r;
            }
            if (texto_absoluto(hijo->texto)) {
                r.final = final_camino::fuera;
                return r;
            }
            const tipo_camino t = resolver(r.cadena, partes_enlace(hijo->texto), true, saltos);
            if (t.final != final_camino::dentro)
                return t;
            r.cadena = t.cadena;
            continue;
        }
        r.cadena.push_back(hijo);
    }
    r.destino = r.cadena.back();
    return r;
}

// What lstat would say of a host path below the root.
tipo_entrada_disco consultar(nodo& modelo, const std::string& ruta) {
    if (ruta == raiz)
        return tipo_entrada_disco::carpeta;
    EXIGIR(ruta.compare(0, raiz.size() + 1, raiz + "/") == 0, "query outside the root: %s",
           ruta.c_str());
    std::vector<std::string> partes = partir(ruta.substr(raiz.size() + 1), false);
    const std::string ultimo = partes.back();
    partes.pop_back();
    const tipo_camino c = resolver({&modelo}, partes, true);
    if (c.final != final_camino::dentro || !c.cadena.back() ||
        c.cadena.back()->clase != nodo::carpeta)
        return tipo_entrada_disco::nada;
    const auto it = c.cadena.back()->hijos.find(clave(ultimo));
    if (it == c.cadena.back()->hijos.end())
        return tipo_entrada_disco::nada;
    switch (it->second->clase) {
    case nodo::carpeta:
        return tipo_entrada_disco::carpeta;
    case nodo::enlace:
        return tipo_entrada_disco::enlace;
    default:
        return tipo_entrada_disco::fichero;
    }
}

// Every link in the model, with the chain of the folder that holds it.
void comprobar_enlaces(nodo& modelo, nodo& n, std::vector<nodo*>& cadena) {
    for (auto& [nombre, h] : n.hijos) {
        if (h->clase == nodo::enlace) {
            EXIGIR(!texto_absoluto(h->texto), "absolute link %s -> %s", nombre.c_str(),
                   h->texto.c_str());
            const tipo_camino c = resolver(cadena, partes_enlace(h->texto), true);
            EXIGIR(c.final != final_camino::fuera, "link %s -> %s leads out of the target",
                   nombre.c_str(), h->texto.c_str());
        } else if (h->clase == nodo::carpeta) {
            cadena.push_back(h.get());
            comprobar_enlaces(modelo, *h, cadena);
            cadena.pop_back();
        }
    }
}

// Makes an admitted member as an extractor does: missing folders created, a
// link on the way followed, the last place replaced unless a folder with
// something in it is there.
void hacer(nodo& modelo, const tipo_miembro_archivo& m) {
    const std::vector<std::string> partes = partes_de_nombre(m.nombre);
    EXIGIR(!partes.empty(), "admitted a name for the target itself");
    std::vector<nodo*> cadena = {&modelo};
    for (size_t i = 0; i + 1 < partes.size(); ++i) {
        const tipo_camino c = resolver(cadena, {partes[i]}, true);
        EXIGIR(c.final != final_camino::fuera, "writing %s goes out of the target",
               m.nombre.c_str());
        if (c.final == final_camino::parado)
            return;
        nodo* padre = c.cadena.size() > 1 ? c.cadena[c.cadena.size() - 2] : nullptr;
        if (!c.cadena.back()) {
            auto& h = (padre ? padre : &modelo)->hijos[clave(partes[i])];
            h = std::make_unique<nodo>();
            cadena = c.cadena;
            cadena.back() = h.get();
        } else if (c.cadena.back()->clase != nodo::carpeta) {
            return;
        } else {
            cadena = c.cadena;
        }
    }
    nodo* carpeta = cadena.back();
    auto& sitio = carpeta->hijos[clave(partes.back())];
    if (sitio && sitio->clase == nodo::carpeta && !sitio->hijos.empty())
        return; // the system refuses to remove a folder with something in it
    switch (m.clase) {
    case clase_miembro::fichero:
        sitio = std::make_unique<nodo>();
        sitio->clase = nodo::fichero;
        break;
    case clase_miembro::carpeta:
        if (!sitio || sitio->clase != nodo::carpeta)
            sitio = std::make_unique<nodo>();
        break;
    case clase_miembro::enlace:
        sitio = std::make_unique<nodo>();
        sitio->clase = nodo::enlace;
        sitio->texto = m.objetivo;
        break;
    case clase_miembro::otro:
        EXIGIR(false, "admitted a device or pipe %s", m.nombre.c_str());
        break;
    case clase_miembro::enlace_duro: {
        // A hard link shares the node itself, whatever it is: a link too.
        const tipo_camino c = resolver({&modelo}, partir(m.objetivo, true), false);
        EXIGIR(c.final != final_camino::fuera, "hard link to %s out of the target",
               m.objetivo.c_str());
        if (c.final != final_camino::dentro || !c.destino || c.destino->clase == nodo::carpeta) {
            if (!sitio)
                carpeta->hijos.erase(clave(partes.back()));
            return;
        }
        sitio = copia(*c.destino);
        break;
    }
    }
}

void ejecutar(const std::vector<tipo_miembro_archivo>& miembros) {
    nodo modelo;
    for (const tipo_miembro_archivo& m : miembros) {
        const consulta_en_disco consulta = [&](const std::string& r) {
            return consultar(modelo, r);
        };
        if (!miembro_admitido(raiz, m, consulta))
            continue;
        const bool con_objetivo =
            m.clase == clase_miembro::enlace || m.clase == clase_miembro::enlace_duro;
        EXIGIR(m.nombre.find('\0') == std::string::npos &&
                   (!con_objetivo || m.objetivo.find('\0') == std::string::npos),
               "admitted a name with a NUL byte");
        hacer(modelo, m);
        std::vector<nodo*> cadena = {&modelo};
        comprobar_enlaces(modelo, modelo, cadena);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    std::vector<tipo_miembro_archivo> miembros;
    size_t i = 0;
    while (i < largo && miembros.size() < 64) {
        tipo_miembro_archivo m;
        m.clase = clase_miembro(datos[i++] % 5);
        const auto tomar = [&](std::string& t) {
            const size_t n = i < largo ? datos[i++] : 0;
            const size_t k = std::min(n, largo - i);
            t.assign(reinterpret_cast<const char*>(datos + i), k);
            i += k;
        };
        tomar(m.nombre);
        tomar(m.objetivo);
        (void)nombre_seguro(m.nombre);
        (void)enlace_seguro(m.nombre, m.objetivo);
        miembros.push_back(std::move(m));
    }
    for (const bool w : {false, true}) {
        vista_windows = w;
        ejecutar(miembros);
    }
    return 0;
}
