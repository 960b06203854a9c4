// The library over the real RAR fixtures: what decodes comes out whole and
// checked, what cannot gives the interface's error code, never a short file.
#include "enlace_prueba.h"
#include "rar_hecho.h"
#include "unrar_cargado.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

QJsonObject fixture_del_manifiesto(const QString& id) {
    QFile f(QString::fromStdString(fixture_rar("manifest.json")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll())["fixtures"].toArray())
        if (v["id"].toString() == id)
            return v.toObject();
    return {};
}

std::string primer_volumen(const QJsonObject& fx) {
    return fixture_rar(fx["dir"].toString().toStdString() + "/" +
                       fx["files"][0]["name"].toString().toStdString());
}

// Checks every member libarchive reads in full against what was written.
void comprobar_miembros(const QJsonObject& fx, const QString& destino) {
    const QJsonArray miembros = fx["libarchive_all_volumes"]["members"].toArray();
    ASSERT_FALSE(miembros.isEmpty());
    const bool enlaces = hay_enlaces_simbolicos(destino);
    for (const QJsonValue& m : miembros) {
        const QString ruta = destino + "/" + m["name"].toString();
        const QString tipo = m["type"].toString();
        SCOPED_TRACE(ruta.toStdString());
        if (tipo == "dir") {
            EXPECT_TRUE(QFileInfo(ruta).isDir());
        } else if (tipo == "symlink") {
            if (enlaces)
                EXPECT_EQ(QFile::symLinkTarget(ruta),
                          QFileInfo(QFileInfo(ruta).absolutePath() + "/" + m["target"].toString())
                              .absoluteFilePath());
            else
                EXPECT_FALSE(QFileInfo::exists(ruta));
        } else {
            qint64 tamano = 0;
            const uint32_t crc = crc_de_fichero(ruta, tamano);
            EXPECT_EQ(tamano, m["size"].toInteger());
            EXPECT_EQ(QString::number(crc, 16).rightJustified(8, '0'), m["crc32"].toString());
        }
    }
}

class ExtraccionCompleta : public ::testing::TestWithParam<const char*> {};

TEST_P(ExtraccionCompleta, WritesEveryMemberWithItsSizeAndCrc) {
    ASSERT_TRUE(unrar().completo());
    const QJsonObject fx = fixture_del_manifiesto(GetParam());
    ASSERT_FALSE(fx.isEmpty());
    QTemporaryDir dir;
    tipo_opciones_pasada op;
    op.destino = dir.path().toStdString() + "/nueva/sin/barra";
    const tipo_pasada p = pasar(primer_volumen(fx), op);
    EXPECT_EQ(p.apertura, 0);
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    EXPECT_TRUE(p.volumenes_pedidos.empty());
    comprobar_miembros(fx, QString::fromStdString(op.destino));
    // A split member is one header when extracting.
    EXPECT_EQ(p.miembros.size(), size_t(fx["libarchive_all_volumes"]["members"].toArray().size()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ExtraccionCompleta,
                         ::testing::Values("rar4_subdir", "rar4_windows", "rar5_plain",
                                           "rar5_solid", "rar4_multivol", "rar4_multivol_subdirs",
                                           "rar5_multivol", "rar5_multivol_solid", "rar5_subdirs"));

struct tipo_caso_fallo {
    const char* id;
    int codigo;           // code that refuses the open or ends the pass
    const char* password; // given beforehand
    const char* bien;     // a member that must come out whole ("" none)
    const char* ausente;  // a member that must not be left on disk ("" none)
};

class ExtraccionFallida : public ::testing::TestWithParam<tipo_caso_fallo> {};

TEST_P(ExtraccionFallida, EndsWithTheErrorAndLeavesNoBrokenFile) {
    const tipo_caso_fallo c = GetParam();
    const QJsonObject fx = fixture_del_manifiesto(c.id);
    ASSERT_FALSE(fx.isEmpty());
    QTemporaryDir dir;
    tipo_opciones_pasada op;
    op.destino = dir.path().toStdString();
    op.password = c.password;
    const tipo_pasada p = pasar(primer_volumen(fx), op);
    EXPECT_EQ(p.apertura ? p.apertura : p.final, c.codigo);
    if (*c.bien) {
        qint64 tamano = 0;
        crc_de_fichero(dir.filePath(c.bien), tamano);
        EXPECT_GT(tamano, 0) << c.bien;
    }
    if (*c.ausente) {
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(c.ausente))) << c.ausente;
    }
    // Whatever is on disk is whole and correct: the right value is the one
    // from the headers where libarchive's own reading was wrong.
    std::map<QString, QJsonValue> esperado;
    for (const QJsonValue& m : fx["libarchive_all_volumes"]["members"].toArray())
        esperado[m["name"].toString()] = m;
    for (const QJsonValue& m : fx["expected_from_headers_or_test_source"].toArray())
        esperado[m["name"].toString()] = m;
    for (const auto& [nombre, m] : esperado) {
        const QString ruta = dir.filePath(nombre);
        if (!m["crc32"].isString() || !QFileInfo::exists(ruta))
            continue;
        qint64 tamano = 0;
        const uint32_t crc = crc_de_fichero(ruta, tamano);
        EXPECT_EQ(tamano, m["size"].toInteger()) << ruta.toStdString();
        EXPECT_EQ(QString::number(crc, 16).rightJustified(8, '0'), m["crc32"].toString())
            << ruta.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ExtraccionFallida,
    ::testing::Values(
        tipo_caso_fallo{"rar4_invalid", ERAR_BAD_DATA, "", "", "test"},
        tipo_caso_fallo{"rar5_damaged", ERAR_BAD_ARCHIVE, "", "", ""},
        tipo_caso_fallo{"rar4_truncated", ERAR_BAD_DATA, "", "testdir/test.txt",
                        "testdir/LibarchiveAddingTest.html"},
        tipo_caso_fallo{"rar4_bad_crc_stored", ERAR_BAD_DATA, "", "", "testdir/test.txt"},
        tipo_caso_fallo{"rar5_bad_crc_stored", ERAR_BAD_DATA, "", "", "helloworld.txt"},
        tipo_caso_fallo{"rar4_encrypted_data", ERAR_MISSING_PASSWORD, "", "", "foo.txt"},
        tipo_caso_fallo{"rar4_encrypted_data", ERAR_UNKNOWN_FORMAT, "12345678", "", "foo.txt"},
        tipo_caso_fallo{"rar4_encrypted_headers", ERAR_MISSING_PASSWORD, "", "", ""},
        tipo_caso_fallo{"rar4_encrypted_headers", ERAR_UNKNOWN_FORMAT, "12345678", "", ""},
        tipo_caso_fallo{"rar5_encrypted_headers", ERAR_MISSING_PASSWORD, "", "", ""},
        tipo_caso_fallo{"rar5_encrypted_data", ERAR_MISSING_PASSWORD, "", "a.txt", "b.txt"},
        tipo_caso_fallo{"rar4_solid_encrypted", ERAR_MISSING_PASSWORD, "", "", "a.txt"}));

// Solid RAR 1.5 - 4.x archives, which libarchive refuses, come out whole
// and checked; a member left out still feeds the ones after it. The Windows
// build has no unarr (unarr_rar.h): there such an archive ends as one of an
// unknown format, with no file written, whole or in part.
#ifdef _WIN32
constexpr bool con_unarr = false;
#else
constexpr bool con_unarr = true;
#endif

void comprobar_sin_unarr(const tipo_pasada& p, const QString& destino) {
    EXPECT_EQ(p.final, ERAR_UNKNOWN_FORMAT);
    QDirIterator i(destino, QDir::Files | QDir::Hidden | QDir::System,
                   QDirIterator::Subdirectories);
    while (i.hasNext())
        ADD_FAILURE() << "written: " << i.next().toStdString();
}

struct tipo_caso_solido {
    const char* caso;
    std::vector<std::string> saltar;
};

class Solido : public ::testing::TestWithParam<tipo_caso_solido> {};

TEST_P(Solido, RealRar4SolidArchive) {
    QTemporaryDir dir;
    tipo_opciones_pasada op;
    op.destino = dir.path().toStdString();
    op.saltar = GetParam().saltar;
    const tipo_pasada p = pasar(fixture_rar("extra/rar4_solid_plain.rar"), op);
    if (!con_unarr)
        return comprobar_sin_unarr(p, dir.path());
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    ASSERT_EQ(p.miembros.size(), 2u);
    EXPECT_TRUE(p.miembros[1].flags & RHDF_SOLID);
    for (const char* n : {"stest1.txt", "stest2.txt"}) {
        const bool saltado = std::count(op.saltar.begin(), op.saltar.end(), std::string(n)) > 0;
        EXPECT_EQ(QFileInfo::exists(dir.filePath(n)), !saltado) << n;
        if (saltado)
            continue;
        qint64 tamano = 0;
        const uint32_t crc = crc_de_fichero(dir.filePath(n), tamano);
        EXPECT_EQ(tamano, 2048) << n;
        EXPECT_EQ(crc, 0xc5b7e6a2u) << n;
    }
}

TEST_P(Solido, MadeHereWithLinksFoldersAndRefusedNames) {
    QTemporaryDir dir;
    QFile f(dir.filePath("solido.rar"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(hacer_rar4({{"stest1.txt", "uno"},
                        {"../fuera.txt", "x"},
                        {"sub/b.txt", "bb"},
                        {"enlace", {}, "sub/b.txt"},
                        {"\xc0\xae/c.txt", "cc"},
                        {"stest2.txt", "fin"}},
                       true));
    f.close();
    tipo_opciones_pasada op;
    op.destino = dir.filePath("dest").toStdString();
    op.saltar = GetParam().saltar;
    const tipo_pasada p = pasar(f.fileName().toStdString(), op);
    EXPECT_EQ(p.apertura, 0);
    EXPECT_TRUE(p.flags_archivo & ROADF_SOLID);
    if (!con_unarr)
        return comprobar_sin_unarr(p, dir.filePath("dest"));
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    auto leer = [&](const char* n) {
        QFile g(dir.filePath(QString("dest/") + n));
        return g.open(QIODevice::ReadOnly) ? g.readAll() : QByteArray("(none)");
    };
    const bool primero_saltado = !op.saltar.empty();
    EXPECT_EQ(leer("stest1.txt"), primero_saltado ? "(none)" : "uno");
    EXPECT_EQ(leer("sub/b.txt"), "bb");
    EXPECT_EQ(leer("stest2.txt"), "fin");
    EXPECT_EQ(QFile::symLinkTarget(dir.filePath("dest/enlace")), dir.filePath("dest/sub/b.txt"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fuera.txt")));
    // Without the Unicode part a name is in the creator's code page: bytes
    // that are no UTF-8 read as Latin-1, so the folder has a name of text.
    EXPECT_EQ(leer("\u00c0\u00ae/c.txt"), "cc");
    // Only the names above: the refused one left nothing.
    EXPECT_EQ(QDir(dir.filePath("dest"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)
                  .size(),
              primero_saltado ? 4 : 5);
}

// unarr reads one file from its start: a solid set of volumes, or a solid
// archive after a self-extracting program, is joined for it first, and the
// joined copy does not stay behind.
TEST_P(Solido, SetOfVolumesAndSelfExtractingArchive) {
    const std::vector<tipo_miembro_rar5> miembros = {
        {"uno.txt", "primer miembro"},
        {"sub/dos.bin", QByteArray(70000, 'x') + "fin"},
        {"tres.txt", "tercero y ultimo"}};
    const QString tmp = QDir::tempPath();
    const QStringList antes =
        QDir(tmp).entryList({".tarnyx-*"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const bool sfx : {false, true}) {
        SCOPED_TRACE(sfx ? "sfx" : "volumes");
        QTemporaryDir dir;
        QString primero;
        if (sfx) {
            primero = dir.filePath("juego.exe");
            QFile f(primero);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("MZ") + QByteArray(3000, '\x90'));
            f.write(hacer_rar4(miembros, true));
        } else {
            const std::vector<QByteArray> vols = hacer_rar4_volumenes(miembros, true);
            for (size_t k = 0; k < vols.size(); ++k) {
                QFile f(dir.filePath(QString("juego.part%1.rar").arg(k + 1)));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(vols[k]);
            }
            primero = dir.filePath("juego.part1.rar");
        }
        tipo_opciones_pasada op;
        op.destino = dir.filePath("dest").toStdString();
        op.saltar = GetParam().saltar;
        for (std::string& n : op.saltar)
            n = "uno.txt";
        const tipo_pasada p = pasar(primero.toStdString(), op);
        EXPECT_EQ(p.apertura, 0);
        EXPECT_TRUE(p.volumenes_pedidos.empty());
        if (!con_unarr) {
            comprobar_sin_unarr(p, dir.filePath("dest"));
            continue;
        }
        EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
        for (const tipo_miembro_rar5& m : miembros) {
            QFile g(dir.filePath("dest/" + QString::fromUtf8(m.nombre)));
            const bool saltado = !op.saltar.empty() && m.nombre == "uno.txt";
            ASSERT_EQ(g.open(QIODevice::ReadOnly), !saltado) << m.nombre.constData();
            if (!saltado) {
                EXPECT_EQ(g.readAll(), m.datos) << m.nombre.constData();
            }
        }
    }
    EXPECT_EQ(QDir(tmp).entryList({".tarnyx-*"}, QDir::Files | QDir::Hidden | QDir::System), antes);
}

// A solid set with a part missing is asked for and ends as any set does.
TEST(SolidoVolumenes, MissingPartIsAskedFor) {
    QTemporaryDir dir;
    const std::vector<QByteArray> vols =
        hacer_rar4_volumenes({{"uno.txt", "primer miembro"}, {"dos.txt", "segundo"}}, true);
    for (size_t k : {size_t(0), size_t(2)}) {
        QFile f(dir.filePath(QString("juego.part%1.rar").arg(k + 1)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vols[k]);
    }
    tipo_opciones_pasada op;
    op.destino = dir.filePath("dest").toStdString();
    const tipo_pasada p = pasar(dir.filePath("juego.part1.rar").toStdString(), op);
    EXPECT_EQ(p.final, ERAR_EOPEN);
    ASSERT_FALSE(p.volumenes_pedidos.empty());
    EXPECT_TRUE(QString::fromStdString(p.volumenes_pedidos[0]).endsWith("juego.part2.rar"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("dest/uno.txt")));
}

INSTANTIATE_TEST_SUITE_P(Rar4, Solido,
                         ::testing::Values(tipo_caso_solido{"Todo", {}},
                                           tipo_caso_solido{"PrimeroSaltado", {"stest1.txt"}}),
                         [](const auto& i) { return std::string(i.param.caso); });

// A member is written beside its target and takes its name only when whole
// and checked: a damaged member or a cancel leaves the older copy as it was,
// and nothing else behind; a whole one replaces it.
struct tipo_caso_copia {
    const char* id;
    const char* miembro;   // an older copy of it is on disk first
    bool cancelar;         // the callback cancels the first data
    int codigo;            // the code that ends the pass
    bool queda_la_antigua; // else the member's content replaces it
};

class CopiaAnterior : public ::testing::TestWithParam<tipo_caso_copia> {};

TEST_P(CopiaAnterior, OnlyAWholeMemberReplacesIt) {
    const tipo_caso_copia c = GetParam();
    const QJsonObject fx = fixture_del_manifiesto(c.id);
    ASSERT_FALSE(fx.isEmpty());
    QTemporaryDir dir;
    const QString ruta = dir.filePath(c.miembro);
    QDir().mkpath(QFileInfo(ruta).path());
    const QByteArray antigua = "the copy the user had";
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antigua);
    }
    tipo_opciones_pasada op;
    op.destino = dir.path().toStdString();
    op.cancelar = c.cancelar;
    const tipo_pasada p = pasar(primer_volumen(fx), op);
    EXPECT_EQ(p.final, c.codigo);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ahora = f.readAll();
    if (c.queda_la_antigua)
        EXPECT_EQ(ahora, antigua);
    else
        EXPECT_NE(ahora, antigua);
    // No temporary file stays beside it.
    QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString n = it.next();
        EXPECT_FALSE(QFileInfo(n).fileName().contains("tarnyx")) << n.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CopiaAnterior,
    ::testing::Values(
        tipo_caso_copia{"rar4_invalid", "test", false, ERAR_BAD_DATA, true},
        tipo_caso_copia{"rar4_truncated", "testdir/LibarchiveAddingTest.html", false, ERAR_BAD_DATA,
                        true},
        tipo_caso_copia{"rar4_bad_crc_stored", "testdir/test.txt", false, ERAR_BAD_DATA, true},
        tipo_caso_copia{"rar5_bad_crc_stored", "helloworld.txt", false, ERAR_BAD_DATA, true},
        tipo_caso_copia{"rar4_subdir", "LibarchiveAddingTest.html", true, ERAR_UNKNOWN, true},
        tipo_caso_copia{"rar5_multivol", "home/antek/temp/build/unrar5/libarchive/bin/bsdcat_test",
                        true, ERAR_UNKNOWN, true},
        tipo_caso_copia{"rar4_subdir", "LibarchiveAddingTest.html", false, ERAR_END_ARCHIVE, false},
        tipo_caso_copia{"rar4_windows", "testdir/test.txt", false, ERAR_END_ARCHIVE, false}));

} // namespace
