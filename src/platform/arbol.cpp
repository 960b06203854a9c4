/*
 * Walks and edits the folder trees a game writes into. Windows-form paths become host paths
 * through ruta_host, and listings come from the so:: walkers. Copies and deletions reach their
 * target through camino_debajo, which checks each folder on the way so that nothing but a real
 * folder is passed through. A copy is written beside its target with the suffix ".tarnyx-copia"
 * and then renamed over it.
 */
#include "platform/arbol.h"

#include "platform/arbol_so.h"
#include "platform/entrada_disco.h"
#include "platform/rutas.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The conversion goes through UTF-16 so that names outside ASCII come through on both systems.
fs::path host(const QString& ruta_windows) {
    return fs::path(ruta_host(ruta_windows).toStdU16String());
}

QString texto(const fs::path& p) {
    return QString::fromStdU16String(p.u16string());
}

tipo_entrada_disco entrada(const fs::path& p) {
    return entrada_disco(texto(p).toStdString());
}

// The host path below raiz, or empty when a folder on the way is a link or
// not a folder (what a game or an archive left there must not redirect a
// write). With crear the missing folders are made.
fs::path camino_debajo(const QString& raiz, const QStringList& partes, bool crear) {
    // Only the root may be created whole with create_directories; it must then be a folder. Each
    // component but the last is checked, and the last is returned unchecked for the caller to
    // judge. For example, {"SAVE","a.dat"} checks raiz\SAVE and returns raiz\SAVE\a.dat.
    fs::path p = host(raiz);
    std::error_code ec;
    if (crear && entrada(p) == tipo_entrada_disco::nada)
        fs::create_directories(p, ec);
    if (entrada(p) != tipo_entrada_disco::carpeta)
        return {};
    for (qsizetype i = 0; i + 1 < partes.size(); ++i) {
        p /= partes[i].toStdU16String();
        switch (entrada(p)) {
        case tipo_entrada_disco::carpeta:
            break;
        case tipo_entrada_disco::nada:
            // create_directory makes one level at a time, so each new folder is itself checked in
            // the step after it.
            if (!crear || !fs::create_directory(p, ec))
                return {};
            break;
        default:
            return {};
        }
    }
    return p / partes.back().toStdU16String();
}

// Walks depth first. camino holds the components from the root: each name is pushed before its
// entry and popped after it, so every file gets its full relative path. A subfolder that cannot be
// read adds nothing.
void recorrer(const std::string& carpeta, QStringList& camino, std::vector<tipo_fichero_arbol>& r) {
    std::vector<so::tipo_entrada_arbol> entradas;
    if (!so::entradas_del_arbol(carpeta, entradas))
        return;
    for (const so::tipo_entrada_arbol& e : entradas) {
        camino.push_back(QString::fromStdString(e.nombre));
        if (e.carpeta)
            recorrer(carpeta + so::separador_host + e.nombre, camino, r);
        else
            r.push_back({camino, e.tamano, e.modificado});
        camino.pop_back();
    }
}

} // namespace

std::vector<tipo_fichero_arbol> ficheros_del_arbol(const QString& carpeta) {
    std::vector<tipo_fichero_arbol> r;
    const std::string raiz = ruta_host(carpeta).toStdString();
    if (entrada_disco(raiz) != tipo_entrada_disco::carpeta)
        return r;
    QStringList camino;
    recorrer(raiz, camino, r);
    return r;
}

std::optional<tipo_fichero_arbol> fichero_del_arbol(const QString& raiz,
                                                    const QStringList& partes) {
    // The components are joined with the host separator; an empty list gives nothing.
    std::string ruta = ruta_host(raiz).toStdString();
    for (const QString& p : partes)
        ruta += so::separador_host + p.toStdString();
    so::tipo_entrada_arbol e;
    if (partes.isEmpty() || !so::fichero_de_arbol(ruta, e))
        return std::nullopt;
    return tipo_fichero_arbol{partes, e.tamano, e.modificado};
}

QStringList entradas_de_carpeta(const QString& carpeta) {
    QStringList r;
    std::error_code ec;
    // An error stops the listing, which keeps the names read so far.
    for (fs::directory_iterator it(host(carpeta), ec), fin; !ec && it != fin; it.increment(ec))
        r << texto(it->path().filename());
    return r;
}

QDateTime fecha_de_fichero(const QString& ruta) {
    // QFileInfo's lastModified gives local time.
    const QFileInfo f(ruta_host(ruta));
    return f.exists() ? f.lastModified() : QDateTime();
}

bool copiar_fichero_debajo(const QString& origen, const QString& raiz, const QStringList& partes) {
    if (partes.isEmpty())
        return false;
    const fs::path desde = host(origen);
    const fs::path hacia = camino_debajo(raiz, partes, true);
    if (hacia.empty())
        return false;
    std::error_code ec;
    // The source's time is read first, so a missing source fails before anything is written.
    const fs::file_time_type cambio = fs::last_write_time(desde, ec);
    if (ec)
        return false;
    fs::path aparte = hacia;
    aparte += u".tarnyx-copia";
    // A copy left aside by an earlier failed attempt is removed first.
    fs::remove(aparte, ec);
    if (!fs::copy_file(desde, aparte, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(aparte, ec);
        return false;
    }
    // The time is set on the copy aside, so the renamed file already carries it; a failure here is
    // ignored.
    fs::last_write_time(aparte, cambio, ec);
    // A folder in the file's place is not replaced; a file or a link is
    // (the link itself, never what it leads to).
    if (entrada(hacia) == tipo_entrada_disco::carpeta) {
        fs::remove(aparte, ec);
        return false;
    }
    // Until this rename the old file stays as it was; when the rename fails, the copy aside is
    // removed.
    fs::rename(aparte, hacia, ec);
    if (ec) {
        fs::remove(aparte, ec);
        return false;
    }
    return true;
}

bool borrar_fichero_debajo(const QString& raiz, const QStringList& partes) {
    if (partes.isEmpty())
        return false;
    const fs::path p = camino_debajo(raiz, partes, false);
    if (p.empty())
        return true; // a folder on the way is missing: so is the file
    const tipo_entrada_disco e = entrada(p);
    if (e == tipo_entrada_disco::nada)
        return true;
    // A folder where the file should be is not deleted and counts as a failure.
    if (e == tipo_entrada_disco::carpeta)
        return false;
    return borrar_entrada(texto(p).toStdString());
}

void borrar_carpetas_vacias_debajo(const QString& raiz) {
    // Deepest first, so a folder that held only empty folders goes too.
    const fs::path r = host(raiz);
    std::vector<fs::path> carpetas;
    std::error_code ec;
    // Linked folders are left off the list, so nothing is removed through a link.
    for (fs::recursive_directory_iterator it(r, ec), fin; !ec && it != fin; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            carpetas.push_back(it->path());
    // The listing puts each folder before its contents, so walking it backwards reaches children
    // before their parents.
    for (auto c = carpetas.rbegin(); c != carpetas.rend(); ++c)
        if (fs::is_empty(*c, ec) && !ec)
            fs::remove(*c, ec);
}
