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

} // namespace

TCarpetaLeida::TCarpetaLeida(const QString& carpeta) {
#ifdef _WIN32
    // Windows finds names itself, short 8.3 aliases included.
    Q_UNUSED(carpeta);
#else
    if (!carpeta.endsWith(u'\\') && !carpeta.endsWith(u'/'))
        return;
    leida_ = true;
    host_ = ruta_host(carpeta);
    if (!host_.endsWith(u'/'))
        host_ += u'/';
    // The kind of each entry comes with the folder's names where the system
    // gives it; a link is looked at when asked about.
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
