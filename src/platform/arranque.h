// Starting programs and opening documents.
#pragma once

#include <QString>
#include <QStringList>

// Starts a program with a Windows parameter string and does not wait for it.
// On POSIX the string is split by the Windows rules; a native program is
// started directly, a Windows one through "wine". False when it could not be
// started; error then says why.
bool iniciar_programa(const QString& ejecutable, const QString& parametros, QString* error);

// Opens a document with the desktop's registered program.
bool abrir_documento(const QString& ruta);

// Splits a parameter string into arguments as the Microsoft C runtime does.
QStringList dividir_parametros(const QString& parametros);
