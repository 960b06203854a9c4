#include "listado.h"

#include "rutas.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <filesystem>

namespace {

bool separador(QChar c) {
    return c == u'\\' || c == u'/';
}

// The first component of a relative path: [a, b).
std::pair<qsizetype, qsizetype> primer_componente(const QString& relativo) {
    qsizetype a = 0;
    while (a < relativo.size() && separador(relativo[a]))
        ++a;
    qsizetype b = a;
    while (b < relativo.size() && !separador(relativo[b]))
        ++b;
    return {a, b};
}

bool nombre_especial(QStringView nombre) {
    return nombre.isEmpty() || nombre == u"." || nombre == u"..";
}

namespace fs = std::filesystem;

// A folder's time of change, when it is a folder.
std::optional<fs::file_time_type> hora_de_carpeta(QString host) {
    // MinGW's runtime finds no time for a folder named with a trailing
    // separator.
    while (host.size() > 1 && (host.endsWith(u'/') || host.endsWith(u'\\')) &&
           !host.endsWith(u":/") && !host.endsWith(u":\\"))
        host.chop(1);
    std::error_code ec;
    const fs::path p(host.toStdU16String());
    if (!fs::is_directory(p, ec))
        return std::nullopt;
    const fs::file_time_type hora = fs::last_write_time(p, ec);
    if (ec)
        return std::nullopt;
    return hora;
}

// A change made in the same tick of the file system's clock as the last one
// bears the same time. Such clocks tick every few milliseconds (at most ten)
// where times have a fraction of arbitrary nanoseconds; a time in whole
// hundredths comes from a coarser one (FAT's two seconds, exFAT's ten
// milliseconds).
std::optional<int64_t> sello_fiable(fs::file_time_type hora) {
    using namespace std::chrono;
    const auto fraccion = duration_cast<nanoseconds>(hora.time_since_epoch()) % seconds(1);
    const auto margen = fraccion % milliseconds(10) == nanoseconds(0)
                            ? nanoseconds(seconds(2))
                            : nanoseconds(milliseconds(20));
    if (fs::file_time_type::clock::now() - hora < margen)
        return std::nullopt;
    return int64_t(hora.time_since_epoch().count());
}

} // namespace

TCarpetaLeida::TCarpetaLeida(const QString& carpeta) {
    if (!carpeta.endsWith(u'\\') && !carpeta.endsWith(u'/'))
        return;
    host_ = ruta_host(carpeta);
    if (!host_.endsWith(u'/'))
        host_ += u'/';
    // Taken before the names: a change while they are read shows as one.
    // Where no names are read (Windows) the time still tells whether what
    // was checked in the folder ahead of the load still stands.
    if (const auto hora = hora_de_carpeta(host_)) {
        carpeta_existia_ = true;
        sello_ = sello_fiable(*hora);
    }
#ifndef _WIN32
    // Windows finds names itself, short 8.3 aliases included: only POSIX
    // reads them. The kind of each entry comes with the folder's names where
    // the system gives it; a link is looked at when asked about.
    leida_ = true;
    QDirIterator it(host_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo fi = it.nextFileInfo();
        const QString n = fi.fileName();
        const tipo_entrada e{n, fi.isSymLink() ? tipo_entrada::otra
                                : fi.isDir()   ? tipo_entrada::carpeta
                                : fi.isFile()  ? tipo_entrada::fichero
                                               : tipo_entrada::otra};
        const QString clave = n.toCaseFolded();
        const auto en = nombres_.find(clave);
        if (en == nombres_.end())
            nombres_.insert(clave, e);
        else
            en->nombre.clear();
    }
#endif
}

std::optional<bool> TCarpetaLeida::existe_fichero(const QString& relativo) const {
    if (!leida_)
        return std::nullopt;
    const auto [a, b] = primer_componente(relativo);
    const QStringView primero = QStringView(relativo).mid(a, b - a);
    if (nombre_especial(primero))
        return std::nullopt;
    const auto it = nombres_.constFind(primero.toString().toCaseFolded());
    if (it == nombres_.cend())
        return false;
    // Which of several names is meant is the full test's rule.
    if (it->nombre.isEmpty())
        return std::nullopt;
    if (b == relativo.size() && it->clase != tipo_entrada::otra)
        return it->clase == tipo_entrada::fichero;
    QString resto = relativo.mid(b);
    resto.replace(u'\\', u'/');
    std::error_code ec;
    const auto estado = std::filesystem::status((host_ + it->nombre + resto).toStdU16String(), ec);
    if (std::filesystem::exists(estado))
        return !std::filesystem::is_directory(estado);
    // A deeper name may differ in case from the one asked for: the full test
    // looks for it. A name alone is what the folder holds (a dangling link).
    return resto.isEmpty() ? std::optional<bool>(false) : std::nullopt;
}

bool TCarpetaLeida::vigente() const {
    if (host_.isEmpty())
        return true;
    const auto hora = hora_de_carpeta(host_);
    if (!carpeta_existia_)
        return !hora; // still no folder
    return hora && sello_ && int64_t(hora->time_since_epoch().count()) == *sello_;
}
