// Dynamic libraries and the executable-file test.
#pragma once

#include <QString>

// Loads a library by Windows-form path or bare name; nullptr on failure.
void* cargar_biblioteca(const QString& ruta);
void* buscar_funcion(void* biblioteca, const char* nombre);
void liberar_biblioteca(void* biblioteca);
// Text of the last loading failure, for messages.
QString error_biblioteca();

// Whether a file is an executable program of the kinds a self-extracting
// archive may be: 32-bit Windows, DOS, 16-bit Windows, PIF, POSIX or OS/2.
// A 64-bit program, a file that is no program and a missing file give false.
bool es_ejecutable(const QString& ruta);
