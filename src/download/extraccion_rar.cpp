// Unpacking a RAR archive through the RAR reader, on a worker with the busy
// window up. A failure is one message that names the archive and says what
// went wrong, and the caller stops: a launch over a half-filled folder would
// start a game that is not there.
#include "extraccion.h"

#include "forma_archivo.h"
#include "rar.h"

#include "i18n/textos.h"
#include "interaccion/trabajo.h"
#include "platform/biblioteca_unrar.h"
#include "platform/ficheros.h"
#include "platform/rutas.h"

#include <QFile>
#include <algorithm>

namespace {

// What the reader and the library's questions left behind.
struct tipo_fallo_rar {
    bool biblioteca = true;
    QString fallo_biblioteca; // why it cannot be used
    uint32_t apertura = 0;    // the library's answer to the open
    int codigo = 0;           // the last result of the pass
    QString volumen;          // the part the library asked for and did not find
    bool password = false;    // the library asked for a password
    bool cifrado = false;     // the headers or a member say so
    bool marca = false;       // the file carries a RAR marker
};

QString nombre_de(const QString& ruta) {
    return ruta.mid(std::max(ruta.lastIndexOf('\\'), ruta.lastIndexOf('/')) + 1);
}

// Whether the file carries a RAR marker where the reader looks for one: an
// archive whose main header is damaged is still a RAR archive.
bool con_marca_rar(const QString& archivo) {
    QFile f(ruta_host(archivo));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    tipo_forma_archivo forma;
    // A self-extracting program is at most 4 MiB; the marker follows it.
    for (int i = 0; i < 65 && !forma.es(tipo_archivo::rar); ++i) {
        const QByteArray b = f.read(1 << 16);
        if (b.isEmpty())
            break;
        forma.agregar(b.constData(), size_t(b.size()));
    }
    return forma.es(tipo_archivo::rar);
}

QString texto_fallo(const QString& archivo, const tipo_fallo_rar& f) {
    const QString n = nombre_de(archivo);
    if (!f.biblioteca)
        return con_detalle(texto_propio(tipo_texto::rar_sin_biblioteca)
                               .arg(n, QString::fromUtf8(nombre_biblioteca_unrar())),
                           f.fallo_biblioteca);
    // Neither decoder decrypts: a password, right or wrong, changes nothing.
    if (f.password || f.cifrado || f.codigo == ERAR_MISSING_PASSWORD ||
        f.codigo == ERAR_BAD_PASSWORD)
        return texto_propio(tipo_texto::rar_con_password).arg(n);
    if (!f.volumen.isEmpty())
        return texto_propio(tipo_texto::rar_falta_volumen).arg(n, nombre_de(f.volumen));
    switch (f.apertura) {
    case ERAR_SUCCESS:
        break;
    case ERAR_BAD_ARCHIVE:
        if (f.marca)
            return texto_propio(tipo_texto::rar_danado).arg(n);
        return texto_propio(tipo_texto::rar_no_es_rar).arg(n);
    case ERAR_EOPEN:
        return texto_propio(tipo_texto::fichero_no_legible).arg(ruta_visible(archivo));
    case ERAR_NO_MEMORY:
        return texto_propio(tipo_texto::no_descomprime).arg(n);
    default:
        return texto_propio(tipo_texto::rar_danado).arg(n);
    }
    switch (f.codigo) {
    case ERAR_UNKNOWN_FORMAT:
    case ERAR_LARGE_DICT:
        return texto_propio(tipo_texto::rar_formato).arg(n);
    // The disk (full, not writable), or the memory.
    case ERAR_NO_MEMORY:
    case ERAR_ECREATE:
    case ERAR_ECLOSE:
    case ERAR_EWRITE:
        return texto_propio(tipo_texto::no_descomprime).arg(n);
    default:
        return texto_propio(tipo_texto::rar_danado).arg(n);
    }
}

// A library that cannot be used is told in the archive's one message. No
// question goes to the user: a part that is not beside the first one is
// missing, and a password would not help. False when the library is unusable.
bool preparar_rar(TRAR& rar, tipo_fallo_rar& fallo) {
    if (!rar.DLLLoaded()) {
        fallo.biblioteca = false;
        fallo.fallo_biblioteca = rar.DLLFault();
        return false;
    }
    rar.onNextVolumeRequired = [&fallo](TRARArchive*, const QString& pedido, QString&,
                                        bool& cancelar) {
        fallo.volumen = pedido;
        cancelar = true;
    };
    rar.onPasswordRequired = [&fallo](TRARArchive*, const QString&, QByteArray&, bool& cancelar) {
        fallo.password = true;
        cancelar = true;
    };
    return true;
}

} // namespace

void descomprime_rar(const QString& archivo, const QString& destino) {
    tipo_trabajo t(modo_descompresion);
    t.poner_nombre(archivo);
    tipo_fallo_rar fallo;
    const bool completo = en_trabajador(t, [&] {
        TRAR rar(nullptr, false);
        if (!preparar_rar(rar, fallo))
            return false;
        QString miembro;
        int64_t previos = 0;
        rar.onProgress = [&](TRARArchive* a, const TRARProgressInfo& p) {
            if (p.fileName != miembro) {
                t.miembros.fetch_add(1, std::memory_order_relaxed);
                miembro = p.fileName;
                previos = t.hechos.load(std::memory_order_relaxed);
                t.poner_nombre(miembro);
            }
            t.hechos.store(previos + p.fileBytesDone, std::memory_order_relaxed);
            // The member being written is dropped by the reader, which
            // removes its partial file; no later member is begun.
            if (t.cancelado)
                a->abort = true;
        };
        // extractArchive's two passes, with the job told the archive's size
        // between them: the counting pass gathers it, and the reader counts
        // bytes per member only.
        crear_carpetas(ITBS(destino));
        rar.prepareArchive(archivo);
        bool r = false;
        if (rar.openResult() == ERAR_SUCCESS && rar.DLLLoaded()) {
            t.total.store(rar.archiveInfo().unCompressedSize, std::memory_order_relaxed);
            r = rar.extractPreparedArchive(archivo, destino, QString());
        }
        fallo.apertura = rar.openResult();
        fallo.codigo = rar.lastResult();
        fallo.cifrado = rar.archiveInfo().headerEncrypted;
        if (!r && fallo.apertura == ERAR_BAD_ARCHIVE)
            fallo.marca = con_marca_rar(archivo);
        return r;
    });
    if (completo)
        return;
    // A cancel is the user's, not a fault of the archive.
    t.comprobar();
    throw error_extraccion_explicada(texto_fallo(archivo, fallo).toStdString());
}

void comprobar_rar(const QString& archivo) {
    tipo_trabajo t(modo_comprobacion);
    t.poner_nombre(archivo);
    tipo_fallo_rar fallo;
    const bool sano = en_trabajador(t, [&] {
        TRAR rar(nullptr, false);
        if (!preparar_rar(rar, fallo))
            return false;
        rar.onListFile = [&](TRARArchive* a, const TRARFileItem& f) {
            fallo.cifrado = fallo.cifrado || f.encrypted;
            if (t.cancelado)
                a->abort = true;
        };
        const bool r = rar.listArchive(archivo);
        fallo.apertura = rar.openResult();
        fallo.codigo = rar.lastResult();
        fallo.cifrado = fallo.cifrado || rar.archiveInfo().headerEncrypted;
        if (!r && fallo.apertura == ERAR_BAD_ARCHIVE)
            fallo.marca = con_marca_rar(archivo);
        return r && !fallo.cifrado;
    });
    if (sano)
        return;
    t.comprobar();
    throw error_extraccion_explicada(texto_fallo(archivo, fallo).toStdString());
}
