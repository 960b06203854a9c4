/*
 * Edits emulator settings files in place, by key or by matching line, and gathers the files that
 * could not be written into one message. fichero_de_selector maps a selector to a path, which
 * cambiar_ini loads, changes and saves through the ini helpers. cambiar_config_bsnes rewrites the
 * ares file line by line, keeping its encoding. tipo_no_escritos collects the failures of the
 * callers.
 */
#include "ini_config.h"

#include "i18n/textos.h"
#include "platform/ficheros.h"
#include "platform/rutas.h"
#include "settings/config.h"
#include "settings/perfil_ini.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString fichero_de_selector(int32_t selector) {
    switch (selector) {
    case 1:
        return main_config.config_scummvm;
    case 2:
        return main_config.config_apple;
    case 3:
        return main_config.config_atari800;
    case 4:
        return main_config.config_amiga;
    case 5:
        return main_config.config_atarise;
    case 10:
        return main_config.dir_base + "extras\\rmg\\Config\\GLideN64.ini";
    case 254:
        return main_config.dir_base + "extras\\dosboxgs\\dosbox.conf";
    case 255:
        return main_config.config_qmx;
    default:
        return QString();
    }
}

bool cambiar_ini(int32_t selector, const QString& seccion, const QString& clave,
                 const QString& valor, tipo_codificacion codificacion, QString* error) {
    const QString ruta = fichero_de_selector(selector);
    // An unknown selector or a missing file counts as done, so the caller notes no failure.
    if (ruta.isEmpty() || !existe_fichero(ruta))
        return true;
    tipo_ini ini;
    if (!ini_cargar(ruta, ini, codificacion))
        return false;
    ini_poner(ini, seccion, clave, valor);
    return ini_guardar(ruta, ini, error);
}

QString fichero_ares() {
    return main_config.dir_base + "extras\\config\\ares.bml";
}

bool cambiar_config_bsnes(const QString& busca, const QString& linea, QString* error) {
    const QString ruta = fichero_ares();
    if (!existe_fichero(ruta))
        return true;
    QByteArray datos;
    if (!leer_fichero(ruta, datos))
        return false;
    // The file is written back in the encoding it was read with: UTF-8 when it
    // has a byte-order mark or decodes cleanly, else the ANSI code page.
    const bool bom = datos.startsWith("\xEF\xBB\xBF");
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bom ? datos.mid(3) : datos);
    const bool es_utf8 = !utf8.hasError();
    if (!es_utf8)
        texto = desde_ansi(datos);
    QStringList lineas = texto.split(u'\n');
    // Text that ends in a newline splits into an empty last piece; dropping it keeps each rewrite
    // from adding a blank line.
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    for (QString& l : lineas) {
        if (l.endsWith(u'\r'))
            l.chop(1);
        // The whole line, indentation included, becomes linea, and every matching line changes,
        // not only the first.
        if (l.contains(busca, Qt::CaseInsensitive))
            l = linea;
    }
    QString salida;
    // Every line is written back with CR LF, so a file with bare LF endings comes out with CR LF.
    for (const QString& l : lineas)
        salida += l + QStringLiteral("\r\n");
    QByteArray bytes;
    if (es_utf8) {
        QStringEncoder enc(QStringEncoder::Utf8);
        bytes = (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + QByteArray(enc.encode(salida));
    } else {
        bytes = a_ansi(salida);
    }
    return escribir_fichero(ruta, bytes, error);
}

void tipo_no_escritos::anotar(const QString& ruta, const QString& error) {
    const QString visible = ruta_visible(ruta);
    // Paths are compared as the user sees them, so a file noted twice is listed once.
    if (ficheros.contains(visible))
        return;
    ficheros << visible;
    // The first error text that is not empty becomes the detail.
    if (detalle.isEmpty())
        detalle = error;
}

QString tipo_no_escritos::texto() const {
    return con_detalle(texto_propio(tipo_texto::ficheros_no_escritos).arg(ficheros.join(u'\n')),
                       detalle);
}
