// A file written whole or not at all: the bytes go to a temporary file beside
// the target (without a name where the system allows), which takes the
// target's place only once everything is written. A refused, broken or
// cancelled write leaves nothing behind and never touches a file that was
// there. Downloads, the settings file and the emulators' settings files are
// all written this way.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <memory>

class tipo_fichero_atomico {
public:
    // destino: the target's path on the host.
    explicit tipo_fichero_atomico(const QString& destino);
    // What was written and not put in place goes.
    ~tipo_fichero_atomico();
    tipo_fichero_atomico(const tipo_fichero_atomico&) = delete;
    tipo_fichero_atomico& operator=(const tipo_fichero_atomico&) = delete;

    // False when the temporary file cannot be made, or when the file to
    // replace may not be written (a read-only file stays refused).
    bool abrir();
    bool escribir(const char* datos, qint64 largo);
    // Puts the file in the target's place; false, with nothing left behind,
    // when the file could not be completed.
    bool terminar();
    // The temporary file could not be made or written, as opposed to a fault
    // of whatever produced the bytes.
    bool fallo_local() const;
    QString error() const;

private:
    QString destino_;
    QString temporal_;
    // QSaveFile when a file is replaced, a plain QFile otherwise.
    std::unique_ptr<QFileDevice> fichero_;
    bool reemplaza_ = false;
    bool sin_nombre_ = false;
    bool terminado_ = false;
    QString error_;
};

// The whole file at the host path ruta. False when it could not be written,
// the system's words then in error (when given): the old file, if any, is
// then as it was, byte for byte.
bool escribir_entero(const QString& ruta, const QByteArray& datos, QString* error = nullptr);
