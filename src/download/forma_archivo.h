// Whether bytes are the kind of archive their file's name says. A reply that
// is not (a proxy's or a network login's page, answered with 200) must never
// take the place of a good archive: the download looks at what it received
// before the file gets its name.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

enum class tipo_archivo { otro, zip, rar };

// By the name's extension, without regard to case.
tipo_archivo archivo_por_nombre(const QString& nombre);
// "ZIP" or "RAR", for a message.
QString nombre_de_tipo(tipo_archivo tipo);

// The end-of-central-directory record of a ZIP archive in the last bytes of
// a file (its last 22 bytes plus at most a 64 KiB comment).
inline constexpr int64_t cola_zip = 22 + 65535;
bool tiene_fin_zip(const QByteArray& cola);

// Watches a file's bytes as they are written, keeping only what the tests
// need: the last bytes, for a ZIP's end record, and whether a RAR marker was
// met where the reader looks for one (at the start, or after a
// self-extracting program of up to 4 MiB).
class tipo_forma_archivo {
public:
    // The first bytes a RAR marker may take (after an SFX program of up to
    // 4 MiB); past them only the last bytes count.
    static constexpr int64_t inicio_visto = (4 << 20) + 8;

    void agregar(const char* datos, size_t largo);
    // Bytes of the file that are not looked at (the middle of a partial
    // download written earlier): they count for the position only.
    void saltar(int64_t largo);
    bool es(tipo_archivo tipo) const;

private:
    QByteArray cola_;
    int64_t vistos_ = 0;
    bool marca_rar_ = false;
};
