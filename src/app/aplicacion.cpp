#include "app/aplicacion.h"

#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"

#include <cstdio>
#include <exception>

namespace {

void avisar(const QString& que) {
    // A fault while the message itself is up (its own events pass through
    // here too) cannot be shown in a second box; it goes to the error stream.
    static bool avisando = false;
    if (avisando) {
        std::fprintf(stderr, "Tarnyx: %s\n", que.toLocal8Bit().constData());
        return;
    }
    avisando = true;
    try {
        mostrar_error(texto_propio(tipo_texto::error_inesperado).arg(que));
    } catch (...) {
        std::fprintf(stderr, "Tarnyx: %s\n", que.toLocal8Bit().constData());
    }
    avisando = false;
}

} // namespace

TAplicacion::TAplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplicacion::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const trabajo_cancelado&) {
        // The user stopped the work: nothing went wrong.
    } catch (const std::exception& e) {
        avisar(QString::fromUtf8(e.what()));
    } catch (...) {
        avisar(QString());
    }
    return false;
}
