#include "listado.h"

#include "rutas.h"

#include <QDir>

TCarpetaLeida::TCarpetaLeida(const QString& carpeta) {
#ifdef _WIN32
    // Windows finds names itself, short 8.3 aliases included.
    Q_UNUSED(carpeta);
#else
    if (!carpeta.endsWith(u'\\') && !carpeta.endsWith(u'/'))
        return;
    leida_ = true;
    const QDir dir(ruta_host(carpeta));
    const QStringList nombres = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& n : nombres)
        nombres_.insert(n.toCaseFolded());
#endif
}

bool TCarpetaLeida::puede_existir(const QString& relativo) const {
    if (!leida_)
        return true;
    const auto separador = [](QChar c) { return c == u'\\' || c == u'/'; };
    qsizetype a = 0;
    while (a < relativo.size() && separador(relativo[a]))
        ++a;
    qsizetype b = a;
    while (b < relativo.size() && !separador(relativo[b]))
        ++b;
    const QString primero = relativo.mid(a, b - a);
    if (primero.isEmpty() || primero == u"." || primero == u"..")
        return true;
    return nombres_.contains(primero.toCaseFolded());
}
