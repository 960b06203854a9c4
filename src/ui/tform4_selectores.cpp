// The file and folder pickers of the advanced settings dialog. Paths go in
// and come out in Windows form; only the dialogs see host paths.
#include "ui/tform4.h"

#include "interaccion/interaccion.h"
#include "platform/rutas.h"

#include <QLineEdit>

namespace {

// The folder part of a Windows-form path, with its trailing "\".
QString carpeta_de(const QString& ruta) {
    const int i = std::max(ruta.lastIndexOf(QLatin1Char('\\')), ruta.lastIndexOf(QLatin1Char('/')));
    return i < 0 ? QString() : ruta.left(i + 1);
}

} // namespace

void TForm4::elegir_fichero_de(QLineEdit* edit, const QString& actual, const QString& filtro) {
    const QString inicio = carpeta_de(actual);
    const QString host = inicio.isEmpty() ? QString() : ruta_host(inicio);
    const QString elegido = elegir_fichero(host, filtro);
    if (!elegido.isEmpty())
        edit->setText(ruta_visible(ruta_windows(elegido)));
}

QString TForm4::seleccionar_directorio(const QString& inicio) {
    const QString host = inicio.isEmpty() ? QString() : ruta_host(inicio);
    QString elegido = elegir_carpeta(host);
    if (elegido.isEmpty())
        return QString();
    QString w = ruta_windows(elegido);
    // The folder itself, as a picker returns it: without a trailing separator
    // (a drive root keeps its own).
    while (w.size() > 3 && w.endsWith(QLatin1Char('\\')))
        w.chop(1);
    return w;
}

void TForm4::elegir_carpeta_de(QLineEdit* edit, const QString& actual, bool barra) {
    const QString elegida = seleccionar_directorio(actual);
    if (elegida.isEmpty())
        return;
    edit->setText(ruta_visible(
        barra && !elegida.endsWith(QLatin1Char('\\')) ? elegida + QLatin1Char('\\') : elegida));
}
