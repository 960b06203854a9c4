// INI files read and written the way the Windows profile functions do it:
// section and key names match without regard to case, values are read
// trimmed and unquoted, a write changes only the line of its key (or adds
// one) and keeps every other line byte for byte. Files are text in the
// encoding of who reads them (platform/ficheros.h): the ANSI code page for
// Windows programs, the system's own for this program and native builds.
#pragma once

#include "platform/ficheros.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct tipo_ini {
    std::vector<QByteArray> lineas; // each line with its own line end, as read
    tipo_codificacion codificacion = tipo_codificacion::ansi;
};

// Reads a file; false (and an empty tipo_ini) when it cannot be read. Native
// text that is not valid in the system's encoding (a file carried over from
// Windows) is read as Windows-1252 and held, and written back, in the
// system's encoding.
bool ini_cargar(const QString& ruta, tipo_ini& ini, tipo_codificacion c = tipo_codificacion::ansi);
// The same from the file's bytes.
tipo_ini ini_de_bytes(const QByteArray& datos, tipo_codificacion c = tipo_codificacion::ansi);
// Writes it back, whole or not at all: when the write fails the file is as it
// was, and error (when given) holds the system's words. A read-only file
// stays refused.
bool ini_guardar(const QString& ruta, const tipo_ini& ini, QString* error = nullptr);

QString ini_leer_texto(const tipo_ini& ini, const QString& seccion, const QString& clave,
                       const QString& defecto);
// A missing key, or a value that is not an integer, gives the default.
int32_t ini_leer_entero(const tipo_ini& ini, const QString& seccion, const QString& clave,
                        int32_t defecto);
bool ini_leer_bool(const tipo_ini& ini, const QString& seccion, const QString& clave, bool defecto);

// Sets key=value in the section: the key's line replaced, or the key added at
// the end of the section, or the section added at the end of the file.
// Section, key and value are written as passed, except that a line can hold
// no line break: the value is cut at its first CR or LF (the part after it
// would be read as lines of their own). A section or key that holds a break
// names no line at all: nothing is changed and false is returned.
bool ini_poner(tipo_ini& ini, const QString& seccion, const QString& clave, const QString& valor);

// Integer text as the settings reader accepts it: decimal with a sign, or
// hexadecimal after "$" or "0x". False when the text is not one.
bool texto_a_entero(const QString& texto, int32_t& valor);
