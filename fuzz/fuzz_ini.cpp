// INI reading and writing: any file, then edits with values that may hold
// line breaks. An edit changes or adds only the lines of its own key (and its
// section header), every other line stays byte for byte, and the key reads
// back what was written.
#include "comun.h"

#include "settings/perfil_ini.h"

#include <QStringList>
#include <algorithm>

namespace {

QString sin_fin(const QByteArray& l) {
    QByteArray r = l;
    while (r.endsWith('\n') || r.endsWith('\r'))
        r.chop(1);
    return QString::fromLatin1(r);
}

// Printable ASCII names the reader gives back as they are.
bool nombre_limpio(const QString& t) {
    if (t.isEmpty() || t != t.trimmed() || t.startsWith(u';') || t.startsWith(u'['))
        return false;
    for (QChar c : t)
        if (c.unicode() < 33 || c.unicode() > 126 || c == u'=' || c == u']')
            return false;
    return true;
}

// The value as the reader gives it back: up to the first break, trimmed, one
// pair of enclosing quotes dropped.
QString leido_de(const QString& valor) {
    QString v = valor;
    for (qsizetype i = 0; i < v.size(); ++i)
        if (v[i] == u'\r' || v[i] == u'\n') {
            v.truncate(i);
            break;
        }
    v = v.trimmed();
    if (v.size() >= 2 &&
        ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        v = v.mid(1, v.size() - 2);
    return v;
}

void comprobar_edicion(const tipo_ini& antes, const QString& seccion, const QString& clave,
                       const QString& valor) {
    tipo_ini despues = antes;
    EXIGIR(ini_poner(despues, seccion, clave, valor), "edit refused");
    // Lines that are new or changed, and lines that went away.
    std::vector<QByteArray> viejas = antes.lineas, nuevas = despues.lineas;
    std::vector<QByteArray> quitadas, puestas;
    std::sort(viejas.begin(), viejas.end());
    std::sort(nuevas.begin(), nuevas.end());
    std::set_difference(viejas.begin(), viejas.end(), nuevas.begin(), nuevas.end(),
                        std::back_inserter(quitadas));
    std::set_difference(nuevas.begin(), nuevas.end(), viejas.begin(), viejas.end(),
                        std::back_inserter(puestas));
    // The last line may gain the line end it lacked, before what is added.
    EXIGIR(quitadas.size() <= 1, "%zu lines changed", quitadas.size());
    EXIGIR(puestas.size() <= 3, "%zu lines added", puestas.size());
    for (const QByteArray& l : puestas) {
        bool vieja = false; // only its line end changed
        for (const QByteArray& q : quitadas)
            vieja = vieja || sin_fin(q) == sin_fin(l);
        if (vieja)
            continue;
        const qsizetype salto = l.indexOf('\n');
        const qsizetype cr = l.indexOf('\r');
        EXIGIR((salto < 0 || salto == l.size() - 1) && (cr < 0 || cr >= l.size() - 2),
               "a written line holds a break: %s", l.constData());
        const QString t = sin_fin(l);
        EXIGIR(t == "[" + seccion + "]" || t.startsWith(clave + "="), "a line no key was given: %s",
               l.constData());
    }
    EXIGIR(ini_leer_texto(despues, seccion, clave, "\x01") == leido_de(valor),
           "key does not read back what was written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(largo));
    const tipo_ini ini = ini_de_bytes(bytes);
    QByteArray unido;
    for (const QByteArray& l : ini.lineas)
        unido += l;
    EXIGIR(unido == bytes, "lines do not join back into the file");

    // Every section and key the file names, as the reader sees them.
    std::vector<std::pair<QString, QString>> claves;
    QString seccion;
    for (const QByteArray& l : ini.lineas) {
        const QString t = sin_fin(l).trimmed();
        if (t.startsWith(u'[')) {
            const qsizetype cierre = t.indexOf(u']');
            seccion = (cierre < 0 ? t.mid(1) : t.mid(1, cierre - 1)).trimmed();
        } else if (!t.isEmpty() && !t.startsWith(u';')) {
            const QString clave = t.left(t.indexOf(u'=')).trimmed();
            if (nombre_limpio(seccion) && nombre_limpio(clave) && claves.size() < 8)
                claves.emplace_back(seccion, clave);
        }
        int32_t n;
        (void)texto_a_entero(t, n);
    }
    for (const auto& [s, c] : claves) {
        (void)ini_leer_texto(ini, s, c, QString());
        (void)ini_leer_entero(ini, s, c, 7);
        (void)ini_leer_bool(ini, s, c, true);
    }

    // A value from the file's own bytes, breaks kept, the rest printable ASCII.
    QString valor;
    for (qsizetype i = std::max<qsizetype>(0, bytes.size() - 48); i < bytes.size(); ++i) {
        const char c = bytes[i];
        valor += (c == '\r' || c == '\n' || (c >= 32 && c < 127)) ? QChar(c) : QChar(u'x');
    }
    claves.emplace_back("WinUAE", "floppy0");
    claves.emplace_back("nueva", "clave");
    for (const auto& [s, c] : claves)
        comprobar_edicion(ini, s, c, valor);
    return 0;
}
