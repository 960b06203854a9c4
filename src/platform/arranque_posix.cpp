// Starting programs on POSIX systems. A native program (ELF, or a script with
// "#!") is started directly; anything else is taken for a Windows program and
// started through Wine. No shell is involved: the arguments are passed as the
// Windows program would have split its command line.
#include "platform/arranque_so.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <fstream>

namespace so {

namespace {

enum class tipo_programa { falta, nativo, otro };

tipo_programa clase_de(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        return tipo_programa::falta;
    char cabecera[4] = {};
    f.read(cabecera, sizeof cabecera);
    const std::streamsize leidos = f.gcount();
    if (leidos >= 4 && cabecera[0] == '\x7f' && cabecera[1] == 'E' && cabecera[2] == 'L' &&
        cabecera[3] == 'F')
        return tipo_programa::nativo;
    if (leidos >= 2 && cabecera[0] == '#' && cabecera[1] == '!')
        return tipo_programa::nativo;
    return tipo_programa::otro;
}

QString texto(const std::string& s) {
    return QString::fromStdString(s);
}

bool lanzar(const QString& programa, const QStringList& argumentos, tipo_fallo_arranque& fallo,
            std::string& detalle, int64_t& id) {
    // An empty working folder keeps the launcher's; nothing waits for the child.
    QProcess p;
    p.setProgram(programa);
    p.setArguments(argumentos);
    qint64 pid = 0;
    if (p.startDetached(&pid)) {
        id = pid;
        return true;
    }
    fallo = tipo_fallo_arranque::no_arranca;
    detalle = p.errorString().toStdString();
    return false;
}

} // namespace

bool iniciar_programa(const std::string& ejecutable, const std::string&,
                      const std::vector<std::string>& argumentos, std::uintptr_t,
                      tipo_fallo_arranque& fallo, std::string& detalle, int64_t& id) {
    QStringList args;
    for (const std::string& a : argumentos)
        args << texto(a);
    switch (clase_de(ejecutable)) {
    case tipo_programa::falta:
        fallo = tipo_fallo_arranque::no_encontrado;
        return false;
    case tipo_programa::nativo:
        return lanzar(texto(ejecutable), args, fallo, detalle, id);
    case tipo_programa::otro:
        break;
    }
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty()) {
        fallo = tipo_fallo_arranque::sin_wine;
        return false;
    }
    args.prepend(texto(ejecutable));
    return lanzar(wine, args, fallo, detalle, id);
}

bool es_programa_nativo(const std::string& ruta) {
    return clase_de(ruta) == tipo_programa::nativo;
}

std::string buscar_programa_nativo(const std::string& nombre, const std::string& ajuste) {
    if (!ajuste.empty()) {
        // The user's own choice is the only candidate: a wrong one is not
        // silently replaced by another build.
        const QString a = texto(ajuste);
        if (a.contains(u'/')) {
            const QFileInfo f(a);
            return f.isFile() && f.isExecutable() ? f.absoluteFilePath().toStdString()
                                                  : std::string();
        }
        return QStandardPaths::findExecutable(a).toStdString();
    }
    QString r = QStandardPaths::findExecutable(texto(nombre));
    // Debian and others put games in folders that are often not on PATH
    // (root's PATH never has them).
    if (r.isEmpty())
        r = QStandardPaths::findExecutable(
            texto(nombre), {QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")});
    return r.toStdString();
}

bool abrir_documento(const std::string& ruta) {
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (abridor.isEmpty())
        return false;
    return QProcess::startDetached(abridor, {texto(ruta)});
}

} // namespace so
