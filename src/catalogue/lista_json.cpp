/*
 * Reads the game list document into records: the header from the first element of "version", the
 * alternative versions from "games_ref" and the games from "games". A lector holds the place being
 * read and turns each member into its field. A text field also takes a number, a flag also takes
 * "true" or "false" written as text, and an integer also takes decimal or hexadecimal text.
 * Reading stops at the first fault. Given a place for words, it writes one message naming the
 * member and where it is; otherwise it only returns false. leer_lista_sin_textos tries
 * leer_lista_rapida first and falls back to QJsonDocument.
 */
#include "catalogue/lista_json.h"

#include "catalogue/lista_objetos.h"
#include "catalogue/lista_rapida.h"
#include "i18n/textos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>
#include <cmath>
#include <limits>

// An optional sign comes first, then "$" or "0x" for hexadecimal: " -$1F " gives -31, while "- 5"
// and a bare "0x" give nothing.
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
    // A hexadecimal value must fit 32 unsigned bits, so "$FFFFFFFF" gives 4294967295 and
    // "$100000000" gives nothing.
    if (!ok || (base == 16 && (v < 0 || v > 0xFFFFFFFFLL)))
        return std::nullopt;
    // The sign applies to hexadecimal too: "-0x10" gives -16.
    return negativo ? -v : v;
}

// Only the first dot is removed: "0.98" becomes "098", read as 98, while "1.2.3" becomes "12.3"
// and gives nothing.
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
    // numero is only worded for version and juego.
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
    // error may be null; see fallo_con.
    explicit lector(QString* error) : error_(error) {}

    void lugar(tipo_lugar donde) { donde_ = donde; }

    // The problem is worded by the callable, only when there is a place for it.
    template <class F> bool fallo_con(F&& problema) {
        // The callable runs only when there is a place for the words, so without one no text of
        // the language is ever built.
        if (error_)
            *error_ = texto_propio(tipo_texto::lista_no_valida).arg(problema());
        return false;
    }
    bool fallo(tipo_texto problema) {
        return fallo_con([&] { return texto_propio(problema); });
    }
    // The message names the member, the place (empty when none is set) and the problem.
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

    // An integer is written as parsed, so 1995 gives "1995"; any other number goes through
    // QVariant, so 2.5 gives "2.5". Booleans, null, arrays and objects are not text.
    static std::optional<QString> como_texto(const tipo_valor& v) {
        if (v.tipo == tipo_valor::texto)
            return v.cadena;
        if (v.tipo == tipo_valor::numero)
            return v.entero ? QString::number(*v.entero) : QVariant(v.cifra).toString();
        return std::nullopt;
    }

    static std::optional<int64_t> como_entero(const tipo_valor& v) {
        if (v.tipo == tipo_valor::numero) {
            const double d = v.cifra;
            // A number must be whole and at most 9e15 in size, below 2^53, where every whole
            // double is exact and the cast is defined: 3.0 gives 3, while 3.5 and 1e16 give
            // nothing.
            if (std::trunc(d) != d || std::fabs(d) > 9.0e15)
                return std::nullopt;
            return static_cast<int64_t>(d);
        }
        // A text goes through entero_de_texto, so "$10" gives 16.
        if (v.tipo == tipo_valor::texto)
            return entero_de_texto(v.cadena);
        return std::nullopt;
    }

    // An absent member is reported as missing; one that is present but null, a boolean, an array
    // or an object is reported as not text.
    bool texto(const tipo_objeto_lista& o, miembro m, QString& campo) {
        const tipo_valor& v = o.valor(m);
        if (v.tipo == tipo_valor::ausente)
            return falta(nombre_miembro(m));
        auto t = como_texto(v);
        if (!t)
            return fallo_miembro(nombre_miembro(m), tipo_texto::problema_no_texto);
        campo = std::move(*t);
        return true;
    }

    bool logico(const tipo_objeto_lista& o, miembro m, bool& campo) {
        const tipo_valor& v = o.valor(m);
        if (v.tipo == tipo_valor::ausente)
            return falta(nombre_miembro(m));
        if (v.tipo == tipo_valor::logico) {
            campo = v.verdad;
            return true;
        }
        // Only text reading "true" or "false", in any case and with blanks around it, stands for a
        // flag; a number such as 1 is a fault.
        const QString t = v.tipo == tipo_valor::texto ? v.cadena.trimmed() : QString();
        if (v.tipo == tipo_valor::texto &&
            t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            campo = true;
        else if (v.tipo == tipo_valor::texto &&
                 t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            campo = false;
        else
            return fallo_miembro(nombre_miembro(m), tipo_texto::problema_no_logico);
        return true;
    }

    // A signed 32-bit value; a hexadecimal text of 32 bits keeps its bits.
    static std::optional<int32_t> como_entero32(const tipo_valor& v) {
        // The range is -2^31 to 0xFFFFFFFF, and values above 2^31 - 1 are taken only from
        // hexadecimal text: "$FFFFFFFF" gives -1, while 4294967295 as a number or as decimal text
        // is refused.
        const auto n = como_entero(v);
        if (!n || *n < std::numeric_limits<int32_t>::min() || *n > 0xFFFFFFFFLL ||
            (*n > std::numeric_limits<int32_t>::max() && !es_hexadecimal(v)))
            return std::nullopt;
        return static_cast<int32_t>(static_cast<uint32_t>(*n));
    }

    bool entero(const tipo_objeto_lista& o, miembro m, int32_t& campo) {
        const tipo_valor& v = o.valor(m);
        if (v.tipo == tipo_valor::ausente)
            return falta(nombre_miembro(m));
        const auto n = como_entero32(v);
        if (!n)
            return fallo_miembro(nombre_miembro(m), tipo_texto::problema_no_entero32);
        campo = *n;
        return true;
    }

    // The system number must fit in a byte, for example 255 for QMX; 256 is a fault named "motor".
    bool motor(const tipo_objeto_lista& o, uint8_t& campo) {
        int32_t n = 0;
        if (!entero(o, miembro::motor, n))
            return false;
        if (n < 0 || n > 255)
            return fallo_miembro("motor", tipo_texto::problema_motor);
        campo = static_cast<uint8_t>(n);
        return true;
    }

    // Optional: absent or unreadable counts as 0.
    static uint32_t crc32(const tipo_objeto_lista& o) {
        // Absent, negative, fractional or over 32 bits reads as 0, and hexadecimal text such as
        // "0x1234ABCD" keeps its value; this never fails a record.
        const auto n = como_entero(o.valor(miembro::crc32));
        return n && *n >= 0 && *n <= 0xFFFFFFFFLL ? static_cast<uint32_t>(*n) : 0;
    }

    // Optional text: absent or not convertible counts as absent.
    static std::optional<QString> texto_opcional(const tipo_objeto_lista& o, miembro m) {
        // Unlike texto, this reports no fault: null or a boolean simply leaves the field empty.
        return como_texto(o.valor(m));
    }

private:
    static bool es_hexadecimal(const tipo_valor& v) {
        if (v.tipo != tipo_valor::texto)
            return false;
        const QString t = v.cadena.trimmed();
        // "$" or "0x" is looked for anywhere in the text, so a signed form such as "-$10" counts
        // as hexadecimal too.
        return t.contains(u'$') || t.contains(QLatin1String("0x"), Qt::CaseInsensitive);
    }

    QString* error_;
    tipo_lugar donde_;
};

bool leer_raiz(const QByteArray& datos, QJsonObject& raiz, lector& l) {
    QByteArray texto = datos;
    // A UTF-8 byte order mark is dropped before parsing, since the parser would refuse it.
    if (texto.startsWith("\xEF\xBB\xBF"))
        texto.remove(0, 3);
    QJsonParseError e{};
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &e);
    if (e.error != QJsonParseError::NoError)
        return l.fallo_con([&] {
            // The message carries the parser's own words and the byte offset of the fault.
            return texto_propio(tipo_texto::lista_json_erroneo).arg(e.errorString()).arg(e.offset);
        });
    if (!doc.isObject())
        return l.fallo(tipo_texto::lista_no_es_objeto);
    raiz = doc.object();
    return true;
}

bool leer_array(const QJsonObject& raiz, const char* miembro, QJsonArray& array, lector& l) {
    const QJsonValue v = raiz.value(QLatin1String(miembro));
    // A missing member and a member of the wrong type, such as "games": {}, give different
    // messages.
    if (v.isUndefined())
        return l.falta(miembro);
    if (!v.isArray())
        return l.fallo_miembro(miembro, tipo_texto::problema_no_array);
    array = v.toArray();
    return true;
}

// A value of the parsed document as the records see it.
tipo_valor valor_de(const QJsonValue& v, bool con_elementos = true) {
    tipo_valor r;
    switch (v.type()) {
    case QJsonValue::String:
        r.tipo = tipo_valor::texto;
        r.cadena = v.toString();
        break;
    // cifra is always set; entero is set only for an integer as written.
    case QJsonValue::Double: {
        r.tipo = tipo_valor::numero;
        r.cifra = v.toDouble();
        // The parser keeps a number written as an integer as one.
        const QVariant variante = v.toVariant();
        // entero is what como_texto writes; como_entero works from cifra alone.
        if (variante.typeId() == QMetaType::LongLong)
            r.entero = variante.toLongLong();
        break;
    }
    case QJsonValue::Bool:
        r.tipo = tipo_valor::logico;
        r.verdad = v.toBool();
        break;
    case QJsonValue::Null:
        r.tipo = tipo_valor::nulo;
        break;
    // Arrays are kept one level deep: [1, [2], {}] gives a number, then two elements of type otro,
    // and inner elements are not read.
    case QJsonValue::Array:
        r.tipo = tipo_valor::lista;
        if (con_elementos)
            for (const QJsonValue& e : v.toArray())
                r.elementos.push_back(e.isArray() || e.isObject()
                                          ? tipo_valor::de_tipo(tipo_valor::otro)
                                          : valor_de(e, false));
        break;
    case QJsonValue::Object:
        r.tipo = tipo_valor::otro;
        break;
    // An undefined value leaves r as default-constructed.
    case QJsonValue::Undefined:
        break;
    }
    return r;
}

// Only the members that nombre_miembro names are looked up; any other member of the object is
// ignored, and an absent one is left unset.
tipo_objeto_lista objeto_de(const QJsonObject& o) {
    tipo_objeto_lista r;
    for (size_t m = 0; m < num_miembros; ++m) {
        const auto id = static_cast<miembro>(m);
        const QJsonValue v = o.value(QLatin1String(nombre_miembro(id)));
        if (!v.isUndefined())
            r.poner(id) = valor_de(v);
    }
    return r;
}

// version must read as text and then as an integer; minimo, novedades and file_clean are optional,
// and dir_clean is required only when file_clean is present.
bool leer_cabecera(const tipo_objeto_lista& o, tipo_cabecera_lista& c, lector& l) {
    l.lugar({tipo_lugar::cabecera});
    if (!l.texto(o, miembro::version, c.version))
        return false;
    // "57" and the number 57 pass; "v57" passes the first-character test of entero_de_texto but
    // fails its conversion.
    if (!entero_de_texto(c.version))
        return l.fallo_miembro("version", tipo_texto::problema_no_entero);
    c.minimo = lector::texto_opcional(o, miembro::minimo);
    c.novedades = lector::texto_opcional(o, miembro::novedades);
    c.file_clean = lector::texto_opcional(o, miembro::file_clean);
    if (c.file_clean && !l.texto(o, miembro::dir_clean, c.dir_clean))
        return false;
    return true;
}

// Element 0 of "version".
bool leer_cabecera(const QJsonArray& versiones, tipo_cabecera_lista& c, lector& l) {
    l.lugar({tipo_lugar::cabecera});
    // An empty "version" array and a first element that is not an object are separate faults; any
    // element after the first is not read here.
    if (versiones.isEmpty())
        return l.fallo(tipo_texto::lista_version_vacia);
    if (!versiones.at(0).isObject())
        return l.fallo(tipo_texto::lista_cabecera_no_objeto);
    return leer_cabecera(objeto_de(versiones.at(0).toObject()), c, l);
}

// An absent "refs", or one that is not an array, leaves the slots at 0. A shorter array is a
// fault, and elements after the fourth are ignored. Element k goes to slot k + 1, and slot 0 is
// never written.
bool leer_refs(const tipo_objeto_lista& o, tipo_final& g, lector& l) {
    const tipo_valor& v = o.valor(miembro::refs);
    if (v.tipo != tipo_valor::lista)
        return true;
    if (v.elementos.size() < 4)
        return l.fallo_miembro("refs", tipo_texto::problema_refs_cortas);
    for (int k = 0; k < 4; ++k) {
        // Each element packs the version index and the language bits, so hexadecimal text of all
        // 32 bits is taken as it stands.
        const auto n = lector::como_entero32(v.elementos[size_t(k)]);
        if (!n)
            return l.fallo_miembro("refs", tipo_texto::problema_refs_no_enteras);
        g.ref[k + 1].nref = *n;
    }
    return true;
}

bool leer_juego(const tipo_objeto_lista& o, tipo_final& g, lector& l) {
    using enum miembro;
    // The members are read in this order and the chain stops at the first fault, so the message
    // names the first bad member; crc32 comes last and never fails.
    return l.texto(o, nombre, g.nombre) && l.texto(o, dir, g.dir) && l.texto(o, exec, g.exec) &&
           l.logico(o, loadfix, g.loadfix) && l.texto(o, params, g.params) &&
           l.texto(o, exec_pre, g.exec_pre) && l.texto(o, exec_post, g.exec_post) &&
           l.texto(o, segundo_disco, g.segundo_disco) && l.texto(o, tercer_disco, g.tercer_disco) &&
           l.texto(o, cuarto_disco, g.cuarto_disco) && l.entero(o, ciclos, g.ciclos) &&
           l.texto(o, grafica, g.grafica) && l.texto(o, extra_param, g.extra_param) &&
           l.texto(o, mapper, g.mapper) && l.logico(o, gus, g.gus) &&
           l.logico(o, gunstick, g.gunstick) && l.logico(o, scumm, g.scumm) &&
           l.texto(o, cdrom, g.cdrom) && l.entero(o, memoria, g.memoria) &&
           l.texto(o, setup, g.setup) && l.texto(o, year, g.year) &&
           l.texto(o, company, g.company) && l.texto(o, manual, g.manual) &&
           l.texto(o, map, g.map) && l.texto(o, guia, g.guia) &&
           l.texto(o, image_name, g.image_name) && l.entero(o, tipo, g.tipo) &&
           l.texto(o, mensaje, g.mensaje) && l.motor(o, g.motor) && leer_refs(o, g, l) &&
           ((g.crc32 = lector::crc32(o)), true);
}

bool leer_version_alternativa(const tipo_objeto_lista& o, tipo_games_ref& r, lector& l) {
    using enum miembro;
    // Same scheme as leer_juego, for an alternative version record.
    return l.texto(o, nombre_original, r.nombre_original) && l.texto(o, nombre, r.nombre) &&
           l.texto(o, dir, r.dir) && l.texto(o, exec, r.exec) && l.texto(o, exec_pre, r.exec_pre) &&
           l.texto(o, segundo_disco, r.segundo_disco) && l.entero(o, ciclos, r.ciclos) &&
           l.texto(o, grafica, r.grafica) && l.texto(o, mapper, r.mapper) &&
           l.texto(o, manual, r.manual) && l.texto(o, guia, r.guia) && l.texto(o, setup, r.setup) &&
           l.texto(o, image_alt, r.image_alt) && l.texto(o, mensaje, r.mensaje) &&
           ((r.crc32 = lector::crc32(o)), true);
}

bool leer_version(const QJsonObject& raiz, tipo_version_lista& version, lector& l) {
    QJsonArray versiones;
    if (!leer_array(raiz, "version", versiones, l))
        return false;
    // The count is kept whatever it is. With 0 or with 2 or more elements the read succeeds, and
    // the header is left as it was.
    version.num_cabeceras = static_cast<int>(versiones.size());
    // Only a list with exactly one header takes part in the update check.
    if (version.num_cabeceras != 1)
        return true;
    // The minimum is weighed by the loader once the server has been asked.
    return leer_cabecera(versiones, version.cabecera, l);
}

bool leer_juegos(const QJsonObject& raiz, tipo_lista_leida& lista, lector& l) {
    QJsonArray versiones, juegos, refs;
    // Unlike leer_version, a list of games needs its header: an empty "version" array fails here.
    if (!leer_array(raiz, "version", versiones, l) || !leer_cabecera(versiones, lista.cabecera, l))
        return false;
    // The place is cleared so that a missing "games" or "games_ref" is worded without one.
    l.lugar({});
    if (!leer_array(raiz, "games", juegos, l) || !leer_array(raiz, "games_ref", refs, l))
        return false;

    // Element 0 stays the empty record, so the k-th object of "games_ref" sits at index k, the
    // index a slot's nref holds; the first object lands at 1.
    lista.games_ref.assign(1, tipo_games_ref{});
    lista.games_ref.reserve(refs.size() + 1);
    for (qsizetype k = 0; k < refs.size(); ++k) {
        l.lugar({tipo_lugar::version, k + 1});
        if (!refs.at(k).isObject())
            return l.fallo_con(
                [&] { return texto_propio(tipo_texto::lista_ref_no_objeto).arg(k + 1); });
        // The record is added before it is read, so after a fault the list ends with that record
        // partly filled.
        if (!leer_version_alternativa(objeto_de(refs.at(k).toObject()),
                                      lista.games_ref.emplace_back(), l))
            return false;
    }

    lista.juegos.clear();
    lista.juegos.reserve(juegos.size());
    for (qsizetype j = 0; j < juegos.size(); ++j) {
        l.lugar({tipo_lugar::juego, j + 1});
        if (!juegos.at(j).isObject())
            return l.fallo_con(
                [&] { return texto_propio(tipo_texto::lista_juego_no_objeto).arg(j + 1); });
        // As with the versions, a fault leaves the games read so far, ending with a partly filled
        // one.
        if (!leer_juego(objeto_de(juegos.at(j).toObject()), lista.juegos.emplace_back(), l))
            return false;
    }
    return true;
}

} // namespace

// Each of the three entry points reads one object with a lector that has no place for words, so
// false is its only report.
bool cabecera_de_objeto(const tipo_objeto_lista& o, tipo_cabecera_lista& c) {
    lector l(nullptr);
    return leer_cabecera(o, c, l);
}

bool juego_de_objeto(const tipo_objeto_lista& o, tipo_final& g) {
    lector l(nullptr);
    return leer_juego(o, g, l);
}

bool version_de_objeto(const tipo_objeto_lista& o, tipo_games_ref& r) {
    lector l(nullptr);
    return leer_version_alternativa(o, r, l);
}

// error is written only when the read fails.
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

// If the document cannot be parsed, r is returned as default-constructed.
tipo_lectura_lista leer_lista_sin_textos(QByteArray datos) {
    // A well-formed list is read directly from its bytes; anything that
    // reader does not take is read by the full reader, as before.
    if (std::optional<tipo_lectura_lista> rapida = leer_lista_rapida(datos))
        return std::move(*rapida);
    tipo_lectura_lista r;
    lector l(nullptr);
    QJsonObject raiz;
    if (!leer_raiz(datos, raiz, l))
        return r;
    // The file's bytes are not needed beside the document and the records.
    datos = QByteArray();
    // The version and the games are read independently, and each reads "version" on its own: a
    // list whose games are malformed may still give a valid version.
    r.version_valida = leer_version(raiz, r.version, l);
    r.lista_valida = leer_juegos(raiz, r.lista, l);
    return r;
}
