// A fresh base folder for one test: TARNYX_BASE points at it, main_config is
// reset to the first-run defaults on it, and it is removed afterwards.
#pragma once

#include <QString>
#include <QTemporaryDir>

struct base_temporal {
    QTemporaryDir dir;
    QString host;    // host path with a trailing "/"
    QString windows; // the same in Windows form with a trailing "\" (= dir_base)
    base_temporal();
    ~base_temporal();
    // Writes a file below the base folder (relative host path, "/" separated).
    void escribir(const QString& relativo, const QByteArray& datos) const;
    QByteArray leer(const QString& relativo) const;
    bool existe(const QString& relativo) const;
};
