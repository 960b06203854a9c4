// What the library reports about members and archives, read from the RAR
// headers themselves: CRC, host system, attributes, time, flags.
#include "unrar_cargado.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Linear scan returning the first member with exactly that name, or nullptr; the pointer stays
// valid only while p does.
const tipo_miembro_visto* buscar(const tipo_pasada& p, const std::string& nombre) {
    for (const tipo_miembro_visto& m : p.miembros)
        if (m.nombre == nombre)
            return &m;
    return nullptr;
}

// Opens in list mode and skips every member, so only headers are read and nothing is written.
tipo_pasada listar(const char* fixture) {
    tipo_opciones_pasada op;
    op.modo = RAR_OM_LIST;
    op.operacion = RAR_SKIP;
    return pasar(fixture_rar(fixture), op);
}

TEST(CabecerasUnrar, ExportsTheTwelveEntryPoints) {
    ASSERT_TRUE(unrar().modulo);
    EXPECT_TRUE(unrar().completo());
    // An interface version below 4 fails here even when every entry point is present.
    EXPECT_GE(unrar().RARGetDllVersion(), 4);
}

struct tipo_caso_cabecera {
    const char* fixture;
    const char* miembro;
    unsigned host;
    unsigned crc; // 0: not compared
    uint64_t tamano;
    unsigned flags; // expected among RHDF_ENCRYPTED | RHDF_DIRECTORY
    unsigned attr;  // bits that must be set
};

class CabeceraUnrar : public ::testing::TestWithParam<tipo_caso_cabecera> {};

TEST_P(CabeceraUnrar, ReportsWhatTheHeaderStores) {
    const tipo_caso_cabecera c = GetParam();
    const tipo_pasada p = listar(c.fixture);
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    const tipo_miembro_visto* m = buscar(p, c.miembro);
    ASSERT_TRUE(m) << c.miembro;
    EXPECT_EQ(m->host, c.host);
    // Only the encrypted and directory bits are compared; any other flag bit the header sets is
    // ignored.
    EXPECT_EQ(m->flags & (RHDF_ENCRYPTED | RHDF_DIRECTORY), c.flags);
    // A mask test: every listed bit must be set and others may be too, so an attr of 0 checks
    // nothing.
    EXPECT_EQ(m->attr & c.attr, c.attr);
    if (!(c.flags & RHDF_DIRECTORY)) {
        EXPECT_EQ(m->tamano, c.tamano);
    }
    // An encrypted RAR 5 member stores a keyed checksum instead: not compared.
    if (c.crc != 0) {
        EXPECT_EQ(m->crc, c.crc);
        // A compared CRC must also be reported as a CRC32 hash, not as another checksum kind.
        EXPECT_EQ(m->hash_type, RAR_HASH_CRC32);
    }
    // DOS date: a year after 1990.
    EXPECT_GE((m->time >> 25) + 1980, 1990u);
}

// The two rar5_encrypted_data cases differ: b.txt is encrypted and gives crc 0, so only its size
// is checked, while c.txt in the same archive is plain and its CRC is compared.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CabeceraUnrar,
    ::testing::Values(tipo_caso_cabecera{"rar4_windows.rar", "testdir/test.txt", RAR_HOST_WIN32,
                                         0x97d612f1, 16, 0, 0x20},
                      tipo_caso_cabecera{"rar4_windows.rar", "testdir", RAR_HOST_WIN32, 0, 0,
                                         RHDF_DIRECTORY, 0x10},
                      tipo_caso_cabecera{"rar4_subdir.rar", "testdir/test.txt", RAR_HOST_UNIX,
                                         0xbec8a242, 20, 0, 0x8000},
                      tipo_caso_cabecera{"rar5_plain.rar", "test1.bin", RAR_HOST_WIN32, 0x7e13b2c6,
                                         4096, 0, 0},
                      tipo_caso_cabecera{"rar4_encrypted_data.rar", "foo.txt", RAR_HOST_UNIX,
                                         0xa6ad865c, 16, RHDF_ENCRYPTED, 0},
                      tipo_caso_cabecera{"rar5_encrypted_data.rar", "b.txt", RAR_HOST_WIN32, 0, 18,
                                         RHDF_ENCRYPTED, 0},
                      tipo_caso_cabecera{"rar5_encrypted_data.rar", "c.txt", RAR_HOST_WIN32,
                                         0x949a3d35, 18, 0, 0}));

TEST(CabecerasUnrar, ArchiveFlagsComeFromTheMainHeader) {
    EXPECT_TRUE(listar("rar4_encrypted_headers.rar").flags_archivo & ROADF_ENCHEADERS);
    EXPECT_TRUE(listar("rar5_encrypted_headers.rar").flags_archivo & ROADF_ENCHEADERS);
    EXPECT_TRUE(listar("rar5_solid.rar").flags_archivo & ROADF_SOLID);
    // The first part of a set carries both the volume bit and the first-volume bit.
    const unsigned mv = listar("rar5_multivol.part01.rar").flags_archivo;
    EXPECT_TRUE(mv & ROADF_VOLUME);
    EXPECT_TRUE(mv & ROADF_FIRSTVOLUME);
    EXPECT_FALSE(listar("rar4_windows.rar").flags_archivo & ROADF_VOLUME);
}

// A main header whose checksum fails is a damaged archive, whatever its
// flags say: the encrypted-headers bit of a damaged header is not believed.
TEST(CabecerasUnrar, DamagedMainHeaderIsNotTakenForEncryptedHeaders) {
    QTemporaryDir dir;
    QFile origen(QString::fromStdString(fixture_rar("rar4_windows.rar")));
    ASSERT_TRUE(origen.open(QIODevice::ReadOnly));
    QByteArray datos = origen.readAll();
    // Checked before patching, so a changed fixture stops the test rather than flipping an
    // unrelated byte.
    ASSERT_EQ(uint8_t(datos[9]), 0x73); // the main header follows the signature
    // OR keeps the other flag bits, so the stored header checksum is the only thing that no longer
    // agrees.
    datos[10] = char(datos[10] | 0x80); // encrypted headers, checksum left as it was
    QFile copia(dir.filePath("danado.rar"));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(datos);
    copia.close();
    const tipo_pasada p = pasar(copia.fileName().toStdString(), tipo_opciones_pasada{});
    // Any nonzero open result counts; the test asks only that the archive is refused and that no
    // members are reported.
    EXPECT_NE(p.apertura, 0);
    EXPECT_FALSE(p.flags_archivo & ROADF_ENCHEADERS);
    EXPECT_TRUE(p.miembros.empty());
}

TEST(CabecerasUnrar, FilesThatAreNotArchivesAreRefusedAtOpen) {
    tipo_opciones_pasada op;
    // README.md exists but is no archive and gives ERAR_BAD_ARCHIVE; a file that does not exist
    // gives ERAR_EOPEN instead.
    EXPECT_EQ(pasar(fixture_rar("README.md"), op).apertura, ERAR_BAD_ARCHIVE);
    EXPECT_EQ(pasar(fixture_rar("no-such.rar"), op).apertura, ERAR_EOPEN);
}

} // namespace

namespace {

struct tipo_caso_sfx {
    const char* fixture;
    const char* miembro;
    uint32_t crc;
};

class AutoextraibleUnrar : public ::testing::TestWithParam<tipo_caso_sfx> {};

// A self-extracting archive: a program part, then the archive.
TEST_P(AutoextraibleUnrar, ArchiveAfterAProgramPartIsFound) {
    const tipo_caso_sfx c = GetParam();
    QTemporaryDir dir;
    QFile origen(QString::fromStdString(fixture_rar(c.fixture)));
    ASSERT_TRUE(origen.open(QIODevice::ReadOnly));
    QByteArray programa("MZ");
    // The archive's signature starts after 2 + 70000 = 70002 bytes of program part, so the reader
    // has to look past the start of the file.
    programa += QByteArray(70000, '\x90');
    QFile sfx(dir.filePath("juego.exe"));
    ASSERT_TRUE(sfx.open(QIODevice::WriteOnly));
    sfx.write(programa + origen.readAll());
    sfx.close();
    tipo_opciones_pasada op;
    // A subfolder that does not exist yet; the member is then read back under x/.
    op.destino = dir.filePath("x").toStdString();
    const tipo_pasada p = pasar(sfx.fileName().toStdString(), op);
    EXPECT_EQ(p.apertura, 0);
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    qint64 tamano = 0;
    // Only the CRC is compared; tamano is filled in but not checked.
    EXPECT_EQ(crc_de_fichero(dir.filePath("x/") + c.miembro, tamano), c.crc);
}

// One case per RAR format, with CRCs matching those in the header table above.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, AutoextraibleUnrar,
    ::testing::Values(tipo_caso_sfx{"rar4_windows.rar", "testdir/test.txt", 0x97d612f1},
                      tipo_caso_sfx{"rar5_plain.rar", "test1.bin", 0x7e13b2c6}));

} // namespace
