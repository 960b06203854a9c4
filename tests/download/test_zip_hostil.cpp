// ZIP archives made to break out of their folder, and members whose data do
// not match their CRC or size.
#include "download/extraccion.h"

#include "base_temporal.h"
#include "guion.h"
#include "instantanea.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

QString fixture(const QString& nombre) {
    return qEnvironmentVariable("TARNYX_FIXTURES") + "/hostile/" + nombre;
}

// A base folder with the working folder of two games and a file beside them,
// as the launch pipeline leaves it before it unpacks into TEMP\GAME.
class ZipHostil : public ::testing::Test {
protected:
    base_temporal base;
    std::string raiz, destino;
    void SetUp() override {
        guion.limpiar();
        base.escribir("TEMP/tarnyx.conf", "[autoexec]\r\n");
        base.escribir("TEMP/OTHER/OTHER.EXE", "otro juego");
        base.escribir("games.json", "{}");
        QDir().mkpath(base.host + "TEMP/GAME");
        raiz = QDir::cleanPath(base.host).toStdString();
        destino = raiz + "/TEMP/GAME";
    }
    void copiar(const QString& nombre) {
        ASSERT_TRUE(QFile::copy(fixture(nombre), base.host + "hostil.zip"));
    }
};

struct tipo_caso_hostil {
    const char* fichero;
    tipo_instantanea dentro; // what the target holds afterwards
    bool danado = false;     // the caller hears of a damaged archive
};

std::ostream& operator<<(std::ostream& o, const tipo_caso_hostil& c) {
    return o << c.fichero;
}

class ZipHostilFichero : public ZipHostil,
                         public ::testing::WithParamInterface<tipo_caso_hostil> {};

TEST_P(ZipHostilFichero, TargetStaysAFolderAndNothingBesideItChanges) {
    copiar(GetParam().fichero);
    const tipo_instantanea antes = tomar_instantanea(raiz, destino);
    if (GetParam().danado)
        EXPECT_THROW(descomprime_zip(base.windows + "hostil.zip", base.windows + "TEMP\\GAME"),
                     error_extraccion);
    else
        descomprime_zip(base.windows + "hostil.zip", base.windows + "TEMP\\GAME");
    EXPECT_EQ(tomar_instantanea(raiz, destino), antes);
    EXPECT_FALSE(QFileInfo(QString::fromStdString(destino)).isSymLink());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(destino)).isDir());
    EXPECT_EQ(contenido_de(destino), GetParam().dentro);
    EXPECT_EQ(guion.ocupado.last(), "ocultar");
}

INSTANTIATE_TEST_SUITE_P(Reproductores, ZipHostilFichero,
                         ::testing::Values(tipo_caso_hostil{"dot-file.zip", {}},
                                           tipo_caso_hostil{
                                               "dot-link-parent.zip",
                                               {{"pwned.txt", "fichero 16 written outside\n"}}},
                                           tipo_caso_hostil{"dot-link-OTHER.zip",
                                                            {{"GAME.EXE", "fichero 9 replaced\n"}}},
                                           tipo_caso_hostil{"dot-nul-name.zip", {}, true}));

// ---- Members whose data do not match their header ---------------------

void le16(QByteArray& b, uint16_t v) {
    b += char(v & 0xff);
    b += char(v >> 8);
}
void le32(QByteArray& b, uint32_t v) {
    le16(b, uint16_t(v & 0xffff));
    le16(b, uint16_t(v >> 16));
}

QByteArray desinflar(const QByteArray& datos) {
    z_stream z = {};
    deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray salida(int(deflateBound(&z, uLong(datos.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.constData()));
    z.avail_in = uInt(datos.size());
    z.next_out = reinterpret_cast<Bytef*>(salida.data());
    z.avail_out = uInt(salida.size());
    deflate(&z, Z_FINISH);
    salida.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return salida;
}

struct tipo_miembro_zip {
    QByteArray nombre, datos;
    bool desinflado = false;
    uint32_t modo_unix = 0; // stored as made on Unix when not 0
};

// Local headers, data and central directory written here, so a test can
// change any byte of them. Offsets of each member's data are returned.
QByteArray zip_a_mano(const std::vector<tipo_miembro_zip>& miembros,
                      std::vector<qsizetype>& datos_en, std::vector<qsizetype>& tamano_en) {
    QByteArray zip, central;
    for (const tipo_miembro_zip& m : miembros) {
        const QByteArray guardado = m.desinflado ? desinflar(m.datos) : m.datos;
        const uint32_t crc = uint32_t(
            crc32(0, reinterpret_cast<const Bytef*>(m.datos.constData()), uInt(m.datos.size())));
        const qsizetype local = zip.size();
        const auto cabecera = [&](QByteArray& b, bool en_central) {
            le16(b, 20);                        // version needed
            le16(b, 0);                         // flags
            le16(b, m.desinflado ? 8 : 0);      // method
            le16(b, 0);                         // time
            le16(b, 0x2b21);                    // date
            le32(b, crc);                       // crc
            le32(b, uint32_t(guardado.size())); // compressed
            if (!en_central)
                tamano_en.push_back(b.size());
            le32(b, uint32_t(m.datos.size())); // uncompressed
            le16(b, uint16_t(m.nombre.size()));
            le16(b, 0); // extra
        };
        le32(zip, 0x04034b50);
        cabecera(zip, false);
        zip += m.nombre;
        datos_en.push_back(zip.size());
        zip += guardado;
        le32(central, 0x02014b50);
        le16(central, m.modo_unix ? 0x0314 : 20); // made by
        cabecera(central, true);
        le16(central, 0);                 // comment
        le16(central, 0);                 // disk
        le16(central, 0);                 // internal attributes
        le32(central, m.modo_unix << 16); // external attributes
        le32(central, uint32_t(local));
        central += m.nombre;
    }
    const qsizetype inicio = zip.size();
    zip += central;
    le32(zip, 0x06054b50);
    le16(zip, 0);
    le16(zip, 0);
    le16(zip, uint16_t(miembros.size()));
    le16(zip, uint16_t(miembros.size()));
    le32(zip, uint32_t(central.size()));
    le32(zip, uint32_t(inicio));
    le16(zip, 0);
    return zip;
}

// Bytes that deflate cannot shrink, so one changed byte changes one byte of
// the output (a stored block) instead of breaking the stream.
QByteArray al_azar(int n) {
    QByteArray r(n, '\0');
    uint32_t x = 2463534242u;
    for (char& c : r) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x & 0xff);
    }
    return r;
}

enum class dano { byte_de_datos, tamano_mayor };

struct tipo_caso_crc {
    const char* nombre;
    bool desinflado;
    dano que;
};

std::ostream& operator<<(std::ostream& o, const tipo_caso_crc& c) {
    return o << c.nombre;
}

class ZipCrc : public ZipHostil, public ::testing::WithParamInterface<tipo_caso_crc> {};

TEST_P(ZipCrc, DamagedMemberIsAnErrorAndLeavesTheOlderCopy) {
    const tipo_caso_crc& c = GetParam();
    std::vector<qsizetype> datos_en, tamano_en;
    QByteArray zip = zip_a_mano({{"BUENO.TXT", "primero", false},
                                 {"ROTO.BIN", al_azar(3000), c.desinflado},
                                 {"DESPUES.TXT", "tercero", false}},
                                datos_en, tamano_en);
    if (c.que == dano::byte_de_datos) {
        zip[datos_en[1] + 1500] = char(zip[datos_en[1] + 1500] ^ 0x01);
    } else {
        // One byte more than the data hold, in the local header and the central directory.
        const qsizetype central = zip.indexOf(QByteArray("PK\x01\x02", 4), datos_en[2]);
        const qsizetype en_central = zip.indexOf(QByteArray("PK\x01\x02", 4), central + 4);
        zip[tamano_en[1]] = char(zip[tamano_en[1]] + 1);
        zip[en_central + 24] = char(zip[en_central + 24] + 1);
    }
    base.escribir("juego.zip", zip);
    // Without an older copy nothing is left under the member's name; with
    // one, it stays as it was: the caller is told, and the good copy is not
    // lost to a damaged download.
    for (const bool habia : {false, true}) {
        SCOPED_TRACE(habia);
        QDir(QString::fromStdString(destino)).removeRecursively();
        tipo_instantanea esperado = {{"BUENO.TXT", "fichero 7 primero"}};
        if (habia) {
            base.escribir("TEMP/GAME/ROTO.BIN", "version anterior");
            esperado["ROTO.BIN"] = "fichero 16 version anterior";
        }
        guion.limpiar();
        EXPECT_THROW(descomprime_zip(base.windows + "juego.zip", base.windows + "TEMP\\GAME"),
                     error_extraccion);
        EXPECT_EQ(contenido_de(destino), esperado);
        EXPECT_EQ(guion.ocupado, QStringList({"mostrar 1", "ocultar"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Danos, ZipCrc,
    ::testing::Values(tipo_caso_crc{"StoredByteFlipped", false, dano::byte_de_datos},
                      tipo_caso_crc{"DeflatedByteFlipped", true, dano::byte_de_datos},
                      tipo_caso_crc{"DeflatedSizeTooLarge", true, dano::tamano_mayor}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ZipHostil, UndamagedHandMadeArchiveExtractsWhole) {
    std::vector<qsizetype> datos_en, tamano_en;
    base.escribir("juego.zip", zip_a_mano({{"BUENO.TXT", "primero", false},
                                           {"ROTO.BIN", al_azar(3000), true},
                                           {"DESPUES.TXT", "tercero", false}},
                                          datos_en, tamano_en));
    descomprime_zip(base.windows + "juego.zip", base.windows + "TEMP\\GAME");
    EXPECT_EQ(base.leer("TEMP/GAME/ROTO.BIN"), al_azar(3000));
    EXPECT_EQ(base.leer("TEMP/GAME/DESPUES.TXT"), "tercero");
}

TEST_F(ZipHostil, DevicesAreNotMade) {
    std::vector<qsizetype> datos_en, tamano_en;
    base.escribir("juego.zip", zip_a_mano({{"DISCO", "", false, 0020644},
                                           {"BLOQUE", "", false, 0060644},
                                           {"JUEGO.EXE", "juego", false, 0100755}},
                                          datos_en, tamano_en));
    descomprime_zip(base.windows + "juego.zip", base.windows + "TEMP\\GAME");
    EXPECT_EQ(contenido_de(destino), tipo_instantanea({{"JUEGO.EXE", "fichero 5 juego"}}));
}

TEST_F(ZipHostil, UnzipAllKeepsTheDamagedDownloadAndTheGoodListAndReportsIt) {
    std::vector<qsizetype> datos_en, tamano_en;
    QByteArray zip = zip_a_mano({{"games.json", al_azar(2000), false}}, datos_en, tamano_en);
    zip[datos_en[0] + 10] = char(zip[datos_en[0] + 10] ^ 0x80);
    base.escribir("tarnyx_list.zip", zip);
    // The newer list's archive is damaged: the user's list stays.
    EXPECT_THROW(unzip_all(base.windows, base.windows + "tarnyx_list.zip"), error_extraccion);
    EXPECT_EQ(base.leer("games.json"), "{}");
    EXPECT_TRUE(base.existe("tarnyx_list.zip"));
    EXPECT_EQ(QDir(base.host).entryList(QDir::Files | QDir::Hidden),
              QStringList({"games.json", "tarnyx_list.zip"}));
}

} // namespace
