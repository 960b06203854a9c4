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

    // Whether the names read still stand: the folder is where it was and its
    // time of change is the one it had before they were read, which was by
    // then old enough that a later change cannot bear the same time. On a
    // system that matches names itself only the time is kept, and tells the
    // same of what was checked in the folder; true for a path of another
    // form. (What lies deeper is looked at when asked about, so its changes
    // show anyway.)
    bool vigente() const;

private:
    bool leida_ = false;
    // The folder's time of change before the reading, in the file system's
    // units; nothing when it was too recent to tell a later change by, or
    // could not be read. carpeta_existia: whether there was a folder.
    std::optional<int64_t> sello_;
    bool carpeta_existia_ = false;
    QString host_; // the folder's host path, with a trailing "/"
    struct tipo_entrada {
        QString nombre; // on disk; empty when several names differ only in case
        enum { fichero, carpeta, otra } clase;
    };
    QHash<QString, tipo_entrada> nombres_; // by case-folded name
};
