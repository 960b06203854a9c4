// What a download cut by a fault (a dropped connection, a server error, a
// time-out, the program's end) keeps beside its target, so that the next try
// asks the server only for the rest:
//
//   NAME.part        the bytes received, from the first one on
//   NAME.part.info   what they are part of: the name asked of the server, the
//                    server, the whole file's size and its validator (ETag or
//                    Last-Modified), and the bytes held when the transfer
//                    ended
//
// The record is read back from the disk, so it is outside input: it is parsed
// strictly, and a partial file that is not the one it describes is never
// appended to. Paths here are host paths.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct tipo_registro_parcial {
    QString remoto;   // the name asked of the server
    QString servidor; // url_base
    int64_t tamano = 0;
    QByteArray etag;       // a strong ETag, quotes included; or empty
    QByteArray modificado; // Last-Modified; or empty (one of the two is set)
    // Bytes the partial file held when its transfer ended; -1 when that was
    // not written (the program ended first).
    int64_t recibidos = -1;
    bool operator==(const tipo_registro_parcial&) const = default;
};

inline constexpr char sufijo_parcial[] = ".part";
inline constexpr char sufijo_registro[] = ".part.info";

// The partial file and the record of a target; empty when the target's name
// does not pass the containment rule (no partial download then).
QString ruta_parcial(const QString& destino);
QString ruta_registro(const QString& destino);

// The record as it is written; empty when a value cannot be written in it
// (the download is then not resumable).
std::optional<QByteArray> registro_en_texto(const tipo_registro_parcial& r);
// The record read back; empty when the text is not exactly what
// registro_en_texto writes.
std::optional<tipo_registro_parcial> registro_de_texto(const QByteArray& texto);

// Validators a server sent that may be kept and sent back in If-Range: a
// strong ETag (a weak one cannot serve a range), or an HTTP date.
bool etag_fuerte(const QByteArray& v);
bool fecha_http(const QByteArray& v);
// The validator a resumed request sends back (the ETag when there is one).
QByteArray validador_de(const tipo_registro_parcial& r);

// What an earlier try left for this target and request: the record, when it
// describes this name on this server and the partial file beside it is the
// one it describes (a plain file, not a link; more than nothing and less
// than the whole; the size the record noted). tengo gets the partial file's
// size.
std::optional<tipo_registro_parcial> parcial_utilizable(const QString& destino,
                                                        const QString& remoto,
                                                        const QString& servidor, int64_t& tengo);

// Writes the record (whole or not at all); false when it could not.
bool guardar_registro(const QString& destino, const tipo_registro_parcial& r);
// Removes a target's partial file and record (links themselves, never what
// they lead to).
void borrar_parcial(const QString& destino);

// Partial downloads in a folder at start-up: those older than the given
// number of days go, and, when the game list was read, those of targets it
// no longer names. Only pairs whose record reads as one are touched.
struct tipo_carpeta_parciales {
    QString carpeta;       // host path
    QSet<QString> nombres; // targets the list still names here, in lower case
};
void borrar_parciales_viejos(const std::vector<tipo_carpeta_parciales>& carpetas, bool con_lista,
                             const QDateTime& ahora, int dias);
