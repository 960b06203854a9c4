// Making room for an archive member: what is replaced, what is never touched.
#include "platform/entrada_disco.h"
#include "platform/escritura_disco.h"
#include "platform/reemplazo.h"
#include "support/enlace_prueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The kind of entry placed at the test path before each case: none, a file, a folder, or a link to
// a file or to a folder.
enum class lugar { nada, fichero, carpeta, enlace_a_fichero, enlace_a_carpeta };

struct caso_entrada {
    const char* nombre;
    lugar hay;
    bool despejado;  // despejar_entrada's answer
    bool queda_algo; // something still at the path after despejar_entrada
    bool a_carpeta;  // lleva_a_carpeta
};

// Lets gtest show a failing case by its name.
std::ostream& operator<<(std::ostream& o, const caso_entrada& c) {
    return o << c.nombre;
}

// Each case gets its own temporary folder holding a target file, a target folder and the path
// under test, "sitio".
class Entrada : public ::testing::TestWithParam<caso_entrada> {
protected:
    QTemporaryDir tmp;
    std::string ruta;
    QString destino_fichero, destino_carpeta;

    // The targets are made first so that the link cases have something to point to, and so
    // destinos_intactos can check them afterwards.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        destino_fichero = tmp.filePath("objetivo.txt");
        destino_carpeta = tmp.filePath("objetivo");
        QFile f(destino_fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("datos");
        f.close();
        ASSERT_TRUE(QDir().mkdir(destino_carpeta));
        const QString r = tmp.filePath("sitio");
        ruta = r.toStdString();
        switch (GetParam().hay) {
        case lugar::nada:
            break;
        case lugar::fichero:
            ASSERT_TRUE(QFile::copy(destino_fichero, r));
            break;
        case lugar::carpeta:
            ASSERT_TRUE(QDir().mkdir(r));
            break;
        case lugar::enlace_a_fichero:
            // The path becomes a link to the target file through the test-support macro.
            ENLAZAR_O_SALTAR(destino_fichero, r);
            break;
        case lugar::enlace_a_carpeta:
            ENLAZAR_O_SALTAR(destino_carpeta, r);
            break;
        }
    }
    // What a link led to is never removed with it.
    void destinos_intactos() {
        EXPECT_TRUE(QFile::exists(destino_fichero));
        EXPECT_TRUE(QDir(destino_carpeta).exists());
    }
};

} // namespace

// Only a real folder is refused by despejar_entrada and left in place. A link to a folder does
// lead to a folder, but the link itself is cleared.
TEST_P(Entrada, MakesRoomExceptOverAFolder) {
    const caso_entrada& c = GetParam();
    EXPECT_EQ(lleva_a_carpeta(ruta), c.a_carpeta);
    EXPECT_EQ(despejar_entrada(ruta), c.despejado);
    EXPECT_EQ(entrada_disco(ruta) != tipo_entrada_disco::nada, c.queda_algo);
    destinos_intactos();
}

// Only files and links are removed. Nothing at the path, or a folder, gives false, and the folder
// stays.
TEST_P(Entrada, RemovesOnlyAFileOrALink) {
    const caso_entrada& c = GetParam();
    const bool borrable = c.hay != lugar::nada && c.hay != lugar::carpeta;
    EXPECT_EQ(borrar_entrada(ruta), borrable);
    EXPECT_EQ(entrada_disco(ruta) != tipo_entrada_disco::nada, c.hay == lugar::carpeta);
    destinos_intactos();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Entrada,
    ::testing::Values(caso_entrada{"nada", lugar::nada, true, false, false},
                      caso_entrada{"fichero", lugar::fichero, true, false, false},
                      caso_entrada{"carpeta", lugar::carpeta, false, true, true},
                      caso_entrada{"enlace_a_fichero", lugar::enlace_a_fichero, true, false, false},
                      caso_entrada{"enlace_a_carpeta", lugar::enlace_a_carpeta, true, false, true}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A game's deep folders below a deep base folder pass Windows' classic limit
// of 260 units (248 for a folder): every step of writing a member still
// works there, and the path is the one a short form names.
TEST(EntradaLarga, WritesReplacesAndRemovesBeyondTheClassicPathLimit) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Native separators, so the path reaches the host calls in the form the system uses.
    std::string ruta = QDir::toNativeSeparators(tmp.path()).toStdString();
    const std::string separador(1, char(QDir::separator().toLatin1()));
    // Each step adds 41 characters and creates that folder. The checks therefore run on both sides
    // of 248 and 260, until the path reaches at least 300 characters.
    while (ruta.size() < 300) {
        ruta += separador + std::string(40, 'c');
        bool ya = false;
        ASSERT_TRUE(crear_carpeta_host(ruta, ya)) << ruta.size();
        EXPECT_EQ(entrada_disco(ruta), tipo_entrada_disco::carpeta);
    }
    const std::string fichero = ruta + separador + "SAVE01.DAT";
    std::string temporal;
    // crear_fichero_temporal returns a descriptor of 0 or more and fills temporal with the
    // temporary file's path. dar_nombre_final then renames that file to the final name.
    const int f = crear_fichero_temporal(fichero, 0644, temporal);
    ASSERT_GE(f, 0);
    const unsigned char datos[] = {'o', 'k'};
    EXPECT_TRUE(escribir_todo(f, datos, sizeof datos));
    EXPECT_TRUE(cerrar_fichero(f));
    ASSERT_TRUE(dar_nombre_final(temporal, fichero));
    EXPECT_EQ(entrada_disco(fichero), tipo_entrada_disco::fichero);
    EXPECT_TRUE(es_fichero_regular(fichero));

    const std::string otro = fichero + ".new";
    const int g = crear_fichero_nuevo(otro, 0644);
    ASSERT_GE(g, 0);
    EXPECT_TRUE(cerrar_fichero(g));
    std::string error;
    // The new file takes the old one's place and its own name is gone. error is filled only on
    // failure.
    EXPECT_TRUE(reemplazar_entrada(otro, fichero, error)) << error;
    EXPECT_EQ(entrada_disco(otro), tipo_entrada_disco::nada);
    EXPECT_TRUE(borrar_entrada(fichero));
    EXPECT_EQ(entrada_disco(fichero), tipo_entrada_disco::nada);
}

// A game's files from a CD are often read-only: a member of the same name
// still takes their place, as on POSIX systems.
TEST(EntradaLarga, AFinalNameReplacesAReadOnlyFileButNeverAFolder) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString viejo = tmp.filePath("GAME.DAT");
    QFile f(viejo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("viejo");
    f.close();
    // Only read permission is left, as for files copied from a CD.
    ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::ReadUser));
    const std::string destino = QDir::toNativeSeparators(viejo).toStdString();
    std::string temporal;
    const int n = crear_fichero_temporal(destino, 0644, temporal);
    ASSERT_GE(n, 0);
    const unsigned char datos[] = {'n', 'u', 'e', 'v', 'o'};
    EXPECT_TRUE(escribir_todo(n, datos, sizeof datos));
    EXPECT_TRUE(cerrar_fichero(n));
    // The rename succeeds over the read-only file, and the file now holds the new bytes.
    ASSERT_TRUE(dar_nombre_final(temporal, destino));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "nuevo");
    f.close();

    ASSERT_TRUE(QDir(tmp.path()).mkdir("CARPETA"));
    const std::string carpeta = QDir::toNativeSeparators(tmp.filePath("CARPETA")).toStdString();
    // A temporary is made for a name that is held by a folder.
    const int m = crear_fichero_temporal(carpeta, 0644, temporal);
    ASSERT_GE(m, 0);
    EXPECT_TRUE(cerrar_fichero(m));
    // The rename is refused and the folder is kept. The temporary is left behind, so it is removed
    // here.
    EXPECT_FALSE(dar_nombre_final(temporal, carpeta));
    EXPECT_EQ(entrada_disco(carpeta), tipo_entrada_disco::carpeta);
    EXPECT_TRUE(borrar_entrada(temporal));
}
