// File services on Windows-form paths.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

bool existe_fichero(const QString& ruta);
bool existe_carpeta(const QString& ruta);
// Size in bytes; 0 when the file does not exist.
int64_t tamano_de_fichero(const QString& ruta);
// What tells one state of a file from another: its size and the time of its
// last change. Absent when the file does not exist.
struct tipo_huella_fichero {
    int64_t tamano = 0;
    int64_t modificado = 0; // in the file system's own units
    bool operator==(const tipo_huella_fichero&) const = default;
};
std::optional<tipo_huella_fichero> huella_de_fichero(const QString& ruta);
// Creates the folder and every missing parent; true when it exists afterwards.
bool crear_carpetas(const QString& ruta);
// Deletes one file; a missing file counts as done.
bool borrar_fichero(const QString& ruta);
// Deletes a folder with everything in it; a missing folder counts as done.
bool borrar_carpeta_entera(const QString& ruta);
// Deletes a folder only when it holds nothing; true when it is gone.
bool borrar_carpeta_vacia(const QString& ruta);

// Writes lines as text in the ANSI code page (Windows-1252 on POSIX) with
// CR LF after every line, replacing the file whole or not at all (error, when
// given, then holds the system's words).
bool escribir_texto_ansi(const QString& ruta, const QStringList& lineas, QString* error = nullptr);
// Windows-1252 text conversion (what the ANSI code page gives on POSIX).
QByteArray a_ansi(const QString& texto);
QString desde_ansi(const QByteArray& bytes);

// The encoding of a text file, by who reads it: a Windows program (under wine
// on POSIX) reads the ANSI code page; the program itself and the emulators'
// own builds for this system read the system's encoding, which is UTF-8 on
// POSIX and the ANSI code page on Windows.
enum class tipo_codificacion { ansi, nativa };
QByteArray a_codificacion(const QString& texto, tipo_codificacion c);
// Native text that is not valid UTF-8 is read as Windows-1252: a file
// carried over from Windows still reads.
QString desde_codificacion(const QByteArray& bytes, tipo_codificacion c);
// A file's bytes made text of that encoding: native text that is not valid
// UTF-8 is converted from Windows-1252; anything else is returned unchanged.
QByteArray en_codificacion(const QByteArray& bytes, tipo_codificacion c);

// A file's bytes mapped into memory for reading, with no copy of them on the
// heap: a large file read once leaves no freed buffer behind. datos() is empty
// when the file cannot be mapped (missing, empty, or a system that refuses);
// the bytes stay valid while the object lives.
class TFicheroMapeado {
public:
    explicit TFicheroMapeado(const QString& ruta);
    ~TFicheroMapeado();
    TFicheroMapeado(const TFicheroMapeado&) = delete;
    TFicheroMapeado& operator=(const TFicheroMapeado&) = delete;
    QByteArray datos() const;

private:
    struct tipo_interno;
    tipo_interno* p_;
};

// Whole-file read and write. The write replaces the file whole or not at all
// (fichero_atomico.h); when it fails the old file is as it was and error, when
// given, holds the system's words.
bool leer_fichero(const QString& ruta, QByteArray& datos);
bool escribir_fichero(const QString& ruta, const QByteArray& datos, QString* error = nullptr);
