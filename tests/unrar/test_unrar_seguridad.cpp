// Nothing a RAR archive says can put a file outside the target folder.
#include "rar5_hecho.h"
#include "unrar_cargado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SeguridadUnrar, UnsafeNamesAndOutwardLinksAreLeftOutAndTheRestExtracted) {
    QTemporaryDir dir;
    const QString destino = dir.filePath("juego/dest");
    QDir().mkpath(dir.filePath("fuera"));
    QDir().mkpath(destino);
    // A link already in the target that points out of it.
    ASSERT_TRUE(QFile::link(dir.filePath("fuera"), destino + "/previo"));
    const QByteArray absoluto = dir.filePath("absoluto.txt").toUtf8();
    QFile f(dir.filePath("malo.rar"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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
    EXPECT_EQ(p.final, ERAR_END_ARCHIVE);
    EXPECT_EQ(leer(destino + "/a.txt"), "hola");
    EXPECT_EQ(leer(destino + "/sub/b.txt"), "bb");
    EXPECT_EQ(leer(destino + "/z.txt"), "fin");
    EXPECT_TRUE(QFileInfo(destino + "/bueno").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("juego/fuera1.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fuera2.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("juego/fuera2.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("absoluto.txt")));
    EXPECT_FALSE(QFileInfo(destino + "/enlace").isSymLink());
    EXPECT_FALSE(QFileInfo(destino + "/enlace_abs").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fuera/por_enlace.txt")));
}

} // namespace
