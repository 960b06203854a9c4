#include "listado.h"

#include "rutas.h"

#include <QDir>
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
    const QDir dir(host_);
    const QStringList nombres = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    nombres_.reserve(nombres.size());
    for (const QString& n : nombres) {
        const QString clave = n.toCaseFolded();
        const auto it = nombres_.find(clave);
        if (it == nombres_.end())
            nombres_.insert(clave, n);
        else
            it->clear();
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
    if (it->isEmpty())
        return std::nullopt;
    QString resto = relativo.mid(b);
    resto.replace(u'\\', u'/');
    std::error_code ec;
    const auto estado = std::filesystem::status((host_ + *it + resto).toStdU16String(), ec);
    if (std::filesystem::exists(estado))
        return !std::filesystem::is_directory(estado);
    // A deeper name may differ in case from the one asked for: the full test
    // looks for it. A name alone is what the folder holds (a dangling link).
    return resto.isEmpty() ? std::optional<bool>(false) : std::nullopt;
}
