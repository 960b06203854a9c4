#include "extraccion.h"

#include "archivo_dinamico.h"
#include "forma_archivo.h"

#include "platform/nombres_miembro.h"

#include "i18n/textos.h"
#include "interaccion/trabajo.h"
#include "platform/entrada_disco.h"
#include "platform/ficheros.h"
#include "platform/reemplazo.h"
#include "platform/rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <string>
#include <vector>

namespace {

struct cerrar_lectura {
    void operator()(archive* a) const { api_archivo().read_free(a); }
};
struct cerrar_escritura {
    void operator()(archive* a) const { api_archivo().write_free(a); }
};

// Stored names use "/" (and, from careless Windows tools, "\").
std::string nombre_entrada(const char* crudo) {
    std::string n = crudo ? crudo : "";
    for (char& c : n)
        if (c == '\\')
            c = '/';
    return n;
}

tipo_miembro_archivo miembro_de(archive_entry* e) {
    const tipo_api_archivo& api = api_archivo();
    tipo_miembro_archivo m;
    m.nombre = nombre_entrada(api.entry_pathname(e));
    if (const char* h = api.entry_hardlink(e)) {
        m.clase = clase_miembro::enlace_duro;
        m.objetivo = nombre_entrada(h);
    } else if (api.entry_filetype(e) == AE_IFLNK) {
        m.clase = clase_miembro::enlace;
        const char* t = api.entry_symlink(e);
        m.objetivo = t ? t : "";
    } else if (api.entry_filetype(e) == AE_IFDIR) {
        m.clase = clase_miembro::carpeta;
    } else if (api.entry_filetype(e) != AE_IFREG) {
        m.clase = clase_miembro::otro;
    }
    return m;
}

[[noreturn]] void fallar(const QString& archivo, archive* a) {
    const char* e = a ? api_archivo().error_string(a) : nullptr;
    throw error_extraccion(
        (archivo + ": " + (e ? QString::fromLocal8Bit(e) : "error")).toStdString());
}

// How far the reading is into the archive file, for the busy window.
void avanzar(tipo_trabajo& t, archive* lector) {
    t.hechos.store(std::min<int64_t>(api_archivo().filter_bytes(lector, -1), t.total),
                   std::memory_order_relaxed);
}

// The member's data, checked: libarchive reports a CRC or size mismatch as
// a mere warning on the last block, which must fail the member all the same.
// A cancel stops it between two blocks.
void copiar_datos(const QString& archivo, archive* lector, archive* disco, tipo_trabajo& t) {
    const tipo_api_archivo& api = api_archivo();
    const void* buf;
    size_t n;
    la_int64_t pos;
    for (;;) {
        t.comprobar();
        avanzar(t, lector);
        const int d = api.read_data_block(lector, &buf, &n, &pos);
        if (d == ARCHIVE_EOF)
            return;
        if (d < ARCHIVE_WARN)
            fallar(archivo, lector);
        if (n > 0 && api.write_data_block(disco, buf, n, pos) < ARCHIVE_WARN)
            fallar(archivo, disco);
        if (d != ARCHIVE_OK)
            fallar(archivo, lector);
    }
}

void extraer_zip(const QString& archivo, const QString& destino, tipo_trabajo& t) {
    // The library is loaded before anything is made on disk, so that a
    // system without it is told so with the target left as it was.
    const tipo_api_archivo& api = api_archivo();
    crear_carpetas(destino);
    const std::string raiz = QDir::cleanPath(ruta_host(destino)).toStdString();
    std::unique_ptr<archive, cerrar_lectura> lector(api.read_new());
    std::unique_ptr<archive, cerrar_escritura> disco(api.write_disk_new());
    if (!lector || !disco)
        throw error_extraccion("out of memory");
    api.read_support_format_zip_seekable(lector.get());
    // Entries get absolute paths below the target, so libarchive's own
    // absolute-path and link checks (which would look at the target's own
    // path too) give way to the shared member rule.
    api.write_disk_set_options(disco.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    const std::string host = ruta_host(archivo).toStdString();
    if (api.read_open_filename(lector.get(), host.c_str(), 1 << 20) != ARCHIVE_OK)
        fallar(archivo, lector.get());
    t.total = QFileInfo(ruta_host(archivo)).size();
    archive_entry* e = nullptr;
    for (;;) {
        // Members already written stay; the rest is not begun.
        t.comprobar();
        const int r = api.read_next_header(lector.get(), &e);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN)
            fallar(archivo, lector.get());
        const tipo_miembro_archivo m = miembro_de(e);
        if (!miembro_admitido(raiz, m, entrada_disco))
            continue;
        t.poner_nombre(QString::fromStdString(m.nombre));
        const std::string ruta = ruta_debajo(raiz, m.nombre);
        // A file or link is made under a name of its own beside its place,
        // and takes the place only when whole: a damaged member, or a cancel
        // half-way, leaves the copy that was there (a game's program, the
        // game list) as it was.
        const bool aparte = m.clase != clase_miembro::carpeta;
        // A folder in the member's place gives way only when empty, as
        // libarchive's own writing does.
        if (aparte && entrada_disco(ruta) == tipo_entrada_disco::carpeta &&
            !borrar_carpeta_vacia(QString::fromStdString(ruta)))
            continue;
        const std::string escrita = aparte ? nombre_temporal_junto_a(ruta) : ruta;
        if (m.clase == clase_miembro::enlace_duro)
            api.entry_copy_hardlink(e, ruta_debajo(raiz, m.objetivo).c_str());
        api.entry_copy_pathname(e, escrita.c_str());
        const int w = api.write_header(disco.get(), e);
        if (w == ARCHIVE_FAILED)
            continue; // refused by libarchive's own checks
        if (w < ARCHIVE_WARN)
            fallar(archivo, disco.get());
        try {
            if (m.clase == clase_miembro::fichero)
                copiar_datos(archivo, lector.get(), disco.get(), t);
            if (api.write_finish_entry(disco.get()) < ARCHIVE_WARN)
                fallar(archivo, disco.get());
            // Windows makes a link only with a privilege, and Wine's call
            // says it made one and makes nothing: a link the system did not
            // make is left out, as one libarchive refuses.
            if (m.clase == clase_miembro::enlace &&
                entrada_disco(escrita) == tipo_entrada_disco::nada)
                continue;
            std::string error;
            if (aparte && !reemplazar_entrada(escrita, ruta, error))
                throw error_extraccion((archivo + ": " + QString::fromStdString(m.nombre) + ": " +
                                        QString::fromLocal8Bit(error.c_str()))
                                           .toStdString());
        } catch (...) {
            if (aparte) {
                api.write_finish_entry(disco.get());
                borrar_entrada(escrita);
            }
            throw;
        }
        t.miembros.fetch_add(1, std::memory_order_relaxed);
        avanzar(t, lector.get());
    }
    if (api.write_close(disco.get()) < ARCHIVE_WARN)
        fallar(archivo, disco.get());
}

} // namespace

bool es_zip(const QString& archivo) {
    QFile f(ruta_host(archivo));
    if (!f.open(QIODevice::ReadOnly))
        throw error_extraccion((archivo + ": " + f.errorString()).toStdString());
    const qint64 tamano = f.size();
    const qint64 desde = std::max<qint64>(0, tamano - cola_zip);
    if (!f.seek(desde))
        return false;
    return tiene_fin_zip(f.readAll());
}

namespace {

// The unpacking runs on a worker, the busy window in unpacking mode.
void extraer_zip_aparte(const QString& archivo, const QString& destino) {
    tipo_trabajo t(modo_descompresion);
    t.poner_nombre(archivo);
    en_trabajador(t, [&] { extraer_zip(archivo, destino, t); });
}

} // namespace

void descomprime_zip(const QString& archivo, const QString& destino) {
    if (es_zip(archivo))
        extraer_zip_aparte(archivo, destino);
}

void unzip_all(const QString& destino, const QString& archivo) {
    // A file that is not a ZIP archive brought nothing: it goes, and the
    // caller hears of it (a first start would otherwise have no list and no
    // word of why).
    if (!es_zip(archivo)) {
        borrar_fichero(archivo);
        throw error_extraccion(
            texto_propio(tipo_texto::no_es_zip).arg(ruta_visible(archivo)).toStdString());
    }
    extraer_zip_aparte(archivo, destino);
    borrar_fichero(archivo);
}
