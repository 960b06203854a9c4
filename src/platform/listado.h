// The names of one folder, read once, for a run of existence tests in it.
// Where names are matched without regard to case by reading the folder (POSIX),
// a test of a missing name would otherwise read the whole folder each time,
// which makes checking a full game list take seconds; and a test of a present
// one would look up every folder of its path from the root again.
#pragma once

#include <QHash>
#include <QString>
#include <optional>

class TCarpetaLeida {
public:
    // carpeta: a Windows-form folder path ending with "\" (any other form, or a
    // system that matches names itself, makes every answer "maybe").
    explicit TCarpetaLeida(const QString& carpeta);

    // Whether carpeta + relativo is a file, as existe_fichero would say, when
    // the names read tell it (with one look at the file itself); nothing when
    // only the full test can tell.
    std::optional<bool> existe_fichero(const QString& relativo) const;

private:
    bool leida_ = false;
    QString host_; // the folder's host path, with a trailing "/"
    struct tipo_entrada {
        QString nombre; // on disk; empty when several names differ only in case
        enum { fichero, carpeta, otra } clase;
    };
    QHash<QString, tipo_entrada> nombres_; // by case-folded name
};
