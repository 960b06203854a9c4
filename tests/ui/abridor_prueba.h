// The desktop's document opener for tests: a script named "xdg-open" put
// first on PATH, which writes down every path it is given.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct abridor_prueba {
    QTemporaryDir carpeta;
    QByteArray path_anterior;
    abridor_prueba();
    ~abridor_prueba();
    // The paths opened so far, sorted (the openers run side by side), once there are at least
    // `cuantos` of them (or after a few seconds), and after a short pause to let strays arrive.
    QStringList esperar(int cuantos) const;
    QStringList abiertos() const;
};
