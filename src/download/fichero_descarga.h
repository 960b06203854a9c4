// Where a download's body goes: a temporary file beside the target (without
// a name where the system allows), which takes the target's place only once
// the whole reply is in. A refused, broken
// or cancelled download leaves nothing behind and never touches a file that
// was there.
#pragma once

#include <QFileDevice>
#include <QString>
#include <memory>

class tipo_fichero_descarga {
public:
    // destino: the target's path on the host.
    explicit tipo_fichero_descarga(const QString& destino);
    // What was written and not put in place goes.
    ~tipo_fichero_descarga();
    tipo_fichero_descarga(const tipo_fichero_descarga&) = delete;
    tipo_fichero_descarga& operator=(const tipo_fichero_descarga&) = delete;

    bool abrir();
    bool escribir(const char* datos, qint64 largo);
    // Puts the file in the target's place; false, with nothing left behind,
    // when the file could not be completed.
    bool terminar();
    // The temporary file could not be made or written, as opposed to a fault
    // of the transfer.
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
