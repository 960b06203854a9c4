/*
 * Works out whether an emulator runs as a native POSIX build and, if so, starts it with its
 * Windows parameter string rewritten. The static table feeds emulador_nativo, which
 * programa_nativo uses to find the program and argumentos_nativos uses to find each emulator's
 * special options. iniciar_programa_nativo then hands the adapted list to so::iniciar_programa and
 * records the started process.
 */
#include "platform/nativos.h"

#include "platform/arranque.h"
#include "platform/arranque_so.h"
#include "platform/ficheros.h"
#include "platform/rutas.h"

#include <QRegularExpression>

#include <string>

const std::vector<tipo_emulador_nativo>& emuladores_nativos() {
    // Built once on first call; pointers from emulador_nativo point into it and stay valid for the
    // program's life.
    static const std::vector<tipo_emulador_nativo> tabla = {
        {"scummvm",
         "scummvm",
         "extras\\scummvm\\scummvm.exe",
         {
             {"--no-console", 0, tipo_trato::quitar,
              "The Windows build's switch that keeps its console window closed; other builds "
              "stop at it as an unrecognised option."},
         }},
        {"hatari",
         "hatari",
         "extras\\hatari\\hatari.exe",
         {
             {"-c", 1, tipo_trato::quitar_si_falta,
              "The settings file comes with the launcher's extras; Hatari refuses to start on a "
              "missing one, and its own settings serve as well."},
             {"--tos", 1, tipo_trato::quitar_si_falta,
              "The TOS images come in the server's Windows package; without them Hatari boots "
              "the TOS image named in its own settings."},
             {"--auto", 1, tipo_trato::conservar,
              "An Atari path inside the emulated machine, not a file of this computer."},
         }},
    };
    return tabla;
}

const tipo_emulador_nativo* emulador_nativo(const QString& clave) {
    for (const tipo_emulador_nativo& e : emuladores_nativos())
        if (clave == QLatin1String(e.clave))
            return &e;
    return nullptr;
}

QString programa_nativo(const QString& clave, const QString& dir_base, const QString& ajuste) {
    const tipo_emulador_nativo* e = emulador_nativo(clave);
    if (e == nullptr)
        return QString();
    const QString paquete = dir_base + QLatin1String(e->paquete);
    // A program at the package's place wins over any search, but it counts only when it is a
    // native program; otherwise the Windows package is there and the result is empty.
    if (existe_fichero(paquete)) {
        const QString host = ruta_host(paquete);
        return so::es_programa_nativo(host.toStdString()) ? host : QString();
    }
    // The setting is trimmed first, so a blank setting behaves as none and the search falls back
    // to the program name.
    return QString::fromStdString(
        so::buscar_programa_nativo(e->nombre, ajuste.trimmed().toStdString()));
}

bool es_ruta_windows(const QString& texto) {
    // isLetter also accepts non-ASCII letters, so the code below 128 limits this to a drive
    // letter; "C:/x" passes, "C:" (too short) does not.
    return texto.size() >= 3 && texto[0].isLetter() && texto[0].unicode() < 128 &&
           texto[1] == u':' && (texto[2] == u'\\' || texto[2] == u'/');
}

namespace {

// The name part of "--option=value" and "key=value" (a DOSBox-style -set
// piece): dashes, then letters, digits, dots, underscores and spaces.
bool es_nombre_de_opcion(const QString& nombre) {
    static const QRegularExpression patron(QStringLiteral("^-{0,2}[A-Za-z0-9_.][A-Za-z0-9_. -]*$"));
    return patron.match(nombre).hasMatch();
}

QString a_host(const QString& argumento) {
    if (es_ruta_windows(argumento))
        return ruta_host(argumento);
    const qsizetype igual = argumento.indexOf(u'=');
    // igual > 0 leaves an argument starting with "=" whole. "--path=C:\g" becomes "--path=" plus
    // the host form of "C:\g".
    if (igual > 0) {
        const QString nombre = argumento.left(igual);
        const QString valor = argumento.mid(igual + 1);
        if (es_nombre_de_opcion(nombre) && es_ruta_windows(valor))
            return nombre + u'=' + ruta_host(valor);
    }
    return argumento;
}

const tipo_opcion_windows* opcion_de(const tipo_emulador_nativo* e, const QString& argumento) {
    if (e == nullptr)
        return nullptr;
    for (const tipo_opcion_windows& o : e->opciones)
        if (argumento == QLatin1String(o.opcion))
            return &o;
    return nullptr;
}

} // namespace

QStringList argumentos_nativos(const QString& clave, const QString& parametros) {
    const tipo_emulador_nativo* e = emulador_nativo(clave);
    const QStringList args = dividir_parametros(parametros);
    QStringList r;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const tipo_opcion_windows* o = opcion_de(e, args[i]);
        if (o != nullptr) {
            // mid yields fewer items than o->argumentos when the option ends the string; each case
            // below allows for that.
            const QStringList suyos = args.mid(i + 1, o->argumentos);
            switch (o->trato) {
            case tipo_trato::quitar:
                // Together with the loop's ++i, this skips the option and every value taken with
                // it.
                i += suyos.size();
                continue;
            case tipo_trato::quitar_si_falta:
                // The option is dropped only when its value is really there and names no existing
                // file. "-c C:\h.cfg" with no such file goes; a trailing "-c" with no value falls
                // through.
                if (suyos.size() == o->argumentos &&
                    (suyos.isEmpty() || !existe_fichero(suyos.last()))) {
                    i += suyos.size();
                    continue;
                }
                // The option then goes through a_host, and its values are converted on later turns
                // of the loop.
                break; // present: an option like any other
            case tipo_trato::conservar:
                // Copied without a_host, so a Windows-looking value is not turned into a host
                // path.
                r << args[i] << suyos;
                i += suyos.size();
                continue;
            }
        }
        r << a_host(args[i]);
    }
    return r;
}

bool iniciar_programa_nativo(const QString& programa, const QString& clave,
                             const QString& parametros, tipo_error_arranque* error,
                             tipo_proceso* proceso) {
    std::vector<std::string> argumentos;
    for (const QString& a : argumentos_nativos(clave, parametros))
        argumentos.push_back(a.toStdString());
    tipo_fallo_arranque fallo = tipo_fallo_arranque::no_arranca;
    std::string detalle;
    int64_t id = 0;
    const bool ok =
        // Native builds exist only on POSIX, where no owner window is passed.
        so::iniciar_programa(programa.toStdString(), parametros.toStdString(), argumentos, 0, fallo,
                             detalle, id);
    // proceso is written only on success and error only on failure; either pointer may be null.
    if (ok && proceso)
        *proceso = proceso_de(id);
    if (!ok && error)
        *error = {fallo, programa, QString::fromStdString(detalle)};
    return ok;
}
