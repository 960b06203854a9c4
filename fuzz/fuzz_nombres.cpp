// The archive member rule, against a model of the target folder: a series of
// members (files, folders, links, hard links) is offered to the rule, every
// admitted one is made in the model the way an extractor makes it, and then
// no write and no link, followed as the system follows it, may leave the
// target or replace it.
//
// Input: records of [kind byte][name length][name][target length][target].
#include "comun.h"

#include "platform/nombres_miembro.h"

#include <map>
#include <memory>
#include <vector>

namespace {

const std::string raiz = "/R";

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
        if (c == '/' || (con_barra_invertida && c == '\\'))
            r.emplace_back();
        else
            r.back() += c;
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
        const std::string& p = partes[i];
        const bool ultimo = i + 1 == partes.size();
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
            const auto it = actual->hijos.find(p);
            hijo = it == actual->hijos.end() ? nullptr : it->second.get();
        }
        if (hijo && hijo->clase == nodo::enlace && (!ultimo || seguir_ultimo)) {
            if (++saltos > 40) {
                r.final = final_camino::parado;
                return r;
            }
            if (!hijo->texto.empty() && hijo->texto[0] == '/') {
                r.final = final_camino::fuera;
                return r;
            }
            const tipo_camino t = resolver(r.cadena, partir(hijo->texto, false), true, saltos);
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
    const auto it = c.cadena.back()->hijos.find(ultimo);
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
            EXIGIR(h->texto.empty() || h->texto[0] != '/', "absolute link %s -> %s", nombre.c_str(),
                   h->texto.c_str());
            const tipo_camino c = resolver(cadena, partir(h->texto, false), true);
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
            auto& h = (padre ? padre : &modelo)->hijos[partes[i]];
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
    auto& sitio = carpeta->hijos[partes.back()];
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
                carpeta->hijos.erase(partes.back());
            return;
        }
        sitio = copia(*c.destino);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    nodo modelo;
    size_t i = 0;
    int miembros = 0;
    while (i < largo && miembros++ < 64) {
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
    return 0;
}
