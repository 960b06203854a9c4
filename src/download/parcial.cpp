/*
 * Builds, reads and checks the record kept beside an interrupted download, and finds or removes
 * the partial file and record pairs. registro_en_texto writes a fixed header and then the fields
 * in one fixed order, and registro_de_texto accepts only that order with the same value checks, so
 * every record that can be written reads back equal. parcial_utilizable loads the record through
 * leer_registro, which reads only plain files, then matches it against the request and the partial
 * file's size. guardar_registro and borrar_parcial write and remove the pair, and
 * borrar_parciales_viejos sweeps whole folders. Both paths come from junto_a, which returns empty
 * when the target's name fails the containment check, and every caller then leaves the disk alone.
 */
#include "download/parcial.h"

#include "platform/entrada_disco.h"
#include "platform/fichero_atomico.h"
#include "platform/nombres_miembro.h"
#include "platform/rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// First line of every record; registro_de_texto rejects a file whose first line differs from it in
// any byte.
constexpr char cabecera[] = "tarnyx-parcial 1";
// Far above any real record; a file larger than this is not one.
constexpr qsizetype maximo_registro = 8192;
// Upper bound in bytes for the remote name and the server, checked by texto_escribible on write
// and on read.
constexpr qsizetype maximo_valor = 2048;
// Upper bound for a kept ETag, its two quotes included.
constexpr qsizetype maximo_etag = 256;

// entrada_disco and borrar_entrada take std::string paths, so host converts each QString before
// those calls.
std::string host(const QString& ruta) {
    return ruta.toStdString();
}

// The target's own name, after the last separator of either kind.
QString nombre_de(const QString& ruta) {
    // Takes the larger index of the two separators. For "dir\sub/a.zip" the last '/' is at 7,
    // giving "a.zip". With no separator both indexes are -1, so mid(0) returns the whole string. A
    // trailing separator gives an empty name.
    return ruta.mid(std::max(ruta.lastIndexOf('/'), ruta.lastIndexOf('\\')) + 1);
}

// Checks the name with the suffix already added, which is the exact name that reaches the disk; an
// empty target name also yields no path.
QString junto_a(const QString& destino, const char* sufijo) {
    const QString nombre = nombre_de(destino) + QLatin1String(sufijo);
    // The one rule that keeps a name inside its folder, for the name made
    // here as for every other.
    if (nombre_de(destino).isEmpty() || !nombre_contenido(nombre, {}))
        return {};
    return destino + QLatin1String(sufijo);
}

// Names and addresses: UTF-8 that reads back as written, without control
// characters (a line break would start another field).
bool texto_escribible(const QByteArray& v) {
    // An empty value is refused as well as a long one, so a record never has a field with nothing
    // after its key.
    if (v.isEmpty() || v.size() > maximo_valor)
        return false;
    for (char c : v)
        if (uchar(c) < 0x20 || uchar(c) == 0x7f)
            return false;
    // fromUtf8 replaces invalid sequences, so bytes that are not valid UTF-8 fail this round-trip
    // comparison.
    return QString::fromUtf8(v).toUtf8() == v;
}

std::optional<int64_t> numero(const QByteArray& v) {
    // At most 18 digits keeps n*10 + digit below the int64_t limit. A leading zero is refused, so
    // each value has one spelling: "0" passes, "007" does not. Signs are not digits and fail in
    // the loop.
    if (v.isEmpty() || v.size() > 18 || (v.size() > 1 && v[0] == '0'))
        return std::nullopt;
    int64_t n = 0;
    for (char c : v) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// No bounds check here; fecha_http reaches these indexes only after its size check, because &&
// stops at the first false.
bool digitos(const QByteArray& v, qsizetype desde, qsizetype n) {
    for (qsizetype i = desde; i < desde + n; ++i)
        if (v[i] < '0' || v[i] > '9')
            return false;
    return true;
}

bool en_lista(const QByteArray& v, const char* const* lista, int n) {
    for (int i = 0; i < n; ++i)
        if (v == lista[i])
            return true;
    return false;
}

} // namespace

QString ruta_parcial(const QString& destino) {
    return junto_a(destino, sufijo_parcial);
}

QString ruta_registro(const QString& destino) {
    return junto_a(destino, sufijo_registro);
}

// A weak ETag (W/"...") fails because its first byte is not a quote. Inner bytes must be printable
// ASCII other than space and '"'. The two-byte "" passes, with an empty interior.
bool etag_fuerte(const QByteArray& v) {
    if (v.size() < 2 || v.size() > maximo_etag || v.front() != '"' || v.back() != '"')
        return false;
    for (qsizetype i = 1; i + 1 < v.size(); ++i) {
        const uchar c = uchar(v[i]);
        if (c < 0x21 || c == '"' || c > 0x7e)
            return false;
    }
    return true;
}

// The one form a server sends today: "Sun, 06 Nov 1994 08:49:37 GMT".
bool fecha_http(const QByteArray& v) {
    static const char* const dias[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const meses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The fixed layout of 29 bytes: day name 0-2, ", " 3-4, day 5-6, space 7, month 8-10, space
    // 11, year 12-15, space 16, then hh:mm:ss at 17-24 and " GMT" at 25-28. The size test comes
    // first so every index is in range.
    return v.size() == 29 && en_lista(v.left(3), dias, 7) && v.mid(3, 2) == ", " &&
           digitos(v, 5, 2) && v[7] == ' ' && en_lista(v.mid(8, 3), meses, 12) && v[11] == ' ' &&
           digitos(v, 12, 4) && v[16] == ' ' && digitos(v, 17, 2) && v[19] == ':' &&
           digitos(v, 20, 2) && v[22] == ':' && digitos(v, 23, 2) && v.mid(25) == " GMT";
}

QByteArray validador_de(const tipo_registro_parcial& r) {
    // The ETag takes precedence whenever both validators were kept.
    return r.etag.isEmpty() ? r.modificado : r.etag;
}

std::optional<QByteArray> registro_en_texto(const tipo_registro_parcial& r) {
    const QByteArray remoto = r.remoto.toUtf8();
    const QByteArray servidor = r.servidor.toUtf8();
    // The same rules the parser applies, so nothing is written that registro_de_texto would
    // refuse. recibidos may be -1 (not noted) up to tamano.
    if (!texto_escribible(remoto) || !texto_escribible(servidor) || r.tamano <= 0 ||
        (r.etag.isEmpty() && r.modificado.isEmpty()) ||
        (!r.etag.isEmpty() && !etag_fuerte(r.etag)) ||
        (!r.modificado.isEmpty() && !fecha_http(r.modificado)) || r.recibidos > r.tamano ||
        r.recibidos < -1)
        return std::nullopt;
    QByteArray t = QByteArray(cabecera) + '\n';
    t += "remoto " + remoto + '\n';
    t += "servidor " + servidor + '\n';
    t += "tamano " + QByteArray::number(r.tamano) + '\n';
    if (!r.etag.isEmpty())
        t += "etag " + r.etag + '\n';
    if (!r.modificado.isEmpty())
        t += "modificado " + r.modificado + '\n';
    // At -1 the field is left out, and a record read back without it keeps the default -1.
    if (r.recibidos >= 0)
        t += "recibidos " + QByteArray::number(r.recibidos) + '\n';
    return t;
}

std::optional<tipo_registro_parcial> registro_de_texto(const QByteArray& texto) {
    // The text must end in a line break. chopped(1) drops it, so split yields no empty trailing
    // line. A file longer than maximo_registro is not parsed.
    if (texto.size() > maximo_registro || !texto.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lineas = texto.chopped(1).split('\n');
    qsizetype i = 0;
    // The next line when it is this field; the fields come in one order.
    const auto campo = [&](const char* clave) -> std::optional<QByteArray> {
        // The trailing space stops a key from matching a longer key that begins with it.
        const QByteArray prefijo = QByteArray(clave) + ' ';
        if (i >= lineas.size() || !lineas[i].startsWith(prefijo))
            return std::nullopt;
        return lineas[i++].mid(prefijo.size());
    };
    // value(0) gives an empty array on an empty list, which never equals the header.
    if (lineas.value(0) != cabecera)
        return std::nullopt;
    i = 1;
    tipo_registro_parcial r;
    const auto remoto = campo("remoto");
    const auto servidor = campo("servidor");
    const auto tamano = campo("tamano");
    // remoto, servidor and tamano are required and come first, in that order.
    if (!remoto || !servidor || !tamano || !texto_escribible(*remoto) ||
        !texto_escribible(*servidor))
        return std::nullopt;
    r.remoto = QString::fromUtf8(*remoto);
    r.servidor = QString::fromUtf8(*servidor);
    const auto n = numero(*tamano);
    if (!n || *n <= 0)
        return std::nullopt;
    r.tamano = *n;
    // etag and modificado are each optional, but at least one must be present, as the check below
    // enforces.
    if (const auto etag = campo("etag")) {
        if (!etag_fuerte(*etag))
            return std::nullopt;
        r.etag = *etag;
    }
    if (const auto modificado = campo("modificado")) {
        if (!fecha_http(*modificado))
            return std::nullopt;
        r.modificado = *modificado;
    }
    if (r.etag.isEmpty() && r.modificado.isEmpty())
        return std::nullopt;
    if (const auto recibidos = campo("recibidos")) {
        const auto m = numero(*recibidos);
        // recibidos may be 0 but never more than the whole size.
        if (!m || *m > r.tamano)
            return std::nullopt;
        r.recibidos = *m;
    }
    // Any line not consumed rejects the record. If modificado comes before etag, campo("etag")
    // misses, modificado is taken, then campo("recibidos") misses on the etag line and i stops
    // short of the end.
    if (i != lineas.size())
        return std::nullopt;
    return r;
}

namespace {

std::optional<tipo_registro_parcial> leer_registro(const QString& ruta) {
    // The entry kind is checked before opening, so a record path that is not a plain file is never
    // read. Reading one byte past maximo_registro makes an oversized file fail the parser's size
    // check instead of being cut to a smaller record.
    if (entrada_disco(host(ruta)) != tipo_entrada_disco::fichero)
        return std::nullopt;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return registro_de_texto(f.read(maximo_registro + 1));
}

} // namespace

std::optional<tipo_registro_parcial> parcial_utilizable(const QString& destino,
                                                        const QString& remoto,
                                                        const QString& servidor, int64_t& tengo) {
    // tengo stays 0 on every path that returns no record.
    tengo = 0;
    const QString parcial = ruta_parcial(destino);
    const QString registro = ruta_registro(destino);
    if (parcial.isEmpty() || entrada_disco(host(parcial)) != tipo_entrada_disco::fichero)
        return std::nullopt;
    std::optional<tipo_registro_parcial> r = leer_registro(registro);
    if (!r || r->remoto != remoto || r->servidor != servidor)
        return std::nullopt;
    const int64_t tamano = QFileInfo(parcial).size();
    // A partial file as large as the whole is finished, not resumable. When the record noted
    // recibidos, the file must hold exactly that many bytes.
    if (tamano <= 0 || tamano >= r->tamano || (r->recibidos >= 0 && r->recibidos != tamano))
        return std::nullopt;
    tengo = tamano;
    return r;
}

bool guardar_registro(const QString& destino, const tipo_registro_parcial& r) {
    const QString ruta = ruta_registro(destino);
    const std::optional<QByteArray> texto = registro_en_texto(r);
    // Nothing is written when the path is empty or the record cannot be put into text.
    return !ruta.isEmpty() && texto && escribir_entero(ruta, *texto);
}

void borrar_parcial(const QString& destino) {
    // Each path that exists as a name is removed with borrar_entrada; an empty one, from a name
    // failing containment, is skipped.
    for (const QString& ruta : {ruta_registro(destino), ruta_parcial(destino)})
        if (!ruta.isEmpty())
            borrar_entrada(host(ruta));
}

void borrar_parciales_viejos(const std::vector<tipo_carpeta_parciales>& carpetas, bool con_lista,
                             const QDateTime& ahora, int dias) {
    const QString sufijo = QLatin1String(sufijo_registro);
    for (const tipo_carpeta_parciales& c : carpetas) {
        const QDir carpeta(c.carpeta);
        const QStringList registros =
            carpeta.entryList({QStringLiteral("*") + sufijo}, QDir::Files | QDir::Hidden);
        for (const QString& nombre : registros) {
            // The target name is the record's name minus ".part.info"; a file named only
            // ".part.info" leaves it empty and is skipped.
            const QString objetivo = nombre.chopped(sufijo.size());
            const QString destino = carpeta.filePath(objetivo);
            if (objetivo.isEmpty() || !leer_registro(ruta_registro(destino)))
                continue; // not one of ours: left alone
            // Age runs from the newer modification time of the record and the partial file.
            QDateTime ultimo = QFileInfo(ruta_registro(destino)).lastModified();
            const QFileInfo parcial(ruta_parcial(destino));
            if (parcial.exists() && parcial.lastModified() > ultimo)
                ultimo = parcial.lastModified();
            // With dias 7 and a newest change 10 days before ahora, ultimo plus 7 days is still 3
            // days before ahora, so the pair is old.
            const bool viejo = ultimo.addDays(dias) < ahora;
            // The list holds lower-case names, so the target is lower-cased to compare. Without a
            // list, only age decides.
            const bool fuera = con_lista && !c.nombres.contains(objetivo.toLower());
            if (viejo || fuera)
                borrar_parcial(destino);
        }
    }
}
