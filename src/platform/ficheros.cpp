#include "ficheros.h"

#include "rutas.h"
#include "so.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

bool existe_fichero(const QString& ruta) {
    QFileInfo fi(ruta_host(ruta));
    return fi.exists() && !fi.isDir();
}

bool existe_carpeta(const QString& ruta) {
    return QFileInfo(ruta_host(ruta)).isDir();
}

int64_t tamano_de_fichero(const QString& ruta) {
    QFileInfo fi(ruta_host(ruta));
    return fi.exists() && !fi.isDir() ? fi.size() : 0;
}

bool crear_carpetas(const QString& ruta) {
    return QDir().mkpath(ruta_host(ruta));
}

bool borrar_fichero(const QString& ruta) {
    const QString h = ruta_host(ruta);
    QFileInfo fi(h);
    if (!fi.exists() && !fi.isSymLink())
        return true;
    if (fi.isDir() && !fi.isSymLink())
        return false;
    return QFile::remove(h);
}

bool borrar_carpeta_entera(const QString& ruta) {
    const QString h = ruta_host(ruta);
    QFileInfo fi(h);
    if (fi.isSymLink())
        return QFile::remove(h); // the link goes, never what it points at
    if (!fi.exists())
        return true;
    if (!fi.isDir())
        return false;
    return QDir(h).removeRecursively();
}

bool borrar_carpeta_vacia(const QString& ruta) {
    const QString h = ruta_host(ruta);
    QFileInfo fi(h);
    if (!fi.exists())
        return true;
    if (!fi.isDir() || fi.isSymLink())
        return false;
    return QDir().rmdir(h); // refuses a folder that holds anything
}

QByteArray a_ansi(const QString& texto) {
    QStringEncoder enc(so::nombre_codigo_ansi().c_str());
    if (!enc.isValid())
        return texto.toLatin1();
    return enc.encode(texto);
}

QString desde_ansi(const QByteArray& bytes) {
    QStringDecoder dec(so::nombre_codigo_ansi().c_str());
    if (!dec.isValid())
        return QString::fromLatin1(bytes);
    return dec.decode(bytes);
}

bool escribir_texto_ansi(const QString& ruta, const QStringList& lineas) {
    QByteArray datos;
    for (const QString& l : lineas) {
        datos += a_ansi(l);
        datos += "\r\n";
    }
    QFile f(ruta_host(ruta));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(datos) == datos.size() && f.flush();
}

bool leer_fichero(const QString& ruta, QByteArray& datos) {
    QFile f(ruta_host(ruta));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    datos = f.readAll();
    return f.error() == QFileDevice::NoError;
}

bool escribir_fichero(const QString& ruta, const QByteArray& datos) {
    QSaveFile f(ruta_host(ruta));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(datos) != datos.size())
        return false;
    return f.commit();
}
