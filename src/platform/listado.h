// The names of one folder, read once, for a run of existence tests in it.
// Where names are matched without regard to case by reading the folder (POSIX),
// a test of a missing name would otherwise read the whole folder each time,
// which makes checking a full game list take seconds.
#pragma once

#include <QSet>
#include <QString>

class TCarpetaLeida {
public:
    // carpeta: a Windows-form folder path ending with "\" (any other form, or a
    // system that matches names itself, makes every answer "maybe").
    explicit TCarpetaLeida(const QString& carpeta);

    // False only when carpeta + relativo cannot exist because its first
    // component is not in the folder in any case; true means "test it".
    bool puede_existir(const QString& relativo) const;

private:
    bool leida_ = false;
    QSet<QString> nombres_; // case-folded
};
