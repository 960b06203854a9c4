// A file made in a folder without a name, which gets one only once it is
// whole: a program that ends before, however it ends, leaves nothing behind.
// Paths in the system's own encoding.
#pragma once

#include <string>

// The new file's descriptor, open for writing, with the permissions of the
// user's new files; -1 where the system or the folder's file system cannot
// make such a file (the caller then uses a named temporary file).
int crear_fichero_sin_nombre(const std::string& carpeta);
// Gives the file a name in its folder; never over an existing file. False,
// with the system's words in error, when it could not.
bool dar_nombre_a_fichero(int fichero, const std::string& ruta, std::string& error);
// Closes a file that is given no name: it is gone.
void descartar_fichero_sin_nombre(int fichero);
