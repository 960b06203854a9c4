/*
 * QString wrappers over the so layer's path conversions, plus the choice of base folder. That
 * choice takes the TARNYX_BASE override first; else the program folder, when it is writable and
 * carries no installer mark; else the user's data folder. Each result is in Windows form and ends
 * in a backslash.
 */
#include "rutas.h"

#include "ficheros.h"
#include "nombres_miembro.h"
#include "so.h"

QString ruta_host(const QString& ruta_windows) {
    return QString::fromStdString(so::ruta_host(ruta_windows.toStdString()));
}

QString ruta_windows(const QString& ruta_host) {
    return QString::fromStdString(so::ruta_windows(ruta_host.toStdString()));
}

QString ruta_visible(const QString& ruta_windows) {
    return QString::fromStdString(so::ruta_visible(ruta_windows.toStdString()));
}

QString ruta_de_visible(const QString& texto) {
    return QString::fromStdString(so::ruta_de_visible(texto.toStdString()));
}

namespace {

QString carpeta_windows(const QString& host) {
    QString r = ruta_windows(host);
    // Only added when missing: on POSIX the root "/" already becomes "Z:\", which must not turn
    // into "Z:\\".
    if (!r.endsWith(u'\\'))
        r += u'\\';
    return r;
}

} // namespace

QString elegir_carpeta_base(const QString& carpeta_propia) {
    const QString base = QString::fromStdString(so::variable_entorno("TARNYX_BASE"));
    if (!base.isEmpty())
        return carpeta_windows(base);
    const QString propia = carpeta_windows(carpeta_propia);
    // Writability is tested on the host path, while the installer mark is looked up on the
    // Windows-form path, which existe_fichero expects.
    if (so::carpeta_escribible(carpeta_propia.toStdString()) &&
        !existe_fichero(propia + QLatin1String(marca_instalacion)))
        return propia;
    return carpeta_windows(QString::fromStdString(so::carpeta_datos_usuario()));
}

QString carpeta_programa() {
    return elegir_carpeta_base(QString::fromStdString(so::carpeta_ejecutable()));
}

QString carpeta_ejecutable() {
    return carpeta_windows(QString::fromStdString(so::carpeta_ejecutable()));
}

bool nombre_contenido(const QString& nombre, const tipo_contencion& c) {
    // Hands the UTF-16 code units over as a view, with the length taken from the QString, without
    // building a new string.
    return nombre_contenido(std::u16string_view(QStringView(nombre).utf16(), size_t(nombre.size())),
                            c);
}
