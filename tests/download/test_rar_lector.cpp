// The RAR reader over the library it finds beside the program: whole
// extraction, member filter, volume and password questions, errors that end
// a pass without a message, and the unpacking of a game's archive, whose
// failures are said in one message.
#include "download/extraccion.h"
#include "download/rar.h"

#include "base_temporal.h"
#include "guion.h"
#include "i18n/textos.h"
#include "platform/biblioteca_unrar.h"
#include "platform/rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Fixtures are found under the TARNYX_FIXTURES variable; when it is unset the path begins at
// "/rar/".
QString fixture(const QString& nombre) {
    return qEnvironmentVariable("TARNYX_FIXTURES") + "/rar/" + nombre;
}

// zlib CRC-32 of the whole file, starting from 0; a file that cannot be opened gives 0, which
// matches none of the non-zero CRCs expected in this file.
uint32_t crc_fichero(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray b = f.readAll();
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(b.constData()), uInt(b.size())));
}

class LectorRar : public ::testing::Test {
protected:
    base_temporal base;
    void SetUp() override {
        guion.limpiar();
        // Clears any error handler left on the object `resultado_rar()` returns, so an earlier
        // test's handler is not called here.
        resultado_rar()->FOnError = nullptr;
        // The program's folder holds the library, as in an installation.
        const QString biblioteca = QString::fromUtf8(nombre_biblioteca_unrar());
        // QFile::copy does not overwrite and fails when the source is missing; the ASSERT then
        // ends the test before any archive is read.
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TARNYX_BIN_DIR") + "/" + biblioteca,
                                base.host + biblioteca));
    }
    // Windows-form path of a fixture copied into the base folder.
    QString copia(const QString& nombre) {
        // Only the file name is kept, so "derived/x.rar" lands at the top of the base folder. The
        // copy's result is not checked, and copying the same name twice keeps the first file.
        QFile::copy(fixture(nombre), base.host + QFileInfo(nombre).fileName());
        return base.windows + QFileInfo(nombre).fileName();
    }
};

TEST_F(LectorRar, ExtractsIntoAFolderGivenWithoutTrailingSeparatorThatDoesNotExistYet) {
    // The destination has no trailing backslash and does not exist yet.
    descomprime_rar(copia("rar4_subdir.rar"), base.windows + "TEMP\\juego\\nuevo");
    EXPECT_EQ(crc_fichero(base.host + "TEMP/juego/nuevo/testdir/test.txt"), 0xbec8a242u);
    EXPECT_EQ(crc_fichero(base.host + "TEMP/juego/nuevo/LibarchiveAddingTest.html"), 0x5e05a663u);
    EXPECT_TRUE(QFileInfo(base.host + "TEMP/juego/nuevo/testemptydir").isDir());
    // If the separator between the destination and the member names were missing, the members
    // would land under a sibling "nuevotestdir".
    EXPECT_FALSE(QFileInfo::exists(base.host + "TEMP/juego/nuevotestdir"));
    EXPECT_EQ(guion.ocupado, QStringList({"mostrar 1", "ocultar"}));
    EXPECT_EQ(guion.mensajes(), 0);
    // The busy window could follow it: the bytes written against the
    // archive's whole size (its link's target is no data), each member with
    // data, the last one by name.
    ASSERT_EQ(guion.trabajos.size(), 1);
    const tipo_trabajo_visto& t = guion.trabajos[0];
    // Integer arithmetic: with a total of 1000, 1000 * 9 / 10 is 900, so `hechos` must fall
    // between 901 and 1000.
    EXPECT_GT(t.hechos, t.total * 9 / 10);
    EXPECT_LE(t.hechos, t.total);
    EXPECT_GE(t.miembros, 2);
    EXPECT_FALSE(t.nombre.isEmpty());
    EXPECT_FALSE(t.cancelado);
}

TEST_F(LectorRar, MultiVolumeSetIsReadFromItsFirstVolumeAndSplitMembersCountOnce) {
    // The volumes are numbered part01 to part08 (two digits, zero-padded).
    for (int i = 1; i <= 8; ++i)
        copia(QString("rar5_multivol.part%1.rar").arg(i, 2, 10, QChar('0')));
    TRAR rar;
    int pedidos = 0;
    rar.onNextVolumeRequired = [&](TRARArchive*, const QString&, QString&, bool&) { ++pedidos; };
    EXPECT_TRUE(rar.extractArchive(base.windows + "rar5_multivol.part01.rar", base.windows + "x"));
    // With all eight volumes present, the volume handler is never asked.
    EXPECT_EQ(pedidos, 0);
    // Two members in all, even though they are split across several volumes.
    EXPECT_EQ(rar.archiveInfo().totalFiles, 2);
    EXPECT_TRUE(rar.archiveInfo().volume);
    EXPECT_EQ(crc_fichero(base.host + "x/home/antek/temp/build/unrar5/libarchive/bin/bsdtar_test"),
              0xe59665f8u);
    // The packed size of a split member is gathered over its parts.
    EXPECT_GT(rar.archiveInfo().compressedSize, 8 * 15360 - 40000);
}

TEST_F(LectorRar, MemberNameExtractsOnlyThatMemberWithoutRegardToCase) {
    TRAR rar;
    EXPECT_TRUE(
        rar.extractArchive(copia("rar4_subdir.rar"), base.windows + "x\\", "TESTDIR\\TEST.TXT"));
    EXPECT_EQ(crc_fichero(base.host + "x/testdir/test.txt"), 0xbec8a242u);
    EXPECT_FALSE(QFileInfo::exists(base.host + "x/LibarchiveAddingTest.html"));
    EXPECT_FALSE(QFileInfo::exists(base.host + "x/testdir/LibarchiveAddingTest.html"));
    // A filtered pass that succeeds still ends with the library's end-of-archive code.
    EXPECT_EQ(rar.lastResult(), ERAR_END_ARCHIVE);
}

struct tipo_caso_error {
    const char* fixture;
    int codigo;
};

// Reuses LectorRar's setup (library copied, script cleared) and adds one fixture/code pair per
// instance.
class ErrorLectorRar : public LectorRar, public ::testing::WithParamInterface<tipo_caso_error> {};

TEST_P(ErrorLectorRar, FailsWithTheLibraryCodeAndNoMessage) {
    TRAR rar;
    std::vector<std::pair<int, TRAROperation>> errores;
    // Every error reported through the handler is kept; the last one must carry the same code as
    // `lastResult()`.
    rar.setOnError([&](QObject*, int c, TRAROperation op) { errores.emplace_back(c, op); });
    EXPECT_FALSE(rar.extractArchive(copia(GetParam().fixture), base.windows + "x"));
    EXPECT_EQ(rar.lastResult(), GetParam().codigo);
    ASSERT_FALSE(errores.empty());
    EXPECT_EQ(errores.back().first, GetParam().codigo);
    EXPECT_EQ(guion.mensajes(), 0);
}

// A text file that is no archive at all ends with ERAR_EOPEN, the same code as the archive with a
// damaged main header.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ErrorLectorRar,
    ::testing::Values(tipo_caso_error{"rar4_invalid.rar", ERAR_BAD_DATA},
                      tipo_caso_error{"derived/rar4_truncated.rar", ERAR_BAD_DATA},
                      tipo_caso_error{"derived/rar5_bad_crc_stored.rar", ERAR_BAD_DATA},
                      tipo_caso_error{"rar5_damaged.rar", ERAR_EOPEN},
                      tipo_caso_error{"rar4_encrypted_data.rar", ERAR_MISSING_PASSWORD},
                      tipo_caso_error{"README.md", ERAR_EOPEN}));

TEST_F(LectorRar, PasswordHandlerIsAskedAndItsAnswerReachesTheLibrary) {
    TRAR rar;
    QString pedido;
    // The handler receives the archive path as it was given to `extractArchive` and hands back the
    // password through `p`.
    rar.onPasswordRequired = [&](TRARArchive*, const QString& archivo, QByteArray& p, bool&) {
        pedido = archivo;
        p = "12345678";
    };
    const QString archivo = copia("rar4_encrypted_data.rar");
    EXPECT_FALSE(rar.extractArchive(archivo, base.windows + "x"));
    EXPECT_EQ(pedido, archivo);
    // The password arrived; the engine still cannot decrypt.
    EXPECT_EQ(rar.lastResult(), ERAR_UNKNOWN_FORMAT);
    EXPECT_FALSE(QFileInfo::exists(base.host + "x/foo.txt"));
}

TEST_F(LectorRar, MissingVolumeIsAskedForThroughTheHandlerAndEndsThePass) {
    // Single-digit volume numbers (juego.part + 1 ... 6) are followed as well
    // as the fixture's two-digit ones; volume 3 is left out.
    auto volumen = [](int i) { return QString("juego.part%1.rar").arg(i); };
    for (int i : {1, 2, 4, 5, 6})
        ASSERT_TRUE(
            QFile::copy(fixture(QString("rar4_multivol.part%1.rar").arg(i, 2, 10, QChar('0'))),
                        base.host + volumen(i)));
    TRAR rar;
    QStringList pedidos;
    // Records each volume asked for and cancels at the first request.
    rar.onNextVolumeRequired = [&](TRARArchive*, const QString& n, QString&, bool& cancelar) {
        pedidos << n;
        cancelar = true;
    };
    EXPECT_FALSE(rar.extractArchive(base.windows + volumen(1), base.windows + "x"));
    ASSERT_FALSE(pedidos.isEmpty());
    // The first volume asked for is the first one missing, juego.part3.rar.
    EXPECT_TRUE(pedidos[0].endsWith(volumen(3)));
    EXPECT_EQ(rar.lastResult(), ERAR_EOPEN);
    // Without a handler the pass ends all the same.
    TRAR sin;
    // Without a handler, the pass stops at the same gap, and no message is shown.
    EXPECT_FALSE(sin.extractArchive(base.windows + volumen(1), base.windows + "y"));
    EXPECT_EQ(guion.mensajes(), 0);
}

// What descomprime_rar says of an archive it cannot unpack whole, and what it
// leaves on disk. The message is the caller's to show; the reader shows none.
struct tipo_caso_descompresion {
    const char* caso;
    std::vector<const char*> fixtures; // copied beside each other; the first is unpacked
    tipo_texto texto;                  // num_textos: unpacked whole
    QString detalle;                   // the second placeholder, when the text has one
    std::vector<std::pair<const char*, uint32_t>> en_disco; // member, CRC-32
    // Members that must not exist after the pass.
    std::vector<const char*> ausentes;
};

// gtest prints only the case's name for a failing instance.
std::ostream& operator<<(std::ostream& o, const tipo_caso_descompresion& c) {
    return o << c.caso;
}

class DescompresionRar : public LectorRar,
                         public ::testing::WithParamInterface<tipo_caso_descompresion> {};

TEST_P(DescompresionRar, SaysWhatWentWrongNamingTheArchive) {
    const tipo_caso_descompresion& c = GetParam();
    // `archivo` keeps this name only when there are no fixtures, and an HTML body is then written
    // in its place.
    QString archivo = base.windows + "juego.rar";
    if (c.fixtures.empty())
        base.escribir("juego.rar", "<html>not found</html>");
    // Only the first fixture replaces `archivo`: after that, the path no longer ends in
    // "juego.rar", and none of the fixture names does either.
    for (const char* f : c.fixtures) {
        const QString copiado = copia(f);
        if (archivo.endsWith("juego.rar"))
            archivo = copiado;
    }
    // The host-side file name fills the message's first placeholder.
    const QString nombre = QFileInfo(ruta_host(archivo)).fileName();
    const QString destino = base.windows + "TEMP\\juego";
    // The message is compared in Italian, and the language is set back to Spanish afterwards.
    idioma_ind = idioma_italiano;
    QString visto;
    try {
        descomprime_rar(archivo, destino);
    } catch (const error_extraccion_explicada& e) {
        visto = QString::fromUtf8(e.what());
    }
    // `num_textos` marks an archive that unpacks whole, so no message is expected.
    if (c.texto == tipo_texto::num_textos) {
        EXPECT_TRUE(visto.isEmpty()) << visto.toStdString();
    } else {
        // The archive name fills the first placeholder; `detalle`, when set, fills the second, for
        // example the missing volume's name.
        QString esperado = texto_propio(c.texto).arg(nombre);
        if (!c.detalle.isEmpty())
            esperado = esperado.arg(c.detalle);
        EXPECT_EQ(visto, esperado);
    }
    idioma_ind = idioma_espanol;
    // The reader showed nothing itself; the busy window came and went.
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_EQ(guion.ocupado, QStringList({"mostrar 1", "ocultar"}));
    // The destination folder exists even when the unpacking fails.
    EXPECT_TRUE(QFileInfo(base.host + "TEMP/juego").isDir());
    for (const auto& [miembro, crc] : c.en_disco)
        EXPECT_EQ(crc_fichero(base.host + "TEMP/juego/" + miembro), crc) << miembro;
    for (const char* miembro : c.ausentes)
        EXPECT_FALSE(QFileInfo::exists(base.host + "TEMP/juego/" + miembro)) << miembro;
}

// The Windows build of the library has no unarr (src/unrar/unarr_rar.h): a
// solid RAR4 archive is a kind it cannot read, said so, and none of it is
// written.
#ifdef _WIN32
const tipo_caso_descompresion solido_rar4{
    "SolidRar4", {"extra/rar4_solid_plain.rar"}, tipo_texto::rar_formato, {},
    {},          {"stest1.txt", "stest2.txt"},
};
#else
// Outside Windows, the solid RAR4 archive unpacks whole, and the same CRC is expected for both
// members.
const tipo_caso_descompresion solido_rar4{
    "SolidRar4",
    {"extra/rar4_solid_plain.rar"},
    tipo_texto::num_textos,
    {},
    {{"stest1.txt", 0xc5b7e6a2u}, {"stest2.txt", 0xc5b7e6a2u}},
    {},
};
#endif

// The case names serve as gtest parameter names, so they must contain only letters, digits and
// underscores. In "Truncated", the member written before the cut is kept whole while the later one
// is absent.
INSTANTIATE_TEST_SUITE_P(
    Casos, DescompresionRar,
    ::testing::Values(
        solido_rar4,
        tipo_caso_descompresion{"NotARarArchive", {}, tipo_texto::rar_no_es_rar, {}, {}, {}},
        tipo_caso_descompresion{
            "Damaged", {"rar4_invalid.rar"}, tipo_texto::rar_danado, {}, {}, {"test"}},
        tipo_caso_descompresion{
            "DamagedMainHeader", {"rar5_damaged.rar"}, tipo_texto::rar_danado, {}, {}, {}},
        tipo_caso_descompresion{"Truncated",
                                {"derived/rar4_truncated.rar"},
                                tipo_texto::rar_danado,
                                {},
                                {{"testdir/test.txt", 0xbec8a242u}},
                                {"testdir/LibarchiveAddingTest.html"}},
        tipo_caso_descompresion{"BadCrc",
                                {"derived/rar5_bad_crc_stored.rar"},
                                tipo_texto::rar_danado,
                                {},
                                {},
                                {"helloworld.txt"}},
        tipo_caso_descompresion{"EncryptedData",
                                {"rar4_encrypted_data.rar"},
                                tipo_texto::rar_con_password,
                                {},
                                {},
                                {"foo.txt"}},
        tipo_caso_descompresion{"EncryptedHeaders",
                                {"rar5_encrypted_headers.rar"},
                                tipo_texto::rar_con_password,
                                {},
                                {},
                                {}},
        tipo_caso_descompresion{"SolidEncrypted",
                                {"rar4_solid_encrypted.rar"},
                                tipo_texto::rar_con_password,
                                {},
                                {},
                                {"a.txt"}},
        tipo_caso_descompresion{
            "MissingVolume",
            {"rar4_multivol_subdirs.part01.rar", "rar4_multivol_subdirs.part02.rar"},
            tipo_texto::rar_falta_volumen,
            "rar4_multivol_subdirs.part03.rar",
            {},
            {}}),
    [](const auto& i) { return std::string(i.param.caso); });

// `onListFile` is called once per member with the facts from its header; of the entries in the
// archive, only the three that are not folders arrive.
TEST_F(LectorRar, ListingReportsMembersWithTheirHeaderFacts) {
    TRAR rar;
    QList<TRARFileItem> vistos;
    rar.onListFile = [&](TRARArchive*, const TRARFileItem& f) { vistos << f; };
    EXPECT_TRUE(rar.listArchive(copia("rar4_windows.rar")));
    ASSERT_EQ(vistos.size(), 3); // folders are not reported
    EXPECT_EQ(vistos[0].hostOS, "Windows");
    // The CRC comes as an eight-character, lower-case hexadecimal string.
    EXPECT_EQ(vistos[0].CRC32, "97d612f1");
    EXPECT_EQ(vistos[0].unCompressedSize, 16u);
    EXPECT_TRUE(vistos[0].time.isValid());
    // Testing passes for a sound solid RAR5 archive and fails for a stored member whose CRC is
    // wrong.
    EXPECT_TRUE(rar.testArchive(copia("rar5_solid.rar")));
    EXPECT_FALSE(rar.testArchive(copia("derived/rar4_bad_crc_stored.rar")));
}

TEST_F(LectorRar, ErrorInsideTheCallbackIsShownAndThePassStillEnds) {
    for (int i : {1, 2, 4, 5, 6})
        copia(QString("rar4_multivol.part%1.rar").arg(i, 2, 10, QChar('0')));
    TRAR rar;
    // The handler throws while volume 3 is being asked for; the exception is caught inside the
    // callback rather than escaping `extractArchive`.
    rar.onNextVolumeRequired = [](TRARArchive*, const QString&, QString&, bool&) {
        throw std::runtime_error("handler failed");
    };
    EXPECT_FALSE(rar.extractArchive(base.windows + "rar4_multivol.part01.rar", base.windows + "x"));
    ASSERT_FALSE(guion.avisos.isEmpty());
    EXPECT_EQ(guion.avisos[0], "TRAR exception in unRarCallBack");
    // A warning box titled "TRAR".
    ASSERT_FALSE(guion.cajas.isEmpty());
    EXPECT_EQ(guion.cajas[0].icono, tipo_icono::aviso);
    EXPECT_EQ(guion.cajas[0].titulo, "TRAR");
}

// Setting `abort` when test2.bin is reported stops the pass: test1.bin is whole, test2.bin leaves
// no partial file, and test3.bin is never begun.
TEST_F(LectorRar, AbortFromTheProgressHandlerStopsAndLeavesNoPartialFile) {
    TRAR rar;
    QStringList vistos;
    rar.onProgress = [&](TRARArchive* a, const TRARProgressInfo& p) {
        if (!vistos.contains(p.fileName))
            vistos << p.fileName;
        if (p.fileName.endsWith("test2.bin"))
            a->abort = true;
    };
    EXPECT_FALSE(rar.extractArchive(copia("rar5_plain.rar"), base.windows + "x"));
    EXPECT_EQ(crc_fichero(base.host + "x/test1.bin"), 0x7e13b2c6u);
    EXPECT_FALSE(QFileInfo::exists(base.host + "x/test2.bin"));
    EXPECT_FALSE(QFileInfo::exists(base.host + "x/test3.bin"));
    // No progress is reported after the abort, so test2.bin is the last name seen.
    EXPECT_EQ(vistos.last(), "test2.bin");
}

TEST(NombresRar, TrailingSeparatorAndVolumeNames) {
    // A trailing backslash is added only when it is missing; an empty path stays empty.
    EXPECT_EQ(ITBS("C:\\juegos"), "C:\\juegos\\");
    EXPECT_EQ(ITBS("C:\\juegos\\"), "C:\\juegos\\");
    EXPECT_EQ(ITBS(""), "");
    const struct {
        const char* ruta;
        bool primero, parte;
    } casos[] = {{"a.part1.rar", true, false},   {"a.PART01.rar", true, false},
                 {"a.part001.rar", true, false}, {"a.part2.rar", false, true},
                 {"a.part10.rar", false, true},  {"a.rar", false, false},
                 {"a.r00", false, false}};
    // This plain TEST has no fixture, so the script is cleared here.
    guion.limpiar();
    TRAR rar;
    for (const auto& c : casos) {
        EXPECT_EQ(rar.isMultiVol(c.ruta), c.primero) << c.ruta;
        EXPECT_EQ(rar.isMultiVolPart(c.ruta), c.parte) << c.ruta;
    }
}

} // namespace

TEST_F(LectorRar, ACancelledUnpackingLeavesNoPartOfTheMemberItWasWriting) {
    // The script cancels the busy work as soon as it begins, and `descomprime_rar` is expected to
    // throw `trabajo_cancelado`.
    guion.cancelar_al_empezar = true;
    EXPECT_THROW(descomprime_rar(copia("rar4_subdir.rar"), base.windows + "TEMP\\juego"),
                 trabajo_cancelado);
    // The first member with data was being written when the cancel was
    // seen: it is gone, and no later one was begun.
    EXPECT_TRUE(QDir(base.host + "TEMP/juego").entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(base.host + "TEMP/juego/testdir/test.txt"));
    EXPECT_FALSE(QFileInfo::exists(base.host + "TEMP/juego/LibarchiveAddingTest.html"));
    EXPECT_EQ(guion.mensajes(), 0);
}
