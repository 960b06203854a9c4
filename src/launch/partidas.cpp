#include "launch/partidas.h"

#include "download/archivo_dinamico.h"
#include "download/extraccion.h"
#include "interaccion/trabajo.h"
#include "launch/crc32.h"
#include "platform/arbol.h"
#include "platform/ficheros.h"
#include "platform/nombres_miembro.h"
#include "platform/rutas.h"
#include "settings/ajustes.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <memory>

namespace {

// One file of the folder as it was noted down. Its origin tells what its
// disappearance means: an archive member must be deleted again after each
// unpacking, a kept file must leave the saves.
enum class tipo_origen : char {
    archivo = 'a',  // an archive member as unpacked
    partida = 'g',  // a kept file the archive does not have
    sustituto = 'm' // a kept file put over an archive member
};

struct tipo_anotado {
    tipo_origen origen = tipo_origen::archivo;
    int64_t tamano = 0;
    int64_t modificado = 0;
};

struct tipo_registro {
    QString dir;
    QString archivo;
    std::optional<tipo_huella_fichero> huella_archivo;
    tipo_proceso proceso;
    QHash<QString, tipo_anotado> ficheros; // by name ("/" between percent-encoded parts)
};

const char* const cabecera = "tarnyx-huellas 1";

void comprobar(tipo_trabajo* t) {
    if (t)
        t->comprobar();
}

// A name as a line of a record holds it: each part percent-encoded, so
// blanks, line ends and separators inside a part survive.
QString clave_de(const QStringList& partes) {
    QStringList c;
    for (const QString& p : partes)
        c << QString::fromLatin1(QUrl::toPercentEncoding(p));
    return c.join(u'/');
}

QStringList partes_de(const QString& clave) {
    QStringList r;
    for (const QString& p : clave.split(u'/'))
        r << QUrl::fromPercentEncoding(p.toLatin1());
    return r;
}

QString codificar(const QString& s) {
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

// Whether a name the game (or a record) gives stays inside its folder: the
// one containment rule on the whole name, and no part that holds a
// separator of its own (a POSIX file called "..\x" would be two parts, one
// of them "..", once the name is written the Windows way).
bool nombre_admitido(const QStringList& partes) {
    for (const QString& p : partes)
        if (p.isEmpty() || p.contains(u'/') || p.contains(u'\\'))
            return false;
    return nombre_contenido(partes.join(u'\\'), tipo_contencion{.sin_dos_puntos = true});
}

QString normal(const QString& d) {
    return cambiar_path(d);
}

QString fichero_registro(const QString& b, const QString& d) {
    const QByteArray n = normal(d).toLower().toUtf8();
    const uint32_t c =
        crc32_bloque(0xFFFFFFFFu, reinterpret_cast<const unsigned char*>(n.constData()),
                     size_t(n.size())) ^
        0xFFFFFFFFu;
    return b + "TEMP\\.huellas\\" + QString::number(c, 16).rightJustified(8, u'0') + ".txt";
}

std::optional<tipo_registro> leer_registro_de(const QString& ruta) {
    QByteArray datos;
    if (!leer_fichero(ruta, datos))
        return std::nullopt;
    const QList<QByteArray> lineas = datos.split('\n');
    if (lineas.isEmpty() || lineas[0] != cabecera)
        return std::nullopt;
    tipo_registro r;
    bool con_carpeta = false;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QList<QByteArray> c = lineas[i].split(' ');
        const QByteArray& k = c[0];
        if (k == "carpeta" && c.size() == 2) {
            r.dir = QUrl::fromPercentEncoding(c[1]);
            con_carpeta = true;
        } else if (k == "archivo" && c.size() >= 2) {
            r.archivo = QUrl::fromPercentEncoding(c[1]);
            if (c.size() == 4)
                r.huella_archivo = tipo_huella_fichero{c[2].toLongLong(), c[3].toLongLong()};
        } else if (k == "proceso" && c.size() == 3) {
            r.proceso = {c[1].toLongLong(), c[2].toLongLong()};
        } else if (k.size() == 1 && c.size() == 4 && (k[0] == 'a' || k[0] == 'g' || k[0] == 'm')) {
            r.ficheros.insert(QString::fromLatin1(c[3]),
                              {tipo_origen(k[0]), c[1].toLongLong(), c[2].toLongLong()});
        }
    }
    if (!con_carpeta)
        return std::nullopt;
    return r;
}

std::optional<tipo_registro> leer_registro(const QString& b, const QString& d) {
    std::optional<tipo_registro> r = leer_registro_de(fichero_registro(b, d));
    // Another folder name with the same record name is not this game's.
    if (r && normal(r->dir).compare(normal(d), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return r;
}

bool escribir_registro(const QString& b, const tipo_registro& r) {
    QByteArray s = QByteArray(cabecera) + '\n';
    s += "carpeta " + codificar(r.dir).toLatin1() + '\n';
    s += "archivo " + codificar(r.archivo).toLatin1();
    if (r.huella_archivo)
        s += ' ' + QByteArray::number(r.huella_archivo->tamano) + ' ' +
             QByteArray::number(r.huella_archivo->modificado);
    s += '\n';
    if (r.proceso.id > 0)
        s += "proceso " + QByteArray::number(r.proceso.id) + ' ' +
             QByteArray::number(r.proceso.inicio) + '\n';
    for (auto it = r.ficheros.cbegin(); it != r.ficheros.cend(); ++it)
        s += char(it->origen) + QByteArray(" ") + QByteArray::number(it->tamano) + ' ' +
             QByteArray::number(it->modificado) + ' ' + it.key().toLatin1() + '\n';
    const QString ruta = fichero_registro(b, r.dir);
    crear_carpetas(b + "TEMP\\.huellas");
    return escribir_fichero(ruta, s);
}

// The list of files the game deleted, one name a line, kept with the saves.
QSet<QString> leer_borrados(const QString& b, const QString& d) {
    QSet<QString> r;
    QByteArray datos;
    if (!leer_fichero(fichero_borrados(b, d), datos))
        return r;
    for (const QByteArray& l : datos.split('\n'))
        if (!l.isEmpty())
            r.insert(QString::fromLatin1(l));
    return r;
}

bool escribir_borrados(const QString& b, const QString& d, const QSet<QString>& borrados) {
    const QString ruta = fichero_borrados(b, d);
    if (borrados.isEmpty())
        return borrar_fichero(ruta);
    QStringList orden(borrados.begin(), borrados.end());
    orden.sort();
    QByteArray s;
    for (const QString& n : orden)
        s += n.toLatin1() + '\n';
    crear_carpetas(carpeta_partidas(b, d).section(u'\\', 0, -2));
    return escribir_fichero(ruta, s);
}

QString ruta_de(const QString& raiz, const QStringList& partes) {
    return raiz + "\\" + partes.join(u'\\');
}

// CRC-32 of a file's content; nothing when it cannot be read.
std::optional<uint32_t> crc_de_fichero(const QString& ruta, tipo_trabajo* t) {
    QFile f(ruta_host(ruta));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    uint32_t r = 0xFFFFFFFFu;
    QByteArray bloque(1 << 20, Qt::Uninitialized);
    for (;;) {
        comprobar(t);
        const qint64 n = f.read(bloque.data(), bloque.size());
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        r = crc32_bloque(r, reinterpret_cast<const unsigned char*>(bloque.constData()), size_t(n));
    }
    return r ^ 0xFFFFFFFFu;
}

struct cerrar_lector {
    void operator()(archive* a) const { api_archivo().read_free(a); }
};

// The CRC-32 of the archive members named (by record name), read from a ZIP
// archive in one pass that ends once all are found. Members that cannot be
// read, and every member of another kind of archive, are left out: their
// files then count as changed, which keeps them rather than lose them.
QHash<QString, uint32_t> crc_de_miembros(const QString& archivo, const QSet<QString>& buscados,
                                         tipo_trabajo* t) {
    QHash<QString, uint32_t> r;
    if (buscados.isEmpty())
        return r;
    try {
        if (!archivo.endsWith(".zip", Qt::CaseInsensitive) || !es_zip(archivo))
            return r;
        const tipo_api_archivo& api = api_archivo();
        std::unique_ptr<archive, cerrar_lector> lector(api.read_new());
        if (!lector)
            return r;
        api.read_support_format_zip_seekable(lector.get());
        const std::string host = ruta_host(archivo).toStdString();
        if (api.read_open_filename(lector.get(), host.c_str(), 1 << 20) != ARCHIVE_OK)
            return r;
        archive_entry* e = nullptr;
        while (r.size() < buscados.size()) {
            comprobar(t);
            if (api.read_next_header(lector.get(), &e) != ARCHIVE_OK)
                break;
            // Stored names as the unpacking reads them: "\" taken for "/".
            std::string crudo = api.entry_pathname(e) ? api.entry_pathname(e) : "";
            for (char& c : crudo)
                if (c == '\\')
                    c = '/';
            QStringList partes;
            for (const std::string& p : partes_de_nombre(crudo))
                partes << QString::fromStdString(p);
            const QString clave = clave_de(partes);
            if (!buscados.contains(clave))
                continue;
            uint32_t c = 0xFFFFFFFFu;
            const void* buf;
            size_t n;
            la_int64_t pos;
            int d;
            while ((d = api.read_data_block(lector.get(), &buf, &n, &pos)) == ARCHIVE_OK) {
                comprobar(t);
                c = crc32_bloque(c, static_cast<const unsigned char*>(buf), n);
            }
            if (d == ARCHIVE_EOF)
                r.insert(clave, c ^ 0xFFFFFFFFu);
        }
    } catch (const trabajo_cancelado&) {
        throw;
    } catch (const std::exception&) {
        // No library, or an archive that cannot be read: no member is known.
    }
    return r;
}

std::optional<tipo_huella_fichero> huella(const QString& ruta) {
    return huella_de_fichero(ruta);
}

} // namespace

QString carpeta_juego_temp(const QString& b, const QString& d) {
    if (!nombre_contenido(d, {.admite_nul = true}))
        return {};
    return cambiar_path(b + "TEMP" + "\\" + d);
}

QString carpeta_partidas(const QString& b, const QString& d) {
    if (!nombre_contenido(d, {.admite_nul = true}))
        return {};
    return cambiar_path(b + "saves" + "\\" + d);
}

QString fichero_borrados(const QString& b, const QString& d) {
    const QString c = carpeta_partidas(b, d);
    return c.isEmpty() ? QString() : c + ".borrados";
}

tipo_resultado_partidas devolver_partidas(const QString& b, const QString& d,
                                          const QString& archivo, tipo_trabajo* t) {
    tipo_resultado_partidas r;
    const QString juego = carpeta_juego_temp(b, d);
    const QString partidas = carpeta_partidas(b, d);
    if (juego.isEmpty())
        return r;

    tipo_registro reg;
    reg.dir = d;
    reg.archivo = archivo;
    reg.huella_archivo = huella(archivo);

    // What the game deleted stays deleted.
    for (const QString& clave : leer_borrados(b, d)) {
        comprobar(t);
        const QStringList partes = partes_de(clave);
        if (nombre_admitido(partes) && !borrar_fichero_debajo(juego, partes))
            r.fallidos << partes.join(u'\\');
    }

    // The fresh folder is walked once: what the saves put over it is
    // noted down from the copies themselves.
    for (const tipo_fichero_arbol& f : ficheros_del_arbol(juego))
        reg.ficheros.insert(clave_de(f.partes), {tipo_origen::archivo, f.tamano, f.modificado});

    for (const tipo_fichero_arbol& f : ficheros_del_arbol(partidas)) {
        comprobar(t);
        if (!nombre_admitido(f.partes))
            continue;
        if (!copiar_fichero_debajo(ruta_de(partidas, f.partes), juego, f.partes)) {
            r.fallidos << f.partes.join(u'\\');
            continue;
        }
        ++r.copiados;
        const QString clave = clave_de(f.partes);
        const tipo_origen o =
            reg.ficheros.contains(clave) ? tipo_origen::sustituto : tipo_origen::partida;
        // A copy that cannot be looked at is left out of the record: the
        // next take then keeps it as new, which loses nothing.
        const std::optional<tipo_fichero_arbol> h = fichero_del_arbol(juego, f.partes);
        if (h)
            reg.ficheros.insert(clave, {o, h->tamano, h->modificado});
        else
            reg.ficheros.remove(clave);
    }
    if (!escribir_registro(b, reg))
        r.fallidos << fichero_registro(b, d);
    return r;
}

tipo_resultado_partidas guardar_partidas(const QString& b, const QString& d, tipo_trabajo* t) {
    tipo_resultado_partidas r;
    const QString juego = carpeta_juego_temp(b, d);
    const QString partidas = carpeta_partidas(b, d);
    // Without the folder there is nothing the game did; without its record
    // nothing to compare with.
    if (juego.isEmpty() || !existe_carpeta(juego))
        return r;
    const std::optional<tipo_registro> reg = leer_registro(b, d);
    if (!reg)
        return r;

    QSet<QString> borrados = leer_borrados(b, d);
    const QSet<QString> borrados_antes = borrados;
    QSet<QString> presentes;
    std::vector<tipo_fichero_arbol> a_copiar;
    std::vector<tipo_fichero_arbol> dudosos; // same size, another time
    for (tipo_fichero_arbol& f : ficheros_del_arbol(juego)) {
        comprobar(t);
        if (!nombre_admitido(f.partes))
            continue; // a name that would leave the saves folder is never kept
        const QString clave = clave_de(f.partes);
        presentes.insert(clave);
        const auto it = reg->ficheros.constFind(clave);
        if (it == reg->ficheros.cend()) {
            a_copiar.push_back(std::move(f));
        } else if (it->tamano == f.tamano && it->modificado == f.modificado) {
            // unchanged since it was noted down
        } else if (it->origen == tipo_origen::archivo && it->tamano == f.tamano) {
            dudosos.push_back(std::move(f));
        } else {
            a_copiar.push_back(std::move(f));
        }
    }

    if (!dudosos.empty()) {
        // Only an archive that is still the one unpacked can tell.
        QHash<QString, uint32_t> crc_miembros;
        if (reg->huella_archivo && huella(reg->archivo) == reg->huella_archivo) {
            QSet<QString> buscados;
            for (const tipo_fichero_arbol& f : dudosos)
                buscados.insert(clave_de(f.partes));
            crc_miembros = crc_de_miembros(reg->archivo, buscados, t);
        }
        for (tipo_fichero_arbol& f : dudosos) {
            const auto c = crc_miembros.constFind(clave_de(f.partes));
            if (c != crc_miembros.cend() && crc_de_fichero(ruta_de(juego, f.partes), t) == *c)
                continue;
            a_copiar.push_back(std::move(f));
        }
    }

    for (const tipo_fichero_arbol& f : a_copiar) {
        comprobar(t);
        if (copiar_fichero_debajo(ruta_de(juego, f.partes), partidas, f.partes)) {
            ++r.copiados;
            borrados.remove(clave_de(f.partes));
        } else {
            r.fallidos << f.partes.join(u'\\');
        }
    }

    // What the game deleted: an archive member is deleted again after each
    // unpacking; a kept file leaves the saves.
    for (auto it = reg->ficheros.cbegin(); it != reg->ficheros.cend(); ++it) {
        if (presentes.contains(it.key()))
            continue;
        const QStringList partes = partes_de(it.key());
        if (!nombre_admitido(partes))
            continue;
        if (it->origen != tipo_origen::archivo && !borrar_fichero_debajo(partidas, partes))
            r.fallidos << partes.join(u'\\');
        if (it->origen != tipo_origen::partida)
            borrados.insert(it.key());
    }
    if (borrados != borrados_antes && !escribir_borrados(b, d, borrados))
        r.fallidos << fichero_borrados(b, d);
    if (existe_carpeta(partidas))
        borrar_carpetas_vacias_debajo(partidas);
    return r;
}

bool hay_carpeta_anotada(const QString& b, const QString& d) {
    const QString juego = carpeta_juego_temp(b, d);
    return !juego.isEmpty() && existe_carpeta(juego) && existe_fichero(fichero_registro(b, d));
}

void anotar_proceso(const QString& b, const QString& d, const tipo_proceso& p) {
    std::optional<tipo_registro> reg = leer_registro(b, d);
    if (!reg)
        return;
    reg->proceso = p;
    escribir_registro(b, *reg);
}

bool juego_en_marcha(const QString& b, const QString& d) {
    const std::optional<tipo_registro> reg = leer_registro(b, d);
    return reg && proceso_vivo(reg->proceso);
}

void quitar_carpeta_juego(const QString& b, const QString& d) {
    const QString juego = carpeta_juego_temp(b, d);
    if (juego.isEmpty())
        return;
    borrar_carpeta_entera(juego);
    borrar_fichero(fichero_registro(b, d));
}

QStringList juegos_desempaquetados(const QString& b) {
    QStringList r;
    for (const tipo_fichero_arbol& f : ficheros_del_arbol(b + "TEMP\\.huellas")) {
        if (f.partes.size() != 1)
            continue;
        const std::optional<tipo_registro> reg =
            leer_registro_de(b + "TEMP\\.huellas\\" + f.partes[0]);
        if (reg && !carpeta_juego_temp(b, reg->dir).isEmpty())
            r << reg->dir;
    }
    return r;
}

namespace {

// Keeps the saves of every noted-down game that no longer runs and removes
// its folder; gives back the games left in place and those that failed.
void recoger(const QString& b, tipo_trabajo* t, QStringList& quedan, QStringList& fallidos) {
    for (const QString& d : juegos_desempaquetados(b)) {
        comprobar(t);
        if (juego_en_marcha(b, d)) {
            quedan << d;
            continue;
        }
        if (!existe_carpeta(carpeta_juego_temp(b, d))) {
            borrar_fichero(fichero_registro(b, d));
            continue;
        }
        if (guardar_partidas(b, d, t).ok()) {
            quitar_carpeta_juego(b, d);
        } else {
            quedan << d;
            fallidos << d;
        }
    }
}

} // namespace

QStringList recoger_al_cerrar(const QString& b, tipo_trabajo* t) {
    QStringList quedan, fallidos;
    const QString temp = b + "TEMP";
    if (!existe_carpeta(temp))
        return fallidos;
    try {
        recoger(b, t, quedan, fallidos);
    } catch (const trabajo_cancelado&) {
        // A cancelled take leaves every folder not yet taken for the next
        // start; nothing of them is lost.
        quedan = juegos_desempaquetados(b);
    }
    if (quedan.isEmpty()) {
        borrar_carpeta_entera(temp);
        return fallidos;
    }
    // The rest of TEMP goes; the first folder of each game left stays whole
    // (a folder name may have several parts), with the records.
    QSet<QString> conservar{".huellas"};
    for (const QString& d : quedan)
        conservar.insert(cambiar_path(d).section(u'\\', 0, 0, QString::SectionSkipEmpty));
    for (const QString& nombre : entradas_de_carpeta(temp)) {
        if (conservar.contains(nombre))
            continue;
        const QString ruta = temp + "\\" + nombre;
        if (existe_carpeta(ruta) && !borrar_carpeta_entera(ruta))
            continue;
        borrar_fichero(ruta);
    }
    return fallidos;
}

QStringList recoger_al_arrancar(const QString& b, tipo_trabajo* t) {
    QStringList quedan, fallidos;
    recoger(b, t, quedan, fallidos);
    return fallidos;
}

tipo_resumen_partidas resumen_partidas(const QString& b, const QString& d) {
    tipo_resumen_partidas r;
    const QString partidas = carpeta_partidas(b, d);
    if (partidas.isEmpty())
        return r;
    QDateTime ultima;
    for (const tipo_fichero_arbol& f : ficheros_del_arbol(partidas)) {
        ++r.ficheros;
        const QDateTime cuando = fecha_de_fichero(ruta_de(partidas, f.partes));
        if (cuando.isValid() && (!ultima.isValid() || cuando > ultima))
            ultima = cuando;
    }
    // A list of deleted files is part of the saves too: its time counts.
    const QDateTime borrados = fecha_de_fichero(fichero_borrados(b, d));
    if (borrados.isValid() && (!ultima.isValid() || borrados > ultima))
        ultima = borrados;
    r.ultima = ultima;
    r.hay = r.ficheros > 0 || borrados.isValid();
    return r;
}

bool borrar_partidas(const QString& b, const QString& d) {
    const QString partidas = carpeta_partidas(b, d);
    if (partidas.isEmpty())
        return true;
    const bool carpeta = borrar_carpeta_entera(partidas);
    const bool lista = borrar_fichero(fichero_borrados(b, d));
    return carpeta && lista;
}
