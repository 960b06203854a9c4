/*
 * File helpers for Windows-form paths. Each turns its path into a host path with ruta_host, then
 * uses Qt or std::filesystem. Text is converted between QString and either the ANSI code page or
 * the native encoding. Every whole-file write goes through escribir_entero, so the target is
 * replaced whole or left as it was.
 */
#include "ficheros.h"

#include "fichero_atomico.h"
#include "rutas.h"
#include "so.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

bool existe_fichero(const QString& ruta) {
    QFileInfo fi(ruta_host(ruta));
    return fi.exists() && !fi.isDir();
}

bool existe_carpeta(const QString& ruta) {
    return QFileInfo(ruta_host(ruta)).isDir();
}

int64_t tamano_de_fichero(const QString& ruta) {
    QFileInfo fi(ruta_host(ruta));
    // A missing path and a folder both give 0, so 0 does not tell an empty file from an absent
    // one.
    return fi.exists() && !fi.isDir() ? fi.size() : 0;
}

std::optional<tipo_huella_fichero> huella_de_fichero(const QString& ruta) {
    std::error_code ec;
    const fs::path p(ruta_host(ruta).toStdU16String());
    // Error codes are used instead of exceptions, so a missing file or any failure gives no
    // fingerprint.
    const auto tamano = fs::file_size(p, ec);
    if (ec)
        return std::nullopt;
    const auto cambio = fs::last_write_time(p, ec);
    if (ec)
        return std::nullopt;
    return tipo_huella_fichero{static_cast<int64_t>(tamano),
                               static_cast<int64_t>(cambio.time_since_epoch().count())};
}

bool crear_carpetas(const QString& ruta) {
    return QDir().mkpath(ruta_host(ruta));
}

bool borrar_fichero(const QString& ruta) {
    const QString h = ruta_host(ruta);
    QFileInfo fi(h);
    // A dangling link fails exists() but is still a link, so it is removed rather than counted as
    // done.
    if (!fi.exists() && !fi.isSymLink())
        return true;
    // A real folder is refused; a link to a folder is removed like a file, and the folder it
    // points to stays.
    if (fi.isDir() && !fi.isSymLink())
        return false;
    return QFile::remove(h);
}

bool borrar_carpeta_entera(const QString& ruta) {
    const QString h = ruta_host(ruta);
    QFileInfo fi(h);
    if (fi.isSymLink())
        return QFile::remove(h); // the link goes, never what it points at
    if (!fi.exists())
        return true;
    if (!fi.isDir())
        return false;
    return QDir(h).removeRecursively();
}

bool borrar_carpeta_vacia(const QString& ruta) {
    const QString h = ruta_host(ruta);
    QFileInfo fi(h);
    if (!fi.exists())
        return true;
    if (!fi.isDir() || fi.isSymLink())
        return false;
    return QDir().rmdir(h); // refuses a folder that holds anything
}

namespace {

// ASCII reads the same in every ANSI code page, and most lines of settings
// files are ASCII: they need no converter, whose first opening loads the
// conversion library's tables.
bool es_ascii(QStringView texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x80; });
}
bool es_ascii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// Opening a converter costs far more than converting a line, and settings
// files are converted line by line: one of each per thread, kept.
QByteArray a_ansi(const QString& texto) {
    if (es_ascii(texto))
        return texto.toLatin1();
    // Made on first use in each thread; the code page name is read then and kept for the rest of
    // the thread's life.
    thread_local QStringEncoder enc(so::nombre_codigo_ansi().c_str());
    // If Qt does not know the code page name, Latin-1 is used, which matches Windows-1252
    // everywhere except 0x80-0x9F.
    if (!enc.isValid())
        return texto.toLatin1();
    // Clears any state left by the previous text, so each call encodes on its own.
    enc.resetState();
    return enc.encode(texto);
}

QString desde_ansi(const QByteArray& bytes) {
    if (es_ascii(bytes))
        return QString::fromLatin1(bytes);
    thread_local QStringDecoder dec(so::nombre_codigo_ansi().c_str());
    if (!dec.isValid())
        return QString::fromLatin1(bytes);
    dec.resetState();
    return dec.decode(bytes);
}

namespace {

bool utf8_valido(const QByteArray& bytes) {
    if (es_ascii(bytes))
        return true;
    QStringDecoder dec(QStringDecoder::Utf8);
    const QString texto = dec.decode(bytes); // converted only when taken
    return !dec.hasError();
}

bool nativa_es_utf8() {
    static const bool utf8 = so::nombre_codigo_nativo() == "UTF-8";
    return utf8;
}

} // namespace

QByteArray a_codificacion(const QString& texto, tipo_codificacion c) {
    // Native text on a UTF-8 system is UTF-8; ANSI text, and native text where the native encoding
    // is not UTF-8, goes through the code page.
    if (c == tipo_codificacion::nativa && nativa_es_utf8())
        return texto.toUtf8();
    return a_ansi(texto);
}

QString desde_codificacion(const QByteArray& bytes, tipo_codificacion c) {
    if (c == tipo_codificacion::nativa && nativa_es_utf8()) {
        if (utf8_valido(bytes))
            return QString::fromUtf8(bytes);
        // Bytes that are not valid UTF-8 are read as Windows-1252, or as Latin-1 where Qt lacks
        // that codec.
        QStringDecoder dec("windows-1252");
        return dec.isValid() ? QString(dec.decode(bytes)) : QString::fromLatin1(bytes);
    }
    return desde_ansi(bytes);
}

QByteArray en_codificacion(const QByteArray& bytes, tipo_codificacion c) {
    // Bytes are returned unchanged for ANSI, on a system whose native encoding is not UTF-8, or
    // when they are already valid UTF-8; only the rest are re-encoded, so a lone byte 0xE9 becomes
    // C3 A9.
    if (c != tipo_codificacion::nativa || !nativa_es_utf8() || utf8_valido(bytes))
        return bytes;
    return desde_codificacion(bytes, c).toUtf8();
}

bool escribir_texto_ansi(const QString& ruta, const QStringList& lineas, QString* error) {
    QByteArray datos;
    for (const QString& l : lineas) {
        datos += a_ansi(l);
        // CR LF follows every line, including the last, and an empty list writes an empty file.
        datos += "\r\n";
    }
    return escribir_fichero(ruta, datos, error);
}

struct TFicheroMapeado::tipo_interno {
    QFile f;
    uchar* bytes = nullptr;
    qint64 tamano = 0;
};

TFicheroMapeado::TFicheroMapeado(const QString& ruta) : p_(new tipo_interno) {
    p_->f.setFileName(ruta_host(ruta));
    // A file that cannot be opened leaves bytes null, so datos() is empty.
    if (!p_->f.open(QIODevice::ReadOnly))
        return;
    p_->tamano = p_->f.size();
    // A zero-byte file is never mapped and also gives an empty datos().
    if (p_->tamano > 0)
        p_->bytes = p_->f.map(0, p_->tamano);
}

TFicheroMapeado::~TFicheroMapeado() {
    delete p_; // closing the file unmaps it
}

QByteArray TFicheroMapeado::datos() const {
    if (!p_->bytes)
        return QByteArray();
    // fromRawData wraps the mapping without copying it, so the array is valid only while this
    // object lives.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(p_->bytes), p_->tamano);
}

bool leer_fichero(const QString& ruta, QByteArray& datos) {
    QFile f(ruta_host(ruta));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    datos = f.readAll();
    // A read error partway through gives false, even though datos holds what was read.
    return f.error() == QFileDevice::NoError;
}

bool escribir_fichero(const QString& ruta, const QByteArray& datos, QString* error) {
    return escribir_entero(ruta_host(ruta), datos, error);
}
