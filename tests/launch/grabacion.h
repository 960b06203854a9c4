// Real starts: puts the recorder program where an executable belongs and
// reads back what it was given.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

struct tipo_grabacion {
    QString carpeta; // the started program's working folder
    QStringList argumentos;
    QString linea; // on Windows: the command line it received, as it is
    bool llego = false;
};

struct grabacion {
    QTemporaryDir dir;
    QString fichero;

    grabacion() : fichero(dir.filePath("grabacion")) {
        qputenv("TARNYX_GRABACION", fichero.toUtf8());
    }
    ~grabacion() { qunsetenv("TARNYX_GRABACION"); }

    // Copies the recorder to a host path, as an executable.
    static void instalar(const QString& destino) {
        QDir().mkpath(QFileInfo(destino).path());
        QFile::remove(destino);
        QFile::copy(TARNYX_GRABADOR, destino);
        QFile(destino).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Waits (a bounded time) for the started program to write its record.
    // The record is looked at again until it reads whole: under Wine the
    // renamed file can show before it can be opened.
    tipo_grabacion esperar(int ms = 10000) const {
        QElapsedTimer t;
        t.start();
        for (;;) {
            const tipo_grabacion r = leer();
            if (r.llego || t.elapsed() >= ms)
                return r;
            QThread::msleep(10);
        }
    }

    // The record as it is now; llego false while there is none to read.
    tipo_grabacion leer() const {
        tipo_grabacion r;
        QFile f(fichero);
        if (!f.open(QIODevice::ReadOnly))
            return r;
        QList<QByteArray> partes = f.readAll().split('\0');
        if (partes.size() < 2)
            return r;
        partes.removeLast(); // after the last terminator
        r.llego = true;
        r.carpeta = QString::fromUtf8(partes.takeFirst());
        for (const QByteArray& p : partes)
            r.argumentos << QString::fromUtf8(p);
        QFile linea(fichero + ".linea");
        if (linea.open(QIODevice::ReadOnly))
            r.linea = QString::fromUtf8(linea.readAll());
        return r;
    }

    // Whether a program was started at all, given a short while to show up.
    bool hubo_arranque(int ms = 500) const { return esperar(ms).llego; }
};
