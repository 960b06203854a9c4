// Symbolic links for the tests that check what the program does with a link
// (a file or folder that leads elsewhere). QFile::link makes a shell shortcut
// on Windows, an ordinary file, so the link is made by the system's own call.
#pragma once

#include <QString>
#include <gtest/gtest.h>

struct tipo_enlace {
    bool hecho = false;
    // Why this system cannot make a link here (Windows without the right to,
    // Wine); empty where links are made.
    QString imposible;
};

// Makes enlace a symbolic link to destino (host paths; destino need not
// exist).
tipo_enlace crear_enlace(const QString& destino, const QString& enlace);

// Whether this system makes symbolic links: tries one in carpeta (which must
// exist) and removes it again. Where it does not, a link member of an
// archive cannot come out as a link.
bool hay_enlaces_simbolicos(const QString& carpeta);

// In a test body or fixture: makes the link, skips the test where the system
// cannot make one, fails where it could and did not.
#define ENLAZAR_O_SALTAR(destino, enlace)                                                          \
    do {                                                                                           \
        const tipo_enlace enlace_ = crear_enlace(destino, enlace);                                 \
        if (!enlace_.imposible.isEmpty())                                                          \
            GTEST_SKIP() << enlace_.imposible.toStdString();                                       \
        ASSERT_TRUE(enlace_.hecho) << (enlace).toStdString();                                      \
    } while (0)
