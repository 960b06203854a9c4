// Unpacking game archives, emulator packages and downloaded ZIP files into a
// folder. ZIP extraction errors are thrown as error_extraccion; RAR failures
// end the extraction silently (the RAR reader has no error handler here).
#pragma once

#include <QString>
#include <stdexcept>

struct error_extraccion : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file that is not a ZIP archive is left alone without a message; one that
// cannot be opened at all throws.
void descomprime_zip(const QString& archivo, const QString& destino);
void descomprime_rar(const QString& archivo, const QString& destino);
// Extracts a just-downloaded ZIP file and deletes it. A file that is not a
// ZIP archive is deleted too, and thrown as error_extraccion; a damaged one
// is kept for another try. Each member takes its place only when whole, so
// an older copy of it stays when it is damaged or the user cancels.
void unzip_all(const QString& destino, const QString& archivo);

// Whether the file holds a ZIP end-of-central-directory record; throws when
// it cannot be opened.
bool es_zip(const QString& archivo);
