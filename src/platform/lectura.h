// Reading a whole file while other programs may read it too but none may
// write to it, so that what is read is one state of the file. POSIX has no
// such sharing mode: there the file is read plainly.
#pragma once

#include <QString>
#include <cstdint>

class TFicheroLectura {
public:
    // Opens a Windows-form path; abierto() tells whether it opened and
    // error() why not.
    explicit TFicheroLectura(const QString& ruta);
    ~TFicheroLectura();
    TFicheroLectura(const TFicheroLectura&) = delete;
    TFicheroLectura& operator=(const TFicheroLectura&) = delete;

    bool abierto() const { return fichero_ != -1; }
    // Bytes read into destino; 0 at the end of the file, -1 on failure
    // (error() says why).
    int64_t leer(void* destino, int64_t largo);
    // The system's reason for the last failure.
    const QString& error() const { return error_; }

private:
    std::intptr_t fichero_ = -1;
    QString error_;
};
