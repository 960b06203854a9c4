// Dynamic libraries and the executable-file test.
#pragma once

#include <QString>

// Loads a library by Windows-form path or bare name; nullptr on failure.
void* cargar_biblioteca(const QString& ruta);
void* buscar_funcion(void* biblioteca, const char* nombre);
void liberar_biblioteca(void* biblioteca);
// Text of the last loading failure, for messages.
QString error_biblioteca();

// Whether a file is an executable program (on POSIX: it has a PE header).
bool es_ejecutable(const QString& ruta);
