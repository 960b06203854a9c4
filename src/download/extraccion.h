// Unpacking game archives, emulator packages and downloaded ZIP files into a
// folder. Extraction errors, ZIP and RAR alike, are thrown as
// error_extraccion: a caller that goes on over a half-filled folder would
// start a game that is not there.
#pragma once

#include <QString>
#include <stdexcept>

struct error_extraccion : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// One already worded for the user as a whole sentence that names the archive
// and what went wrong (the RAR failures): shown as it is.
struct error_extraccion_explicada : error_extraccion {
    using error_extraccion::error_extraccion;
};

// A file that is not a ZIP archive is left alone without a message; one that
// cannot be opened at all throws.
void descomprime_zip(const QString& archivo, const QString& destino);
// Throws error_extraccion_explicada when the archive cannot be unpacked
// whole: not a RAR archive, damaged, a part of the set missing, protected by
// a password, or the RAR library missing; the members written before stay.
void descomprime_rar(const QString& archivo, const QString& destino);
// A RAR archive just fetched, looked at without unpacking it (its headers
// only, with the busy window up): throws error_extraccion_explicada, worded
// as descomprime_rar words it, when it is no RAR archive, its headers are
// damaged, it is protected by a password or the RAR library is missing.
void comprobar_rar(const QString& archivo);
// Extracts a just-downloaded ZIP file and deletes it. A file that is not a
// ZIP archive is deleted too, and thrown as error_extraccion; a damaged one
// is kept for another try. Each member takes its place only when whole, so
// an older copy of it stays when it is damaged or the user cancels.
void unzip_all(const QString& destino, const QString& archivo);

// Whether the file holds a ZIP end-of-central-directory record; throws when
// it cannot be opened.
bool es_zip(const QString& archivo);
