// What the download checks a ".zip" or ".rar" body against, fed in blocks
// of any size as a transfer delivers them.
#include "download/forma_archivo.h"

#include "support/zip_prueba.h"

#include <gtest/gtest.h>

namespace {

// Feeds the body to a fresh checker in blocks of `bloque` bytes, the last block holding whatever
// is left (10 bytes in blocks of 3 go in as 3, 3, 3, 1), and only then asks whether the whole has
// the shape of `tipo`; an empty body feeds nothing at all.
bool forma(const QByteArray& datos, tipo_archivo tipo, qsizetype bloque) {
    tipo_forma_archivo f;
    for (qsizetype i = 0; i < datos.size(); i += bloque)
        f.agregar(datos.constData() + i, size_t(std::min(bloque, datos.size() - i)));
    return f.es(tipo);
}

TEST(FormaArchivo, ByTheBytesWhateverTheBlocks) {
    const QByteArray rar4 = QByteArray("Rar!\x1a\x07\x00", 7) + "datos";
    const QByteArray rar5 = QByteArray("Rar!\x1a\x07\x01\x00", 8) + "datos";
    // A ZIP with a comment: its end record is not at the very end.
    QByteArray comentado = zip_con("x");
    // Writes 200 into the low byte of the end record's two-byte, little-endian comment length and
    // then appends 200 bytes, so the record now sits 200 bytes before the end of the body.
    comentado[comentado.size() - 2] = char(200);
    comentado += QByteArray(200, 'c');
    struct caso {
        const char* nombre;
        QByteArray datos;
        bool zip, rar;
    } const casos[] = {
        {"zip", zip_con("x"), true, false},
        {"big zip", zip_de({{"A.BIN", QByteArray(200000, 'a')}, {"B", QByteArray(3, 'b')}}), true,
         false},
        {"zip with a comment", comentado, true, false},
        {"empty zip", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'), true, false},
        {"rar 4", rar4, false, true},
        {"rar 5", rar5, false, true},
        {"self-extracting rar", "MZ" + QByteArray(1 << 20, '\x90') + rar5, false, true},
        {"marker past 4 MiB", "MZ" + QByteArray(4 << 20, '\x90') + rar5, false, false},
        {"html page", "<html><body>Error 502</body></html>", false, false},
        {"nothing", {}, false, false},
        {"a marker's start only", QByteArray("Rar!\x1a\x07\x02", 7), false, false},
        {"zip's end record cut short", zip_con("x").chopped(1), false, false},
    };
    // Each case runs with blocks of 1, 3 and 16384 bytes, so the verdict must not depend on where
    // a transfer splits the body.
    for (const caso& c : casos)
        for (const qsizetype bloque : {qsizetype(1), qsizetype(3), qsizetype(16384)}) {
            // Only bodies of at most 100000 bytes go in one byte at a time; the big zip and both
            // MZ-prefixed cases are checked in blocks of 3 and 16384 only.
            if (bloque == 1 && c.datos.size() > 100000)
                continue;
            SCOPED_TRACE(std::string(c.nombre) + ", blocks of " + std::to_string(bloque));
            EXPECT_EQ(forma(c.datos, tipo_archivo::zip, bloque), c.zip);
            EXPECT_EQ(forma(c.datos, tipo_archivo::rar, bloque), c.rar);
            // The `otro` kind accepts every body, even an empty one or an HTML page.
            EXPECT_TRUE(forma(c.datos, tipo_archivo::otro, bloque));
        }
}

// The kind comes from the extension alone, in any case; a bare "zip" with no dot is `otro`.
TEST(FormaArchivo, KindByTheNameWithoutRegardToCase) {
    EXPECT_EQ(archivo_por_nombre("Z:\\a\\JUEGO.ZIP"), tipo_archivo::zip);
    EXPECT_EQ(archivo_por_nombre("juego.Rar"), tipo_archivo::rar);
    EXPECT_EQ(archivo_por_nombre("games.json"), tipo_archivo::otro);
    EXPECT_EQ(archivo_por_nombre("zip"), tipo_archivo::otro);
}

} // namespace
