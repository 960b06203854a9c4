#include "abridor_prueba.h"

#include <QFile>
#include <QTest>

abridor_prueba::abridor_prueba() {
    const QString guion = carpeta.path() + "/xdg-open";
    QFile f(guion);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/abiertos.txt\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    path_anterior = qgetenv("PATH");
    qputenv("PATH", carpeta.path().toUtf8() + ":" + path_anterior);
}

abridor_prueba::~abridor_prueba() {
    qputenv("PATH", path_anterior);
}

QStringList abridor_prueba::abiertos() const {
    QFile f(carpeta.path() + "/abiertos.txt");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList r = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    r.sort();
    return r;
}

QStringList abridor_prueba::esperar(int cuantos) const {
    // The opener is started detached, so its note comes a moment later.
    // A timeout is not an error here: the caller compares what was opened.
    (void)QTest::qWaitFor([&] { return abiertos().size() >= cuantos; }, 5000);
    QTest::qWait(150);
    return abiertos();
}
