/*
 * Turns the "[RET]" marker of one-line texts into breaks: con_saltos writes each as LF CR, then
 * saltos_para_mostrar folds every LF CR, CR LF, lone LF or lone CR into one line feed.
 */
#include "i18n/saltos.h"

QString con_saltos(QString texto) {
    return texto.replace(QLatin1String("[RET]"), QLatin1String("\n\r"));
}

QString saltos_para_mostrar(const QString& texto) {
    const QString t = con_saltos(texto);
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c != u'\n' && c != u'\r') {
            r += c;
            continue;
        }
        // A pair of the two is one break, whichever comes first.
        const QChar otro = c == u'\n' ? u'\r' : u'\n';
        if (i + 1 < t.size() && t[i + 1] == otro)
            ++i;
        r += u'\n';
    }
    return r;
}
