#include "platform/fichero_atomico.h"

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
// third of its time. QSaveFile also keeps the old file's permissions, writes
// through a link to the file it leads to, and refuses a read-only file.
tipo_fichero_atomico::tipo_fichero_atomico(const QString& destino)
    : destino_(destino), reemplaza_(QFileInfo::exists(destino)) {
    if (reemplaza_)
        fichero_ = std::make_unique<QSaveFile>(destino_);
    else
        fichero_ = std::make_unique<QFile>();
}

tipo_fichero_atomico::~tipo_fichero_atomico() {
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

bool tipo_fichero_atomico::abrir() {
    // Unbuffered: a write the disk takes only in part shows in its count,
    // where Qt's buffer would drop the rest without a word and let the short
    // file take the target's place.
    if (reemplaza_)
        return fichero_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    auto& nuevo = static_cast<QFile&>(*fichero_);
    const int sin_nombre = crear_fichero_sin_nombre(
        QFile::encodeName(QFileInfo(destino_).absolutePath()).toStdString());
    if (sin_nombre >= 0) {
        sin_nombre_ = nuevo.open(sin_nombre, QIODevice::WriteOnly | QIODevice::Unbuffered,
                                 QFileDevice::AutoCloseHandle);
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
        if (nuevo.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            temporal_ = nombre;
            return true;
        }
        if (!QFileInfo::exists(nombre))
            return false;
    }
    return false;
}

bool tipo_fichero_atomico::escribir(const char* datos, qint64 largo) {
    while (largo > 0 && error_.isEmpty()) {
        const qint64 n = fichero_->write(datos, largo);
        if (n <= 0) {
            // The system's words come with the write that takes nothing
            // (a full disk after a short write, say).
            error_ = fichero_->errorString();
            break;
        }
        datos += n;
        largo -= n;
    }
    return error_.isEmpty();
}

bool tipo_fichero_atomico::terminar() {
    if (!error_.isEmpty()) {
        // Something was not written: the file never takes the name.
        if (!reemplaza_) {
            fichero_->close();
            if (!temporal_.isEmpty())
                QFile::remove(temporal_);
            temporal_.clear();
        }
        return false;
    }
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

bool tipo_fichero_atomico::fallo_local() const {
    return !error_.isEmpty() || fichero_->error() != QFileDevice::NoError;
}

QString tipo_fichero_atomico::error() const {
    return error_.isEmpty() ? fichero_->errorString() : error_;
}

bool escribir_entero(const QString& ruta, const QByteArray& datos, QString* error) {
    tipo_fichero_atomico f(ruta);
    const bool ok = f.abrir() && f.escribir(datos.constData(), datos.size()) && f.terminar();
    if (!ok && error)
        *error = f.error();
    return ok;
}
