// A file written whole or not at all (downloads, settings files): the target
// changes only when the whole file is put in place, and nothing of a write
// that did not finish stays behind.
#include "platform/fichero_atomico.h"

#include "support/limite_fichero.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct FicheroDescarga : testing::Test {
    QTemporaryDir dir;
    QString destino() const { return dir.filePath("juego.zip"); }

    QStringList ficheros() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QByteArray leer(const QString& ruta) const {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    void poner(const QString& ruta, const QByteArray& datos) const {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(datos), datos.size());
    }
};

struct caso_fichero {
    const char* nombre;
    bool habia;    // a file is at the target before
    bool terminar; // the whole reply came
};

class FicheroDescargaCaso : public FicheroDescarga,
                            public testing::WithParamInterface<caso_fichero> {};

TEST_P(FicheroDescargaCaso, TheTargetChangesOnlyWhenTheFileIsPutInPlace) {
    const caso_fichero c = GetParam();
    if (c.habia)
        poner(destino(), "version anterior");
    const QByteArray antes = leer(destino());
    {
        tipo_fichero_atomico f(destino());
        ASSERT_TRUE(f.abrir()) << f.error().toStdString();
        ASSERT_TRUE(f.escribir("nueva ", 6));
        ASSERT_TRUE(f.escribir("version", 7));
        EXPECT_EQ(leer(destino()), antes); // nothing shows while it is written
        if (c.terminar) {
            ASSERT_TRUE(f.terminar()) << f.error().toStdString();
        }
    }
    EXPECT_EQ(leer(destino()), c.terminar ? QByteArray("nueva version") : antes);
    EXPECT_EQ(ficheros(), (c.terminar || c.habia ? QStringList{"juego.zip"} : QStringList{}));
}

INSTANTIATE_TEST_SUITE_P(Casos, FicheroDescargaCaso,
                         testing::Values(caso_fichero{"Nuevo", false, true},
                                         caso_fichero{"NuevoSinTerminar", false, false},
                                         caso_fichero{"Reemplazo", true, true},
                                         caso_fichero{"ReemplazoSinTerminar", true, false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

#ifndef _WIN32
// A downloaded archive gets the permissions of any new file of the user's
// (the umask), not those of a private temporary file.
TEST_F(FicheroDescarga, ANewFileHasTheUsersPermissionsForNewFiles) {
    const QString comparado = dir.filePath("comparado");
    poner(comparado, "x");
    tipo_fichero_atomico f(destino());
    ASSERT_TRUE(f.abrir());
    ASSERT_TRUE(f.terminar());
    EXPECT_EQ(QFile::permissions(destino()), QFile::permissions(comparado));
}
#endif

// Someone else's file that appears at the target while a new file downloads
// is not replaced; the download fails and leaves nothing.
TEST_F(FicheroDescarga, AFileThatAppearsMeanwhileIsKept) {
    tipo_fichero_atomico f(destino());
    ASSERT_TRUE(f.abrir());
    ASSERT_TRUE(f.escribir("descarga", 8));
    poner(destino(), "de otro");
    EXPECT_FALSE(f.terminar());
    EXPECT_TRUE(f.fallo_local());
    EXPECT_FALSE(f.error().isEmpty());
    EXPECT_EQ(leer(destino()), "de otro");
    EXPECT_EQ(ficheros(), QStringList{"juego.zip"});
}

#ifdef __linux__
// The program killed half-way through a new file's download: the file had
// no name yet, so the folder shows nothing of it.
TEST_F(FicheroDescarga, AProgramKilledHalfWayLeavesNothing) {
    GTEST_FLAG_SET(death_test_style, "fast"); // the child must see this fixture's folder
    EXPECT_EXIT(
        {
            tipo_fichero_atomico f(destino());
            const QByteArray bloque(1 << 20, 'd');
            if (!f.abrir() || !f.escribir(bloque.constData(), bloque.size()))
                _exit(2);
            _exit(0); // no destructor runs, as when killed
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(ficheros().isEmpty()) << ficheros().join(' ').toStdString();
}
#endif

// A disk that fills up half-way: the write is refused, the system's words
// say why, and the target is as it was (a short file never takes its name).
TEST_F(FicheroDescarga, ADiskThatFillsUpLeavesTheTargetAsItWas) {
    if (!tipo_limite_fichero::disponible())
        GTEST_SKIP() << "no file size limit on this system";
    for (const bool habia : {false, true}) {
        SCOPED_TRACE(habia);
        QFile::remove(destino());
        if (habia)
            poner(destino(), "version anterior");
        const QByteArray antes = leer(destino());
        {
            tipo_fichero_atomico f(destino());
            ASSERT_TRUE(f.abrir());
            const tipo_limite_fichero disco_lleno(1024);
            const QByteArray datos(5000, 'd');
            EXPECT_FALSE(f.escribir(datos.constData(), datos.size()));
            EXPECT_FALSE(f.terminar());
            EXPECT_TRUE(f.fallo_local());
            EXPECT_FALSE(f.error().isEmpty());
        }
        EXPECT_EQ(leer(destino()), antes);
        EXPECT_EQ(ficheros(), habia ? QStringList{"juego.zip"} : QStringList{});
    }
}

TEST_F(FicheroDescarga, AFolderThatIsMissingIsALocalFault) {
    tipo_fichero_atomico f(dir.filePath("no/existe.zip"));
    EXPECT_FALSE(f.abrir());
    EXPECT_TRUE(f.fallo_local());
    EXPECT_FALSE(f.error().isEmpty());
    EXPECT_TRUE(ficheros().isEmpty());
}

} // namespace
