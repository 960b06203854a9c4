#include "download/fichero_descarga.h"

#include "platform/fichero_sin_nombre.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

// A file that replaces one the user has is written to the disk before it
// takes the old one's place (QSaveFile's commit), so that a crash or a power
// cut leaves the old file or the new one, never a half. A new file has no
// such file to protect: a crash can at worst leave it damaged, which the
// archive check reports and a new download mends, as after a broken
// transfer. Waiting for the disk there would cost a large download about a
// third of its time.
tipo_fichero_descarga::tipo_fichero_descarga(const QString& destino)
    : destino_(destino), reemplaza_(QFileInfo::exists(destino)) {
    if (reemplaza_)
        fichero_ = std::make_unique<QSaveFile>(destino_);
    else
        fichero_ = std::make_unique<QFile>();
}

tipo_fichero_descarga::~tipo_fichero_descarga() {
    if (terminado_)
        return;
    if (reemplaza_) {
        static_cast<QSaveFile&>(*fichero_).cancelWriting();
    } else {
        fichero_->close(); // a file without a name is gone with it
        if (!temporal_.isEmpty())
            QFile::remove(temporal_);
    }
}

bool tipo_fichero_descarga::abrir() {
    if (reemplaza_)
        return fichero_->open(QIODevice::WriteOnly);
    auto& nuevo = static_cast<QFile&>(*fichero_);
    const int sin_nombre = crear_fichero_sin_nombre(
        QFile::encodeName(QFileInfo(destino_).absolutePath()).toStdString());
    if (sin_nombre >= 0) {
        sin_nombre_ = nuevo.open(sin_nombre, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
        if (!sin_nombre_)
            descartar_fichero_sin_nombre(sin_nombre);
        return sin_nombre_;
    }
    // A name nobody uses: one left by a crash, or by another download of the
    // same file, is never opened.
    for (int intento = 0; intento < 16; ++intento) {
        const QString nombre =
            destino_ + '.' + QString::number(QRandomGenerator::global()->generate(), 36) + ".part";
        nuevo.setFileName(nombre);
        if (nuevo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            temporal_ = nombre;
            return true;
        }
        if (!QFileInfo::exists(nombre))
            return false;
    }
    return false;
}

bool tipo_fichero_descarga::escribir(const char* datos, qint64 largo) {
    return fichero_->write(datos, largo) == largo;
}

bool tipo_fichero_descarga::terminar() {
    if (reemplaza_) {
        terminado_ = static_cast<QSaveFile&>(*fichero_).commit();
        return terminado_;
    }
    // Never over a file that appeared meanwhile: that one is not ours to drop.
    if (sin_nombre_) {
        std::string error;
        if (fichero_->flush() &&
            !dar_nombre_a_fichero(fichero_->handle(), QFile::encodeName(destino_).toStdString(),
                                  error))
            error_ = QString::fromLocal8Bit(error);
        fichero_->close();
    } else {
        fichero_->close(); // writes what is buffered
        QFile temporal(temporal_);
        if (fichero_->error() == QFileDevice::NoError && !temporal.rename(destino_))
            error_ = temporal.errorString();
    }
    if (!fallo_local()) {
        terminado_ = true;
        return true;
    }
    if (!temporal_.isEmpty())
        QFile::remove(temporal_);
    temporal_.clear();
    return false;
}

bool tipo_fichero_descarga::fallo_local() const {
    return !error_.isEmpty() || fichero_->error() != QFileDevice::NoError;
}

QString tipo_fichero_descarga::error() const {
    return error_.isEmpty() ? fichero_->errorString() : error_;
}
