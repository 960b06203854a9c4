/*
 * Tests crc32file against zlib's crc32 on random data of many lengths, including data longer than
 * one read buffer. They also check the checksum tables at compile time and against zlib's table.
 * The fixture writes bytes to fresh files in a temporary folder and passes their Windows-form
 * paths. The test script object records each checksum run as a job with its progress and can
 * cancel it. A file that cannot be opened or read raises std::runtime_error with a message in the
 * interface language.
 */
#include "i18n/idiomas.h"
#include "interaccion/trabajo.h"
#include "launch/crc32.h"
#include "platform/rutas.h"
#include "support/guion.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <zlib.h>

namespace {

struct Crc32 : ::testing::Test {
    QTemporaryDir tmp;
    QString fichero(const QByteArray& datos) {
        // The static counter gives every call in the process a new name (f1.bin, f2.bin, …), so
        // files never overwrite each other across tests.
        static int n = 0;
        const QString ruta = tmp.path() + QString("/f%1.bin").arg(++n);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return ruta_windows(ruta);
    }
    static QByteArray aleatorio(int n) {
        QByteArray d(n, '\0');
        // Seeding with 1234 + n makes the data repeatable for each length and different between
        // lengths.
        QRandomGenerator r(1234 + n);
        for (char& c : d)
            c = char(r.generate());
        return d;
    }
    static uint32_t zlib(const QByteArray& d) {
        // zlib's crc32 started from 0 is the reference value.
        return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(d.constData()), uInt(d.size())));
    }
};

} // namespace

TEST_F(Crc32, EqualsZlibAtEveryLoopBoundary) {
    // An empty file gives 0, as zlib does for no bytes.
    EXPECT_EQ(crc32file(fichero({})), 0u);
    // The lengths sit on and around multiples of 8, 16, 32, 64 and 128. This covers loops that
    // take several bytes per step and finish the remainder one byte at a time.
    for (int n : {1, 7, 8, 9, 15, 16, 31, 32, 33, 63, 64, 65, 79, 80, 127, 128, 1000, 4099}) {
        const QByteArray d = aleatorio(n);
        EXPECT_EQ(crc32file(fichero(d)), zlib(d)) << n << " bytes";
        // The table-only form must agree on its own too (it is the portable path).
        const auto* p = reinterpret_cast<const unsigned char*>(d.constData());
        // The portable block function works on the inverted running value. It is started from
        // 0xFFFFFFFF, and its result is inverted again to give the standard CRC-32.
        EXPECT_EQ(crc32_bloque_portable(0xFFFFFFFFu, p, size_t(n)) ^ 0xFFFFFFFFu, zlib(d)) << n;
    }
    // 0xCBF43926 is the standard CRC-32 check value for "123456789".
    EXPECT_EQ(crc32file(fichero("123456789")), 0xCBF43926u);
}

// The tables exist before any code runs: nothing has to remember to fill
// them, and a checksum taken first thing (or from another thread) is right.
static_assert(crc32table[0][1] == 0x77073096u);
// These are static_asserts, so crc32table must be usable in constant expressions.
static_assert(crc32table[0][255] == 0x2D02EF8Du);

// Table t entry v is table t-1 entry v advanced by one zero byte: shifted right 8 bits and XORed
// with the byte table entry for its low byte.
TEST(Crc32Tablas, ByteTableIsZlibsAndEachSliceAdvancesTheOneBefore) {
    const auto* z = get_crc_table();
    for (size_t v = 0; v < 256; ++v) {
        ASSERT_EQ(crc32table[0][v], uint32_t(z[v])) << v;
        for (size_t t = 1; t < 8; ++t) {
            const uint32_t prev = crc32table[t - 1][v];
            ASSERT_EQ(crc32table[t][v], (prev >> 8) ^ uint32_t(z[prev & 0xFF])) << t << "," << v;
        }
    }
}

TEST_F(Crc32, FilesLongerThanOneBufferGiveTheWholeFileChecksum) {
    // Twice 524288 bytes plus 77 makes the last read a partial one.
    const QByteArray d = aleatorio(524288 * 2 + 77);
    EXPECT_EQ(crc32file(fichero(d)), zlib(d));
}

TEST_F(Crc32, TheChecksumRunsAsLongWorkTheUserCanCancel) {
    // limpiar clears the recorded jobs and any cancel request left by an earlier test.
    guion.limpiar();
    const QByteArray d = aleatorio(524288 * 3);
    const QString ruta = fichero(d);
    EXPECT_EQ(crc32file(ruta), zlib(d));
    // One checksum is one job in checking mode. Its done count and its total both equal the file
    // size, so the progress ends full.
    ASSERT_EQ(guion.trabajos.size(), 1);
    EXPECT_EQ(guion.trabajos[0].modo, modo_comprobacion);
    EXPECT_EQ(guion.trabajos[0].hechos, d.size());
    EXPECT_EQ(guion.trabajos[0].total, d.size());
    // Cancelled, there is no checksum to compare: the caller stops.
    guion.cancelar_al_empezar = true;
    // A job cancelled at its start throws trabajo_cancelado instead of returning a checksum.
    EXPECT_THROW(crc32file(ruta), trabajo_cancelado);
    guion.limpiar();
}

TEST_F(Crc32, UnreadableFileRaisesAnErrorTheCallerCanShow) {
    try {
        // The message must name the file so the user can tell which one failed.
        crc32file(ruta_windows(tmp.path() + "/missing.zip"));
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.zip"), std::string::npos);
    }
}

namespace {

struct caso_error_crc {
    uint8_t idioma;
    const char* palabras;
};

class Crc32Error : public Crc32, public ::testing::WithParamInterface<caso_error_crc> {
protected:
    // idioma_ind is global. It is saved when the fixture is built and restored in TearDown, so
    // later tests run in the language they expect.
    uint8_t antes = idioma_ind;
    void TearDown() override { idioma_ind = antes; }
};

} // namespace

// The reason reaches the user in a message box, in the interface language,
// for a file that cannot be opened and for one that cannot be read.
TEST_P(Crc32Error, MessageNamesTheFileInTheInterfaceLanguage) {
    idioma_ind = GetParam().idioma;
    for (const QString& ruta :
         {ruta_windows(tmp.path() + "/missing.zip"), ruta_windows(tmp.path())}) {
        try {
            crc32file(ruta);
            ADD_FAILURE() << "no error raised for " << ruta.toStdString();
        } catch (const std::runtime_error& e) {
            const QString texto = QString::fromUtf8(e.what());
            EXPECT_TRUE(texto.contains(GetParam().palabras)) << e.what();
            EXPECT_TRUE(texto.contains(ruta)) << e.what();
        }
    }
}

// Each interface language index from 0 to 4 is paired with a phrase its message must contain.
INSTANTIATE_TEST_SUITE_P(Idiomas, Crc32Error,
                         ::testing::Values(caso_error_crc{0, "No se puede leer el fichero"},
                                           caso_error_crc{1, "Cannot read the file"},
                                           caso_error_crc{2, "kann nicht gelesen werden"},
                                           caso_error_crc{3, "Impossible de lire le fichier"},
                                           caso_error_crc{4, "Impossibile leggere il file"}));
