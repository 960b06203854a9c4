// The desktop's document opener for tests, which writes down every path it
// is given. On Linux a script named "xdg-open" put first on PATH; on Windows
// a command file made the "open" handler of the kinds of document the tests
// open (the shell's associations, restored afterwards).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

struct abridor_prueba {
    QTemporaryDir carpeta;
    QByteArray path_anterior;
    abridor_prueba();
    ~abridor_prueba();
    // The paths opened so far, sorted (the openers run side by side), once there are at least
    // `cuantos` of them (or after a few seconds), and after a short pause to let strays arrive.
    QStringList esperar(int cuantos) const;
    QStringList abiertos() const;

private:
    struct asociaciones;
    std::unique_ptr<asociaciones> asociaciones_;
};
