// Starting programs and opening documents.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The main window, which the Windows shell is given as the owner of the
// programs it starts (its dialogs then stand in front of it). The window layer
// sets this once the window exists; it is asked at each start, so it answers
// with the window's native handle of that moment (0: no window).
void poner_ventana_propietaria(std::function<std::uintptr_t()> ventana);

// Starts a program with a Windows parameter string and does not wait for it.
// On POSIX the string is split by the Windows rules; a native program is
// started directly, a Windows one through "wine". False when it could not be
// started; error then says why.
bool iniciar_programa(const QString& ejecutable, const QString& parametros, QString* error);

// Opens a document with the desktop's registered program.
bool abrir_documento(const QString& ruta);

// Splits a parameter string into arguments as the Microsoft C runtime does.
QStringList dividir_parametros(const QString& parametros);
