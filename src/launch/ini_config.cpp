#include "ini_config.h"

#include "platform/ficheros.h"
#include "platform/rutas.h"
#include "settings/config.h"
#include "settings/perfil_ini.h"

#include <QFile>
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

void cambiar_ini(int32_t selector, const QString& seccion, const QString& clave,
                 const QString& valor) {
    const QString ruta = fichero_de_selector(selector);
    if (ruta.isEmpty() || !existe_fichero(ruta))
        return;
    tipo_ini ini;
    if (!ini_cargar(ruta, ini))
        return;
    ini_poner(ini, seccion, clave, valor);
    ini_guardar(ruta, ini); // a refused write is not reported, as for a missing file
}

void cambiar_config_bsnes(const QString& busca, const QString& linea) {
    const QString ruta = main_config.dir_base + "extras\\config\\ares.bml";
    if (!existe_fichero(ruta))
        return;
    QByteArray datos;
    if (!leer_fichero(ruta, datos))
        return;
    // The file is written back in the encoding it was read with: UTF-8 when it
    // has a byte-order mark or decodes cleanly, else the ANSI code page.
    const bool bom = datos.startsWith("\xEF\xBB\xBF");
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bom ? datos.mid(3) : datos);
    const bool es_utf8 = !utf8.hasError();
    if (!es_utf8)
        texto = desde_ansi(datos);
    QStringList lineas = texto.split(u'\n');
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    for (QString& l : lineas) {
        if (l.endsWith(u'\r'))
            l.chop(1);
        if (l.contains(busca, Qt::CaseInsensitive))
            l = linea;
    }
    QString salida;
    for (const QString& l : lineas)
        salida += l + QStringLiteral("\r\n");
    QByteArray bytes;
    if (es_utf8) {
        QStringEncoder enc(QStringEncoder::Utf8);
        bytes = (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + QByteArray(enc.encode(salida));
    } else {
        bytes = a_ansi(salida);
    }
    QFile f(ruta_host(ruta));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}
