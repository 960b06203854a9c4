/*
 * Reads and edits INI files as a vector of raw byte lines, each keeping its own line end and
 * already in the target encoding. Every lookup goes through buscar, which decodes the lines one by
 * one and reports where the section, the key and the section's last non-blank line are. Reads
 * parse the key's line on demand. ini_poner rewrites or inserts single lines in place. ini_guardar
 * joins the lines unchanged, so lines that were never set come back byte for byte.
 */
#include "perfil_ini.h"

#include "platform/ficheros.h"

#include <cctype>

namespace {

// Drops any run of trailing CR and LF before decoding, so a CRLF line and an LF line compare
// alike.
QString sin_fin_de_linea(const QByteArray& linea, tipo_codificacion c) {
    QByteArray l = linea;
    while (l.endsWith('\n') || l.endsWith('\r'))
        l.chop(1);
    return desde_codificacion(l, c);
}

// The name of a section header line, or a null string when it is none.
QString nombre_seccion(const QString& linea) {
    // Trimmed first, so an indented header still counts; "[name" with no closing bracket takes the
    // rest of the line as the name.
    const QString t = linea.trimmed();
    if (!t.startsWith(u'['))
        return QString();
    const int cierre = t.indexOf(u']');
    const QString nombre = cierre < 0 ? t.mid(1) : t.mid(1, cierre - 1);
    // A header such as "[]" yields an empty name that must not be null, because a null result
    // means the line is no header at all.
    return nombre.trimmed().isNull() ? QStringLiteral("") : nombre.trimmed();
}

// Only ';' marks a comment, and only as the first character after trimming.
bool es_comentario(const QString& t) {
    return t.startsWith(u';');
}

// Splits a key line; false for lines that hold no key.
bool partir_clave(const QString& linea, QString& clave, QString& valor) {
    const QString t = linea.trimmed();
    if (t.isEmpty() || es_comentario(t) || t.startsWith(u'['))
        return false;
    // A line with no '=' is still a key, with an empty value: "Pantalla" gives key "Pantalla" and
    // value "".
    const int igual = t.indexOf(u'=');
    if (igual < 0) {
        clave = t;
        valor.clear();
        return true;
    }
    clave = t.left(igual).trimmed();
    valor = t.mid(igual + 1).trimmed();
    return true;
}

// Names match trimmed and without regard to case, so "Motor " finds "motor".
bool mismo_nombre(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The line index of a key in a section, or -1; also where the section begins
// and where its last non-blank line is, for an insertion.
struct tipo_posicion {
    int seccion = -1;
    int clave = -1;
    int ultima = -1;
};

// Scans the whole file on each call. Only the first key line of the first matching section is
// kept. ultima stops at the last non-blank line, so an added key goes before any trailing blank
// lines. Example: header at 3, keys at 4 and 5, a blank line at 6; ultima is 5 and the insertion
// lands at 6.
tipo_posicion buscar(const tipo_ini& ini, const QString& seccion, const QString& clave) {
    tipo_posicion p;
    bool dentro = false;
    for (int k = 0; k < int(ini.lineas.size()); ++k) {
        const QString l = sin_fin_de_linea(ini.lineas[size_t(k)], ini.codificacion);
        const QString s = nombre_seccion(l);
        if (!s.isNull()) {
            if (dentro)
                break; // only the first section of that name counts
            if (mismo_nombre(s, seccion)) {
                dentro = true;
                p.seccion = k;
                p.ultima = k;
            }
            continue;
        }
        if (!dentro)
            continue;
        if (!l.trimmed().isEmpty())
            p.ultima = k;
        QString c, v;
        // The p.clave < 0 test keeps the first of duplicate keys, as the read and the write both
        // need.
        if (p.clave < 0 && partir_clave(l, c, v) && mismo_nombre(c, clave))
            p.clave = k;
    }
    return p;
}

bool hay_salto(const QString& t) {
    return t.contains(u'\r') || t.contains(u'\n');
}

// Keeps only the text before the first CR or LF; "a\nb" gives "a".
QString hasta_el_salto(const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == u'\r' || t[i] == u'\n')
            return t.left(i);
    return t;
}

} // namespace

// Splits after each '\n' and keeps it in its line; a CR stays with its line, and a last line with
// no end is kept as is. Example: "a\r\nb" gives "a\r\n" and "b". Empty input gives no lines.
tipo_ini ini_de_bytes(const QByteArray& bytes, tipo_codificacion c) {
    tipo_ini ini;
    ini.codificacion = c;
    const QByteArray datos = en_codificacion(bytes, c);
    qsizetype inicio = 0;
    while (inicio < datos.size()) {
        qsizetype fin = datos.indexOf('\n', inicio);
        fin = fin < 0 ? datos.size() : fin + 1;
        ini.lineas.push_back(datos.mid(inicio, fin - inicio));
        inicio = fin;
    }
    return ini;
}

bool ini_cargar(const QString& ruta, tipo_ini& ini, tipo_codificacion c) {
    // Cleared before the read, so a failed read leaves an empty tipo_ini that still carries the
    // requested encoding.
    ini.lineas.clear();
    ini.codificacion = c;
    QByteArray datos;
    if (!leer_fichero(ruta, datos))
        return false;
    ini = ini_de_bytes(datos, c);
    return true;
}

bool ini_guardar(const QString& ruta, const tipo_ini& ini, QString* error) {
    QByteArray datos;
    // The file is exactly the held lines joined together; no line ends are added or changed here.
    for (const QByteArray& l : ini.lineas)
        datos += l;
    return escribir_fichero(ruta, datos, error);
}

// partir_clave has already trimmed the value. A lone quote character is not stripped, because of
// the size >= 2 test, and neither are mismatched quotes such as "x'.
QString ini_leer_texto(const tipo_ini& ini, const QString& seccion, const QString& clave,
                       const QString& defecto) {
    const tipo_posicion p = buscar(ini, seccion, clave);
    if (p.clave < 0)
        return defecto;
    QString c, v;
    partir_clave(sin_fin_de_linea(ini.lineas[size_t(p.clave)], ini.codificacion), c, v);
    // The profile functions drop one pair of enclosing quotes.
    if (v.size() >= 2 &&
        ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        v = v.mid(1, v.size() - 2);
    return v;
}

// Takes an optional sign, then an optional "$" or "0x" prefix, then the digits. "+", "$" or "-0x"
// with nothing after them fail.
bool texto_a_entero(const QString& texto, int32_t& valor) {
    QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t.startsWith(u'-');
        t = t.mid(1);
    }
    int base = 10;
    if (t.startsWith(u'$')) {
        base = 16;
        t = t.mid(1);
    } else if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t = t.mid(2);
    }
    if (t.isEmpty())
        return false;
    // Digits are limited to ASCII, since isDigit also accepts digits from other scripts.
    for (QChar ch : t)
        if (!(base == 10 ? ch.isDigit() && ch.unicode() < 128
                         : (ch.unicode() < 128 && std::isxdigit(ch.unicode()) != 0)))
            return false;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok, base);
    // Fails when toLongLong cannot hold the text, for example too many digits.
    if (!ok)
        return false;
    const qlonglong r = negativo ? -n : n;
    // Unsigned hexadecimal up to 32 bits is taken as a bit pattern: "$FFFFFFFF" gives -1. Negative
    // hexadecimal goes through the range check instead: "-$10" gives -16.
    if (base == 16 && !negativo && n <= 0xFFFFFFFFLL) {
        valor = int32_t(uint32_t(n)); // hexadecimal texts name the bit pattern
        return true;
    }
    // A decimal out of the int32 range, such as "4294967295", is refused rather than wrapped.
    if (r < INT32_MIN || r > INT32_MAX)
        return false;
    valor = int32_t(r);
    return true;
}

int32_t ini_leer_entero(const tipo_ini& ini, const QString& seccion, const QString& clave,
                        int32_t defecto) {
    int32_t v = 0;
    // A missing key reads as an empty string, which fails to parse, so a missing key and a
    // non-numeric value both give defecto.
    if (texto_a_entero(ini_leer_texto(ini, seccion, clave, QString()), v))
        return v;
    return defecto;
}

bool ini_leer_bool(const tipo_ini& ini, const QString& seccion, const QString& clave,
                   bool defecto) {
    // "0" reads false and any other integer reads true; text that is not an integer gives defecto.
    return ini_leer_entero(ini, seccion, clave, defecto ? 1 : 0) != 0;
}

// Builds the line as key=value with no spaces around '=', in the file's encoding. It then replaces
// the key's line, inserts after the section's last non-blank line, or appends a new section.
bool ini_poner(tipo_ini& ini, const QString& seccion, const QString& clave, const QString& valor) {
    if (hay_salto(seccion) || hay_salto(clave))
        return false;
    const tipo_codificacion cod = ini.codificacion;
    const QByteArray nueva =
        a_codificacion(clave, cod) + '=' + a_codificacion(hasta_el_salto(valor), cod);
    const tipo_posicion p = buscar(ini, seccion, clave);
    auto fin_de = [](const QByteArray& l) {
        if (l.endsWith("\r\n"))
            return QByteArray("\r\n");
        if (l.endsWith('\n'))
            return QByteArray("\n");
        return QByteArray("\r\n");
    };
    if (p.clave >= 0) {
        QByteArray& l = ini.lineas[size_t(p.clave)];
        // A replaced line keeps its old line end, CRLF or LF. A last line that had no end stays
        // without one. Any indentation the old line had is dropped.
        const bool tenia_fin = l.endsWith('\n');
        l = nueva + (tenia_fin ? fin_de(l) : QByteArray());
        return true;
    }
    if (p.seccion >= 0) {
        QByteArray& ultima = ini.lineas[size_t(p.ultima)];
        // Without this CRLF, a last line that had no end would run into the inserted key.
        if (!ultima.endsWith('\n'))
            ultima += "\r\n";
        ini.lineas.insert(ini.lineas.begin() + p.ultima + 1, nueva + "\r\n");
        return true;
    }
    // New sections and keys are always written with CRLF ends.
    if (!ini.lineas.empty() && !ini.lineas.back().endsWith('\n'))
        ini.lineas.back() += "\r\n";
    ini.lineas.push_back('[' + a_codificacion(seccion, cod) + "]\r\n");
    ini.lineas.push_back(nueva + "\r\n");
    return true;
}
