// Starting programs and opening documents.
#pragma once

#include "platform/fallo_arranque.h"
#include "platform/procesos.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Why a start failed: its kind, the program (host path) and the system's own
// words when it gave any. The caller words it for the user.
struct tipo_error_arranque {
    tipo_fallo_arranque fallo = tipo_fallo_arranque::no_arranca;
    QString programa;
    QString detalle;
};

// Starts a program with a Windows parameter string and does not wait for it.
// On POSIX the string is split by the Windows rules; a native program is
// started directly, a Windows one through "wine". False when it could not be
// started; error then says why. On Windows the shell is given propietario,
// a window's native handle (0: none), as the program's owner, so that the
// program's dialogs stand in front of that window. proceso, when given,
// receives the started process.
bool iniciar_programa(const QString& ejecutable, const QString& parametros,
                      tipo_error_arranque* error, std::uintptr_t propietario = 0,
                      tipo_proceso* proceso = nullptr);

// Opens a document with the desktop's registered program.
bool abrir_documento(const QString& ruta);

// Splits a parameter string into arguments as the Microsoft C runtime does.
QStringList dividir_parametros(const QString& parametros);
