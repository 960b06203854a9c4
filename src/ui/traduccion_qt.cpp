#include "ui/traduccion_qt.h"

#include "i18n/idiomas.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The one translator installed; replaced, never stacked, on a change. Owned
// by the application object, so it goes with it.
QPointer<QTranslator> traductor;

} // namespace

const char* nombre_local_qt(int idioma) {
    switch (idioma) {
    case idioma_espanol:
        return "es";
    case idioma_aleman:
        return "de";
    case idioma_frances:
        return "fr";
    case idioma_italiano:
        return "it";
    default:
        return "en";
    }
}

bool cargar_traduccion_qt(int idioma) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return false;
    if (traductor) {
        QCoreApplication::removeTranslator(traductor);
        delete traductor;
    }
    const QString local = QString::fromLatin1(nombre_local_qt(idioma));
    auto* nuevo = new QTranslator(app);
    if (!nuevo->load(QLatin1String("qtbase_") + local,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete nuevo;
        return local == QLatin1String("en"); // Qt's own words are English
    }
    QCoreApplication::installTranslator(nuevo);
    traductor = nuevo;
    return true;
}
