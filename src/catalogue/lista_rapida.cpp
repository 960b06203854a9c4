#include "catalogue/lista_rapida.h"

#include "catalogue/lista_objetos.h"

#include <string>
#include <utility>

namespace {

constexpr int profundidad_maxima = 64;

bool es_cifra(char c) {
    return c >= '0' && c <= '9';
}

int valor_hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// JSON text read forwards. Every reading returns false on anything the full
// reader must see: the caller then gives up on the whole list.
class lector_bytes {
public:
    lector_bytes(const char* p, const char* fin) : p_(p), fin_(fin) {}

    // Passes the next byte after any blanks when it is c.
    bool signo(char c) {
        espacios();
        if (p_ == fin_ || *p_ != c)
            return false;
        ++p_;
        return true;
    }

    // The next byte after any blanks, not passed; 0 at the end.
    char siguiente() {
        espacios();
        return p_ == fin_ ? '\0' : *p_;
    }

    bool al_final() {
        espacios();
        return p_ == fin_;
    }

    // A key and its colon; the member it names, if any record reads it.
    bool clave(std::optional<miembro>& id) {
        if (!signo('"'))
            return false;
        const char* inicio = p_;
        while (p_ != fin_ && *p_ != '"') {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c < 0x20 || c >= 0x7F || c == '\\')
                return false;
            ++p_;
        }
        if (p_ == fin_)
            return false;
        id = buscar_miembro(inicio, size_t(p_ - inicio));
        ++p_;
        return signo(':');
    }

    // A value of a member the records read. A list keeps its elements, one
    // level deep; an object is passed over.
    bool valor(tipo_valor& v, int profundidad) {
        switch (siguiente()) {
        case '"':
            v.tipo = tipo_valor::texto;
            return cadena(&v.cadena);
        case 't':
            v.tipo = tipo_valor::logico;
            v.verdad = true;
            return literal("true");
        case 'f':
            v.tipo = tipo_valor::logico;
            v.verdad = false;
            return literal("false");
        case 'n':
            v.tipo = tipo_valor::nulo;
            return literal("null");
        case '[':
            v.tipo = tipo_valor::lista;
            v.elementos.clear();
            return lista(profundidad, [&] {
                const char c = siguiente();
                if (c == '[' || c == '{') {
                    v.elementos.push_back(tipo_valor::de_tipo(tipo_valor::otro));
                    return saltar(profundidad + 1);
                }
                return valor(v.elementos.emplace_back(), profundidad + 1);
            });
        case '{':
            v.tipo = tipo_valor::otro;
            return saltar(profundidad);
        default:
            v.tipo = tipo_valor::numero;
            return numero(&v);
        }
    }

    // Any value, checked and passed over.
    bool saltar(int profundidad) {
        if (profundidad > profundidad_maxima)
            return false;
        switch (siguiente()) {
        case '"':
            return cadena(nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        case '[':
            return lista(profundidad, [&] { return saltar(profundidad + 1); });
        case '{':
            return objeto(profundidad,
                          [&](const std::optional<miembro>&) { return saltar(profundidad + 1); });
        default:
            return numero(nullptr);
        }
    }

    // "[" elements "]", each read by the callable.
    template <class F> bool lista(int profundidad, F&& elemento) {
        if (profundidad > profundidad_maxima || !signo('['))
            return false;
        if (signo(']'))
            return true;
        do {
            if (!elemento())
                return false;
        } while (signo(','));
        return signo(']');
    }

    // "{" members "}", each value read by the callable given the member.
    template <class F> bool objeto(int profundidad, F&& valor_miembro) {
        if (profundidad > profundidad_maxima || !signo('{'))
            return false;
        if (signo('}'))
            return true;
        do {
            std::optional<miembro> id;
            if (!clave(id) || !valor_miembro(id))
                return false;
        } while (signo(','));
        return signo('}');
    }

    // An object into its record's members; one given twice is left to the
    // full reader.
    bool objeto(tipo_objeto_lista& o, int profundidad) {
        o.vaciar();
        return objeto(profundidad, [&](const std::optional<miembro>& id) {
            if (!id)
                return saltar(profundidad + 1);
            if (o.tiene(*id))
                return false;
            return valor(o.poner(*id), profundidad + 1);
        });
    }

private:
    void espacios() {
        while (p_ != fin_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    bool literal(const char* texto) {
        for (; *texto; ++texto, ++p_)
            if (p_ == fin_ || *p_ != *texto)
                return false;
        return true;
    }

    // An integer of up to 18 digits, which the full reader keeps as an
    // integer too; any other number is left to it.
    bool numero(tipo_valor* v) {
        const char* q = p_;
        const bool negativo = q != fin_ && *q == '-';
        if (negativo)
            ++q;
        const char* cifras = q;
        if (q == fin_ || !es_cifra(*q))
            return false;
        if (*q == '0')
            ++q;
        else
            while (q != fin_ && es_cifra(*q))
                ++q;
        if (q - cifras > 18 || (q != fin_ && (*q == '.' || *q == 'e' || *q == 'E' || es_cifra(*q))))
            return false;
        int64_t n = 0;
        for (const char* c = cifras; c != q; ++c)
            n = n * 10 + (*c - '0');
        p_ = q;
        if (v) {
            v->entero = negativo ? -n : n;
            v->cifra = double(*v->entero);
        }
        return true;
    }

    // A text from its opening quote. Without a destination it is only
    // checked.
    bool cadena(QString* destino) {
        ++p_;
        const char* inicio = p_;
        // Most texts of the list are plain ASCII.
        while (p_ != fin_) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                if (destino)
                    *destino = QString::fromLatin1(inicio, p_ - inicio);
                ++p_;
                return true;
            }
            if (c == '\\' || c >= 0x80 || c == 0)
                break;
            ++p_;
        }
        thread_local std::u16string texto;
        texto.assign(inicio, p_);
        while (p_ != fin_) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                if (destino)
                    *destino = QString::fromUtf16(texto.data(), qsizetype(texto.size()));
                return true;
            }
            if (c == 0)
                return false;
            if (c == '\\') {
                if (!escape(texto))
                    return false;
            } else if (c < 0x80) {
                texto.push_back(c);
                ++p_;
            } else if (!utf8(texto)) {
                return false;
            }
        }
        return false;
    }

    bool escape(std::u16string& texto) {
        if (fin_ - p_ < 2)
            return false;
        const char c = p_[1];
        p_ += 2;
        // The escapes of one character, and what each stands for.
        static constexpr std::pair<char, char16_t> simples[] = {
            {'"', u'"'},  {'\\', u'\\'}, {'/', u'/'},  {'b', u'\b'},
            {'f', u'\f'}, {'n', u'\n'},  {'r', u'\r'}, {'t', u'\t'}};
        for (const auto& [letra, caracter] : simples) {
            if (c == letra) {
                texto.push_back(caracter);
                return true;
            }
        }
        if (c != 'u' || fin_ - p_ < 4)
            return false;
        char32_t u = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = valor_hex(p_[k]);
            if (h < 0)
                return false;
            u = u * 16 + char32_t(h);
        }
        p_ += 4;
        if ((u >= 0xD800 && u <= 0xDFFF) || u == 0xFEFF)
            return false;
        texto.push_back(char16_t(u));
        return true;
    }

    // One character of two to four bytes, checked as strictly as the full
    // reader checks it (no overlong form, no surrogate, nothing above
    // U+10FFFF).
    bool utf8(std::u16string& texto) {
        const auto byte = [&](ptrdiff_t k) { return static_cast<unsigned char>(p_[k]); };
        const unsigned char b0 = byte(0);
        int largo = 0;
        unsigned char min1 = 0x80, max1 = 0xBF;
        char32_t u = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            largo = 2;
            u = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            largo = 3;
            u = b0 & 0x0F;
            if (b0 == 0xE0)
                min1 = 0xA0;
            else if (b0 == 0xED)
                max1 = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            largo = 4;
            u = b0 & 0x07;
            if (b0 == 0xF0)
                min1 = 0x90;
            else if (b0 == 0xF4)
                max1 = 0x8F;
        } else {
            return false;
        }
        if (fin_ - p_ < largo)
            return false;
        for (int k = 1; k < largo; ++k) {
            const unsigned char b = byte(k);
            if (b < (k == 1 ? min1 : 0x80) || b > (k == 1 ? max1 : 0xBF))
                return false;
            u = (u << 6) | (b & 0x3F);
        }
        p_ += largo;
        if (u == 0xFEFF)
            return false;
        if (u >= 0x10000) {
            texto.push_back(char16_t(0xD800 + ((u - 0x10000) >> 10)));
            texto.push_back(char16_t(0xDC00 + ((u - 0x10000) & 0x3FF)));
        } else {
            texto.push_back(char16_t(u));
        }
        return true;
    }

    const char* p_;
    const char* fin_;
};

} // namespace

std::optional<tipo_lectura_lista> leer_lista_rapida(const QByteArray& datos) {
    const char* p = datos.constData();
    const char* fin = p + datos.size();
    if (datos.startsWith("\xEF\xBB\xBF"))
        p += 3;
    lector_bytes l(p, fin);

    tipo_lectura_lista r;
    tipo_lista_leida& lista = r.lista;
    tipo_objeto_lista o;
    bool hay_version = false, hay_juegos = false, hay_refs = false;
    int cabeceras = 0;

    const auto version = [&] {
        return l.lista(1, [&] {
            if (cabeceras++ > 0)
                return l.saltar(2);
            return l.siguiente() == '{' && l.objeto(o, 2) && cabecera_de_objeto(o, lista.cabecera);
        });
    };
    const auto juegos = [&] {
        // A list's games take some 900 bytes each.
        lista.juegos.reserve(size_t(datos.size() / 900 + 16));
        return l.lista(1, [&] {
            return l.siguiente() == '{' && l.objeto(o, 2) &&
                   juego_de_objeto(o, lista.juegos.emplace_back());
        });
    };
    const auto refs = [&] {
        lista.games_ref.assign(1, tipo_games_ref{});
        // Versions take some 500 bytes each; a list has fewer than games.
        lista.games_ref.reserve(size_t(datos.size() / 1500 + 16));
        return l.lista(1, [&] {
            return l.siguiente() == '{' && l.objeto(o, 2) &&
                   version_de_objeto(o, lista.games_ref.emplace_back());
        });
    };
    const auto una_vez = [](bool& visto) { return !std::exchange(visto, true); };

    const bool leida = l.objeto(0, [&](const std::optional<miembro>& id) {
        if (id == miembro::version)
            return una_vez(hay_version) && version();
        if (id == miembro::games)
            return una_vez(hay_juegos) && juegos();
        if (id == miembro::games_ref)
            return una_vez(hay_refs) && refs();
        return l.saltar(1);
    });
    if (!leida || !l.al_final() || !hay_version || !hay_juegos || !hay_refs || cabeceras == 0)
        return std::nullopt;

    r.version.num_cabeceras = cabeceras;
    // Only a list with exactly one header takes part in the update check.
    if (cabeceras == 1)
        r.version.cabecera = lista.cabecera;
    r.version_valida = true;
    r.lista_valida = true;
    return r;
}
