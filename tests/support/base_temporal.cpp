/*
 * Gives each test a throwaway base folder. The constructor points TARNYX_BASE at the temporary
 * folder, derives its Windows form and resets main_config on it, and the destructor unsets the
 * variable again; escribir, leer and existe all take "/"-separated paths relative to host.
 */
#include "base_temporal.h"

#include "platform/nativos.h"
#include "platform/rutas.h"
#include "settings/ajustes.h"
#include "settings/config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

base_temporal::base_temporal() {
    host = dir.path() + "/";
    qputenv("TARNYX_BASE", dir.path().toUtf8());
    windows = ruta_windows(host);
    // This must run after windows is set, because the defaults are built on that Windows form of
    // the base.
    config_por_defecto(windows);
    // Tests do not depend on the emulators installed on the machine: no
    // native build is found unless a test names one.
    for (const tipo_emulador_nativo& e : emuladores_nativos())
        programas_nativos.insert(QString::fromLatin1(e.clave), host + "sin_nativo/" + e.clave);
}

base_temporal::~base_temporal() {
    qunsetenv("TARNYX_BASE");
}

void base_temporal::escribir(const QString& relativo, const QByteArray& datos) const {
    const QString ruta = host + relativo;
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(datos);
}

QByteArray base_temporal::leer(const QString& relativo) const {
    QFile f(host + relativo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool base_temporal::existe(const QString& relativo) const {
    return QFileInfo::exists(host + relativo);
}
