// Nothing a RAR archive says can put a file outside the target folder.
#include "enlace_prueba.h"
#include "instantanea.h"
#include "rar_hecho.h"
#include "unrar_cargado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails every comparison
// with non-empty text.
QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SeguridadUnrar, UnsafeNamesAndOutwardLinksAreLeftOutAndTheRestExtracted) {
    QTemporaryDir dir;
    const QString destino = dir.filePath("juego/dest");
    // fuera sits beside juego, outside the target, as the place outward names and links would
    // reach.
    QDir().mkpath(dir.filePath("fuera"));
    QDir().mkpath(destino);
    // A link already in the target that points out of it.
    ASSERT_TRUE(QFile::link(dir.filePath("fuera"), destino + "/previo"));
    // An absolute path inside the temporary folder, so a member written there would be found by
    // the check further down.
    const QByteArray absoluto = dir.filePath("absoluto.txt").toUtf8();
    QFile f(dir.filePath("malo.rar"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Safe members are mixed with each kind of unsafe one; z.txt comes last, so reading it shows
    // the pass went on past every refused member.
    f.write(hacer_rar5({{"a.txt", "hola"},
                        {"../fuera1.txt", "x"},
                        {"sub/../../fuera2.txt", "x"},
                        {absoluto, "x"},
                        {"C:x.txt", "x"},
                        {"sub/b.txt", "bb"},
                        {"enlace", {}, "../../fuera"},
                        {"enlace_abs", {}, dir.path().toUtf8()},
                        {"bueno", {}, "sub/b.txt"},
                        {"previo/por_enlace.txt", "x"},
                        {"z.txt", "fin"}}));
    f.close();
    tipo_opciones_pasada op;
    op.destino = destino.toStdString();
    const tipo_pasada p = pasar(f.fileName().toStdString(), op);
    // Left-out members do not turn the pass into an error.
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    EXPECT_EQ(leer(destino + "/a.txt"), "hola");
    EXPECT_EQ(leer(destino + "/sub/b.txt"), "bb");
    EXPECT_EQ(leer(destino + "/z.txt"), "fin");
    // A link that stays inside is made where the system makes links.
    if (hay_enlaces_simbolicos(destino))
        EXPECT_TRUE(QFileInfo(destino + "/bueno").isSymLink());
    else
        EXPECT_FALSE(QFileInfo::exists(destino + "/bueno"));
    // From juego/dest, ../fuera1.txt and sub/../../fuera2.txt both resolve into juego; the folder
    // above is checked for fuera2.txt as well.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("juego/fuera1.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fuera2.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("juego/fuera2.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("absoluto.txt")));
    // Links whose targets leave the folder, relative or absolute, must not be made.
    EXPECT_FALSE(QFileInfo(destino + "/enlace").isSymLink());
    EXPECT_FALSE(QFileInfo(destino + "/enlace_abs").isSymLink());
    // Writing through the link that was already there would have put this file in fuera.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fuera/por_enlace.txt")));
}

// Members whose names resolve to the target folder itself, each followed by
// a plain member: the working folder of a game beside another game's.
struct tipo_caso_destino {
    const char* caso;
    std::vector<tipo_miembro_rar5> miembros;
    bool rar4 = false;
    // By default only the appended despues.txt should be found inside the target afterwards.
    tipo_instantanea dentro = {{"despues.txt", "fichero 3 fin"}};
    int final = ERAR_END_ARCHIVE;
};

// Lets gtest print a case by its name instead of the raw bytes of its members.
std::ostream& operator<<(std::ostream& o, const tipo_caso_destino& c) {
    return o << c.caso;
}

class DestinoUnrar : public ::testing::TestWithParam<tipo_caso_destino> {};

TEST_P(DestinoUnrar, TargetStaysAFolderAndNothingBesideItChanges) {
    const tipo_caso_destino& c = GetParam();
    QTemporaryDir dir;
    const std::string raiz = dir.path().toStdString();
    const std::string destino = raiz + "/TEMP/GAME";
    QDir().mkpath(dir.filePath("TEMP/GAME"));
    // A second game's folder with a file in it, the neighbour that names such as ../OTHER aim at.
    QDir().mkpath(dir.filePath("TEMP/OTHER"));
    QFile otro(dir.filePath("TEMP/OTHER/OTHER.EXE"));
    ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
    otro.write("otro juego");
    otro.close();
    std::vector<tipo_miembro_rar5> miembros = c.miembros;
    // A plain member after the hostile one shows whether the pass carried on.
    miembros.push_back({"despues.txt", "fin"});
    QFile f(dir.filePath("hostil.rar"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.rar4 ? hacer_rar4(miembros) : hacer_rar5(miembros));
    f.close();
    // Taken before the pass and compared with a fresh one after it, so any change it records fails
    // the case.
    const tipo_instantanea antes = tomar_instantanea(raiz, destino);
    tipo_opciones_pasada op;
    op.destino = destino;
    const tipo_pasada p = pasar(f.fileName().toStdString(), op);
    EXPECT_EQ(p.final, c.final);
    EXPECT_EQ(tomar_instantanea(raiz, destino), antes);
    // The target must still be a real folder, not replaced by a file or a link named after it.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(destino)).isDir());
    EXPECT_FALSE(QFileInfo(QString::fromStdString(destino)).isSymLink());
    EXPECT_EQ(contenido_de(destino), c.dentro);
}

using namespace std::string_literals;

// Built from pointer and length so NUL bytes inside the name survive; the plain const char*
// constructor stops at the first NUL.
QByteArray con_nul(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Cases that end in ERAR_BAD_DATA pass an empty expected content, so nothing at all may be written
// inside the target.
INSTANTIATE_TEST_SUITE_P(
    NombresDelDestino, DestinoUnrar,
    ::testing::Values(
        tipo_caso_destino{"FileNamedDot", {{".", "x"}}},
        // libarchive names it "."; it is skipped like ".".
        tipo_caso_destino{"FileNamedDotSlash", {{"./", "x"}}},
        tipo_caso_destino{"FileNamedDotBackslash", {{".\\", "x"}}},
        tipo_caso_destino{"FileNamedFolderDotDot", {{"a/..", "x"}}},
        tipo_caso_destino{"FileNamedFolderDotDotBackslash", {{"a\\..", "x"}}},
        tipo_caso_destino{"LinkDotToDot", {{".", {}, "."}}},
        tipo_caso_destino{"LinkDotToAnotherGame", {{".", {}, "../OTHER"}}},
        tipo_caso_destino{"LinkDotSlashToAnotherGame", {{"./", {}, "OTHER"}}},
        // Names that are not UTF-8 would be folders of raw bytes that
        // neither the program nor the clean-up could list: refused.
        tipo_caso_destino{"OverlongDotDotSlash",
                          {{"\xc0\xae\xc0\xae\xc0\xaf"
                            "fuera.txt",
                            "x"}}},
        tipo_caso_destino{"OverlongDotAsFolder", {{"\xc0\xae/x.txt", "x"}}},
        tipo_caso_destino{"OverlongSlashInName", {{"a\xe0\x80\xafx.txt", "x"}}},
        tipo_caso_destino{"SurrogateInName", {{"\xed\xa0\x80.txt", "x"}}},
        tipo_caso_destino{"CutSequenceInName", {{"a\xc3", "x"}}},
        tipo_caso_destino{"LinkToOverlongName", {{"enlace", {}, "\xc0\xae\xc0\xae"}}},
        tipo_caso_destino{"Rar4FileNamedDotSlash", {{"./", "x"}}, true},
        // Past a non-ASCII character the library's own name is not compared,
        // so only the member rule stands between the name and the disk.
        tipo_caso_destino{"NulAfterNonAsciiName", {{con_nul("\xc3\xa9\0../../fuera.txt"s), "x"}}},
        // Elsewhere libarchive's cut name differs from the stored one: an error.
        tipo_caso_destino{
            "NulInName", {{con_nul(".\0../fuera.t"s), "x"}}, false, {}, ERAR_BAD_DATA},
        tipo_caso_destino{"Rar4FileNamedDot", {{".", "x"}}, true},
        tipo_caso_destino{
            "Rar4NulInName", {{con_nul("ok\0../../fuera.txt"s), "x"}}, true, {}, ERAR_BAD_DATA}),
    [](const auto& i) { return std::string(i.param.caso); });

// The RAR 4 builder is shown to yield an archive that extracts whole, so the RAR 4 hostile cases
// fail for their names and not for how they were built.
TEST(SeguridadUnrar, Rar4ArchiveMadeHereExtractsWhole) {
    QTemporaryDir dir;
    QFile f(dir.filePath("bueno.rar"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(hacer_rar4({{"a.txt", "hola"}, {"sub/b.txt", "bb"}}));
    f.close();
    tipo_opciones_pasada op;
    op.destino = dir.filePath("dest").toStdString();
    const tipo_pasada p = pasar(f.fileName().toStdString(), op);
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    EXPECT_EQ(leer(dir.filePath("dest/a.txt")), "hola");
    EXPECT_EQ(leer(dir.filePath("dest/sub/b.txt")), "bb");
}

// A header whose data size does not fit what remains of the file.
TEST(SeguridadUnrar, HugeRar4PackedSizeIsDamagedData) {
    tipo_opciones_pasada op;
    QTemporaryDir dir;
    op.destino = dir.filePath("dest").toStdString();
    const std::string archivo =
        std::string(getenv("TARNYX_FIXTURES")) + "/hostile/ub-rar4-large-packsize.rar";
    const tipo_pasada p = pasar(archivo, op);
    // The open still succeeds; the oversized size is only rejected when the member is reached, and
    // the pass ends with ERAR_BAD_DATA.
    EXPECT_EQ(p.apertura, ERAR_SUCCESS);
    EXPECT_EQ(p.final, ERAR_BAD_DATA);
    // Nothing may be written, not even part of the member.
    EXPECT_TRUE(contenido_de(op.destino).empty());
}

} // namespace
