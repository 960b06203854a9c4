#include "catalogue/lista_json.h"

#include "i18n/textos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>
#include <cmath>
#include <limits>

std::optional<int64_t> entero_de_texto(const QString& texto) {
    QString t = texto.trimmed();
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t.startsWith(u'-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(u'$')) {
        t.remove(0, 1);
        base = 16;
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        t.remove(0, 2);
        base = 16;
    }
    // toLongLong would take blanks or a second sign after the prefix.
    if (t.isEmpty() || !t.front().isLetterOrNumber())
        return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, base);
    if (!ok || (base == 16 && (v < 0 || v > 0xFFFFFFFFLL)))
        return std::nullopt;
    return negativo ? -v : v;
}

std::optional<int64_t> version_minima(const QString& minimo) {
    QString t = minimo;
    const qsizetype punto = t.indexOf(u'.');
    if (punto >= 0)
        t.remove(punto, 1);
    return entero_de_texto(t);
}

namespace {

// Where the members being read are, for a message: worded only when one is
// needed, since a list of 1552 games is read without a fault almost always.
struct tipo_lugar {
    enum { ninguno, cabecera, version, juego } que = ninguno;
    qsizetype numero = 0; // counted from 1

    QString en_palabras() const {
        switch (que) {
        case cabecera:
            return texto_propio(tipo_texto::lugar_cabecera);
        case version:
            return texto_propio(tipo_texto::lugar_ref).arg(numero);
        case juego:
            return texto_propio(tipo_texto::lugar_juego).arg(numero);
        case ninguno:
            break;
        }
        return QString();
    }
};

// Turns JSON values into record fields, converting through their text where
// the JSON type differs, and words the first fault for the user. Without a
// place for the words (error null) a fault is only reported as false: such a
// reader touches no text of the active language, so it may run on any thread.
class lector {
public:
    explicit lector(QString* error) : error_(error) {}

    void lugar(tipo_lugar donde) { donde_ = donde; }

    // The problem is worded by the callable, only when there is a place for it.
    template <class F> bool fallo_con(F&& problema) {
        if (error_)
            *error_ = texto_propio(tipo_texto::lista_no_valida).arg(problema());
        return false;
    }
    bool fallo(tipo_texto problema) {
        return fallo_con([&] { return texto_propio(problema); });
    }
    bool fallo_miembro(const char* miembro, tipo_texto problema) {
        return fallo_con([&] {
            return texto_propio(tipo_texto::lista_miembro_erroneo)
                .arg(QLatin1String(miembro), donde_.en_palabras(), texto_propio(problema));
        });
    }
    bool falta(const char* miembro) {
        return fallo_con([&] {
            return texto_propio(tipo_texto::lista_falta_miembro)
                .arg(QLatin1String(miembro), donde_.en_palabras());
        });
    }

    static std::optional<QString> como_texto(const QJsonValue& v) {
        if (v.isString())
            return v.toString();
        if (v.isDouble())
            return v.toVariant().toString();
        return std::nullopt;
    }

    static std::optional<int64_t> como_entero(const QJsonValue& v) {
        if (v.isDouble()) {
            const double d = v.toDouble();
            if (std::trunc(d) != d || std::fabs(d) > 9.0e15)
                return std::nullopt;
            return static_cast<int64_t>(d);
        }
        if (v.isString())
            return entero_de_texto(v.toString());
        return std::nullopt;
    }

    bool texto(const QJsonObject& o, const char* miembro, QString& campo) {
        const QJsonValue v = o.value(QLatin1String(miembro));
        if (v.isUndefined())
            return falta(miembro);
        const auto t = como_texto(v);
        if (!t)
            return fallo_miembro(miembro, tipo_texto::problema_no_texto);
        campo = *t;
        return true;
    }

    bool logico(const QJsonObject& o, const char* miembro, bool& campo) {
        const QJsonValue v = o.value(QLatin1String(miembro));
        if (v.isUndefined())
            return falta(miembro);
        if (v.isBool()) {
            campo = v.toBool();
            return true;
        }
        const QString t = v.toString().trimmed();
        if (v.isString() && t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            campo = true;
        else if (v.isString() && t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            campo = false;
        else
            return fallo_miembro(miembro, tipo_texto::problema_no_logico);
        return true;
    }

    // A signed 32-bit member; a hexadecimal text of 32 bits keeps its bits.
    bool entero(const QJsonObject& o, const char* miembro, int32_t& campo) {
        const QJsonValue v = o.value(QLatin1String(miembro));
        if (v.isUndefined())
            return falta(miembro);
        const auto n = como_entero(v);
        if (!n || *n < std::numeric_limits<int32_t>::min() || *n > 0xFFFFFFFFLL ||
            (*n > std::numeric_limits<int32_t>::max() && !es_hexadecimal(v)))
            return fallo_miembro(miembro, tipo_texto::problema_no_entero32);
        campo = static_cast<int32_t>(static_cast<uint32_t>(*n));
        return true;
    }

    bool motor(const QJsonObject& o, uint8_t& campo) {
        int32_t n = 0;
        if (!entero(o, "motor", n))
            return false;
        if (n < 0 || n > 255)
            return fallo_miembro("motor", tipo_texto::problema_motor);
        campo = static_cast<uint8_t>(n);
        return true;
    }

    // Optional: absent or unreadable counts as 0.
    static uint32_t crc32(const QJsonObject& o) {
        const auto n = como_entero(o.value(QLatin1String("crc32")));
        return n && *n >= 0 && *n <= 0xFFFFFFFFLL ? static_cast<uint32_t>(*n) : 0;
    }

    // Optional text: absent or not convertible counts as absent.
    static std::optional<QString> texto_opcional(const QJsonObject& o, const char* miembro) {
        return como_texto(o.value(QLatin1String(miembro)));
    }

private:
    static bool es_hexadecimal(const QJsonValue& v) {
        const QString t = v.toString().trimmed();
        return v.isString() &&
               (t.contains(u'$') || t.contains(QLatin1String("0x"), Qt::CaseInsensitive));
    }

    QString* error_;
    tipo_lugar donde_;
};

bool leer_raiz(const QByteArray& datos, QJsonObject& raiz, lector& l) {
    QByteArray texto = datos;
    if (texto.startsWith("\xEF\xBB\xBF"))
        texto.remove(0, 3);
    QJsonParseError e{};
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &e);
    if (e.error != QJsonParseError::NoError)
        return l.fallo_con([&] {
            return texto_propio(tipo_texto::lista_json_erroneo).arg(e.errorString()).arg(e.offset);
        });
    if (!doc.isObject())
        return l.fallo(tipo_texto::lista_no_es_objeto);
    raiz = doc.object();
    return true;
}

bool leer_array(const QJsonObject& raiz, const char* miembro, QJsonArray& array, lector& l) {
    const QJsonValue v = raiz.value(QLatin1String(miembro));
    if (v.isUndefined())
        return l.falta(miembro);
    if (!v.isArray())
        return l.fallo_miembro(miembro, tipo_texto::problema_no_array);
    array = v.toArray();
    return true;
}

// Element 0 of "version".
bool leer_cabecera(const QJsonArray& versiones, tipo_cabecera_lista& c, lector& l) {
    l.lugar({tipo_lugar::cabecera});
    if (versiones.isEmpty())
        return l.fallo(tipo_texto::lista_version_vacia);
    if (!versiones.at(0).isObject())
        return l.fallo(tipo_texto::lista_cabecera_no_objeto);
    const QJsonObject o = versiones.at(0).toObject();
    if (!l.texto(o, "version", c.version))
        return false;
    if (!entero_de_texto(c.version))
        return l.fallo_miembro("version", tipo_texto::problema_no_entero);
    c.minimo = lector::texto_opcional(o, "minimo");
    c.novedades = lector::texto_opcional(o, "novedades");
    c.file_clean = lector::texto_opcional(o, "file_clean");
    if (c.file_clean && !l.texto(o, "dir_clean", c.dir_clean))
        return false;
    return true;
}

bool leer_refs(const QJsonObject& o, tipo_final& g, lector& l) {
    const QJsonValue v = o.value(QLatin1String("refs"));
    if (!v.isArray())
        return true;
    const QJsonArray refs = v.toArray();
    if (refs.size() < 4)
        return l.fallo_miembro("refs", tipo_texto::problema_refs_cortas);
    for (int k = 0; k < 4; ++k) {
        const QJsonValue e = refs.at(k);
        const auto n = lector::como_entero(e);
        if (!n || *n < std::numeric_limits<int32_t>::min() || *n > 0xFFFFFFFFLL)
            return l.fallo_miembro("refs", tipo_texto::problema_refs_no_enteras);
        g.ref[k + 1].nref = static_cast<int32_t>(static_cast<uint32_t>(*n));
    }
    return true;
}

bool leer_juego(const QJsonObject& o, tipo_final& g, lector& l) {
    return l.texto(o, "nombre", g.nombre) && l.texto(o, "dir", g.dir) &&
           l.texto(o, "exec", g.exec) && l.logico(o, "loadfix", g.loadfix) &&
           l.texto(o, "params", g.params) && l.texto(o, "exec_pre", g.exec_pre) &&
           l.texto(o, "exec_post", g.exec_post) && l.texto(o, "segundo_disco", g.segundo_disco) &&
           l.texto(o, "tercer_disco", g.tercer_disco) &&
           l.texto(o, "cuarto_disco", g.cuarto_disco) && l.entero(o, "ciclos", g.ciclos) &&
           l.texto(o, "grafica", g.grafica) && l.texto(o, "extra_param", g.extra_param) &&
           l.texto(o, "mapper", g.mapper) && l.logico(o, "gus", g.gus) &&
           l.logico(o, "gunstick", g.gunstick) && l.logico(o, "scumm", g.scumm) &&
           l.texto(o, "cdrom", g.cdrom) && l.entero(o, "memoria", g.memoria) &&
           l.texto(o, "setup", g.setup) && l.texto(o, "year", g.year) &&
           l.texto(o, "company", g.company) && l.texto(o, "manual", g.manual) &&
           l.texto(o, "map", g.map) && l.texto(o, "guia", g.guia) &&
           l.texto(o, "image_name", g.image_name) && l.entero(o, "tipo", g.tipo) &&
           l.texto(o, "mensaje", g.mensaje) && l.motor(o, g.motor) && leer_refs(o, g, l) &&
           ((g.crc32 = lector::crc32(o)), true);
}

bool leer_version_alternativa(const QJsonObject& o, tipo_games_ref& r, lector& l) {
    return l.texto(o, "nombre_original", r.nombre_original) && l.texto(o, "nombre", r.nombre) &&
           l.texto(o, "dir", r.dir) && l.texto(o, "exec", r.exec) &&
           l.texto(o, "exec_pre", r.exec_pre) && l.texto(o, "segundo_disco", r.segundo_disco) &&
           l.entero(o, "ciclos", r.ciclos) && l.texto(o, "grafica", r.grafica) &&
           l.texto(o, "mapper", r.mapper) && l.texto(o, "manual", r.manual) &&
           l.texto(o, "guia", r.guia) && l.texto(o, "setup", r.setup) &&
           l.texto(o, "image_alt", r.image_alt) && l.texto(o, "mensaje", r.mensaje) &&
           ((r.crc32 = lector::crc32(o)), true);
}

bool leer_version(const QJsonObject& raiz, tipo_version_lista& version, lector& l) {
    QJsonArray versiones;
    if (!leer_array(raiz, "version", versiones, l))
        return false;
    version.num_cabeceras = static_cast<int>(versiones.size());
    // Only a list with exactly one header takes part in the update check.
    if (version.num_cabeceras != 1)
        return true;
    if (!leer_cabecera(versiones, version.cabecera, l))
        return false;
    // The minimum is weighed only after an update check, so only then can it fail.
    const auto& minimo = version.cabecera.minimo;
    if (minimo && !minimo->isEmpty() && !version_minima(*minimo))
        return l.fallo_miembro("minimo", tipo_texto::problema_no_version);
    return true;
}

bool leer_juegos(const QJsonObject& raiz, tipo_lista_leida& lista, lector& l) {
    QJsonArray versiones, juegos, refs;
    if (!leer_array(raiz, "version", versiones, l) || !leer_cabecera(versiones, lista.cabecera, l))
        return false;
    l.lugar({});
    if (!leer_array(raiz, "games", juegos, l) || !leer_array(raiz, "games_ref", refs, l))
        return false;

    lista.games_ref.assign(1, tipo_games_ref{});
    lista.games_ref.reserve(refs.size() + 1);
    for (qsizetype k = 0; k < refs.size(); ++k) {
        l.lugar({tipo_lugar::version, k + 1});
        if (!refs.at(k).isObject())
            return l.fallo_con(
                [&] { return texto_propio(tipo_texto::lista_ref_no_objeto).arg(k + 1); });
        if (!leer_version_alternativa(refs.at(k).toObject(), lista.games_ref.emplace_back(), l))
            return false;
    }

    lista.juegos.clear();
    lista.juegos.reserve(juegos.size());
    for (qsizetype j = 0; j < juegos.size(); ++j) {
        l.lugar({tipo_lugar::juego, j + 1});
        if (!juegos.at(j).isObject())
            return l.fallo_con(
                [&] { return texto_propio(tipo_texto::lista_juego_no_objeto).arg(j + 1); });
        if (!leer_juego(juegos.at(j).toObject(), lista.juegos.emplace_back(), l))
            return false;
    }
    return true;
}

} // namespace

bool analizar_lista(const QByteArray& datos, QJsonObject& raiz, QString& error) {
    lector l(&error);
    return leer_raiz(datos, raiz, l);
}

bool leer_version_lista(const QJsonObject& raiz, tipo_version_lista& version, QString& error) {
    lector l(&error);
    return leer_version(raiz, version, l);
}

bool leer_lista_juegos(const QJsonObject& raiz, tipo_lista_leida& lista, QString& error) {
    lector l(&error);
    return leer_juegos(raiz, lista, l);
}

tipo_lectura_lista leer_lista_sin_textos(QByteArray datos) {
    tipo_lectura_lista r;
    lector l(nullptr);
    QJsonObject raiz;
    if (!leer_raiz(datos, raiz, l))
        return r;
    // The file's bytes are not needed beside the document and the records.
    datos = QByteArray();
    r.version_valida = leer_version(raiz, r.version, l);
    r.lista_valida = leer_juegos(raiz, r.lista, l);
    return r;
}
