// Volume sets: later volumes found from the first one's name in both
// namings, a missing volume asked for through the callback and reported as
// an error when nobody supplies it, and the listing modes.
#include "unrar_cargado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Copies a fixture set under new names; `nombres[i]` = "" leaves volume i out.
void copiar_volumenes(const QString& base, int cuantos, const QString& carpeta,
                      const std::vector<QString>& nombres) {
    // For each volume the fixture name is made by filling `%1` in `base` with i + 1, so
    // "rar4_multivol.part0%1.rar" with i = 0 gives "rar4_multivol.part01.rar". A failed
    // ASSERT_TRUE here returns from this helper only, and the calling test then goes on.
    for (int i = 0; i < cuantos; ++i) {
        if (nombres[size_t(i)].isEmpty())
            continue;
        const QString origen = QString::fromStdString(fixture_rar("")) + base.arg(i + 1);
        ASSERT_TRUE(QFile::copy(origen, carpeta + "/" + nombres[size_t(i)]))
            << origen.toStdString();
    }
}

// Builds the names for `cuantos` volumes with the number padded to two digits, so base
// "set.part%1.rar" with i = 2 gives "set.part03.rar". The slot at index `quitar` stays empty, so
// copiar_volumenes leaves that volume out; the default -1 keeps every volume.
std::vector<QString> nombres_part(const QString& base, int cuantos, int quitar = -1) {
    std::vector<QString> r;
    for (int i = 0; i < cuantos; ++i)
        r.push_back(i == quitar ? QString() : base.arg(i + 1, 2, 10, QChar('0')));
    return r;
}

// The six RAR4 parts are renamed to the old .rar, .r00 … .r04 scheme, and only the first name is
// handed to pasar. Each later volume must be found by the library from that name alone.
TEST(VolumenesUnrar, OldNumberingIsFollowedFromTheFirstVolume) {
    QTemporaryDir dir;
    std::vector<QString> n = {"juego.rar", "juego.r00", "juego.r01",
                              "juego.r02", "juego.r03", "juego.r04"};
    copiar_volumenes("rar4_multivol.part0%1.rar", 6, dir.path(), n);
    tipo_opciones_pasada op;
    op.destino = dir.filePath("x").toStdString();
    const tipo_pasada p = pasar(dir.filePath("juego.rar").toStdString(), op);
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    EXPECT_TRUE(p.volumenes_pedidos.empty());
    // Five notices, one for each volume after the first, and the last one is .r04. An empty
    // request list shows that no volume had to be asked for.
    ASSERT_EQ(p.volumenes_avisados.size(), 5u);
    EXPECT_EQ(p.volumenes_avisados.back(), dir.filePath("juego.r04").toStdString());
    qint64 tamano = 0;
    EXPECT_EQ(crc_de_fichero(dir.filePath("x/LibarchiveAddingTest.html"), tamano), 0x5e05a663u);
    EXPECT_EQ(tamano, 20111);
}

// The third of eight volumes is left out. With `volumen_nuevo` empty the callback leaves the
// requested name unchanged, so the library asks for exactly "set.part03.rar" and then fails to
// open it.
TEST(VolumenesUnrar, MissingVolumeIsAskedForAndEndsWithAnOpenError) {
    QTemporaryDir dir;
    copiar_volumenes("rar5_multivol.part0%1.rar", 8, dir.path(),
                     nombres_part("set.part%1.rar", 8, 2));
    tipo_opciones_pasada op;
    op.destino = dir.filePath("x").toStdString();
    const tipo_pasada p = pasar(dir.filePath("set.part01.rar").toStdString(), op);
    EXPECT_EQ(p.final, ERAR_EOPEN);
    ASSERT_EQ(p.volumenes_pedidos.size(), 1u);
    EXPECT_EQ(p.volumenes_pedidos[0], dir.filePath("set.part03.rar").toStdString());
    // Nothing half-written is left behind.
    EXPECT_FALSE(QFileInfo::exists(
        dir.filePath("x/home/antek/temp/build/unrar5/libarchive/bin/bsdcat_test")));
}

// The callback answers every request with a file that does not exist. The bounds check that the
// library asks again at least once but gives up within ten requests instead of looping.
TEST(VolumenesUnrar, CallerThatKeepsNamingMissingFilesIsNotAskedForever) {
    QTemporaryDir dir;
    copiar_volumenes("rar5_multivol.part0%1.rar", 8, dir.path(),
                     nombres_part("set.part%1.rar", 8, 2));
    tipo_opciones_pasada op;
    op.destino = dir.filePath("x").toStdString();
    op.volumen_nuevo = dir.filePath("no-such-volume.rar").toStdString();
    const tipo_pasada p = pasar(dir.filePath("set.part01.rar").toStdString(), op);
    EXPECT_EQ(p.final, ERAR_EOPEN);
    EXPECT_GE(p.volumenes_pedidos.size(), 2u);
    EXPECT_LE(p.volumenes_pedidos.size(), 10u);
}

// The missing third volume is given under an unrelated name. The callback writes that name over
// the requested one, and extraction reaches the end of the set.
TEST(VolumenesUnrar, VolumeNamedByTheCallerIsUsed) {
    QTemporaryDir dir;
    copiar_volumenes("rar5_multivol.part0%1.rar", 8, dir.path(),
                     nombres_part("set.part%1.rar", 8, 2));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(fixture_rar("rar5_multivol.part03.rar")),
                            dir.filePath("renamed.bin")));
    tipo_opciones_pasada op;
    op.destino = dir.filePath("x").toStdString();
    op.volumen_nuevo = dir.filePath("renamed.bin").toStdString();
    const tipo_pasada p = pasar(dir.filePath("set.part01.rar").toStdString(), op);
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    qint64 tamano = 0;
    EXPECT_EQ(
        crc_de_fichero(dir.filePath("x/home/antek/temp/build/unrar5/libarchive/bin/bsdtar_test"),
                       tamano),
        0xe59665f8u);
}

// One listing case: the first volume's fixture name, the open mode, and the number of headers the
// walk must see.
struct tipo_caso_lista {
    const char* primero;
    unsigned modo;
    size_t cabeceras;
};

class ListaUnrar : public ::testing::TestWithParam<tipo_caso_lista> {};

// Listing shows each split member once, or each of its parts on request.
TEST_P(ListaUnrar, CountsSplitMembersAsTheModeAsks) {
    const tipo_caso_lista c = GetParam();
    tipo_opciones_pasada op;
    op.modo = c.modo;
    // Members are skipped rather than extracted, so no destination folder is needed.
    op.operacion = RAR_SKIP;
    const tipo_pasada p = pasar(fixture_rar(c.primero), op);
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    ASSERT_EQ(p.miembros.size(), c.cabeceras);
    uint64_t comprimido = 0;
    for (const tipo_miembro_visto& m : p.miembros)
        comprimido += m.comprimido;
    // With split parts listed, the first header continues into the next volume and the second
    // header is that continuation.
    if (c.modo == RAR_OM_LIST_INCSPLIT) {
        EXPECT_TRUE(p.miembros[1].flags & RHDF_SPLITBEFORE);
        EXPECT_TRUE(p.miembros[0].flags & RHDF_SPLITAFTER);
    }
    EXPECT_GT(comprimido, 0u);
}

// The same RAR4 set gives 2 headers when split members are shown once and 7 when each part is
// shown.
INSTANTIATE_TEST_SUITE_P(
    Modos, ListaUnrar,
    ::testing::Values(tipo_caso_lista{"rar4_multivol.part01.rar", RAR_OM_LIST, 2},
                      tipo_caso_lista{"rar4_multivol.part01.rar", RAR_OM_LIST_INCSPLIT, 7},
                      tipo_caso_lista{"rar5_multivol.part01.rar", RAR_OM_LIST_INCSPLIT, 9}));

} // namespace
