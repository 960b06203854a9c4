// Downloads that a fault cut go on where they stopped, against the local
// server: what the retry asks for, what it appends to, and when it starts
// from zero instead.
#include "test_descarga_servidor.h"

#include "catalogue/juegos.h"
#include "download/credenciales.h"
#include "download/descargas.h"
#include "download/parcial.h"
#include "i18n/idiomas.h"
#include "inicio/parciales.h"
#include "interaccion/trabajo.h"
#include "settings/config.h"
#include "support/guion.h"

#include <QDirIterator>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

QByteArray al_azar(int64_t n, unsigned semilla) {
    std::mt19937 azar(semilla);
    QByteArray r(n, Qt::Uninitialized);
    for (char& c : r)
        c = char(azar());
    return r;
}

constexpr int64_t tamano = 6 << 20;
constexpr int64_t mitad = tamano / 2;

class Reanudacion : public ::testing::Test {
protected:
    base_temporal base;
    servidor_prueba srv;
    QString error_descarga;
    QByteArray datos = al_azar(tamano, 1);
    QString local;

    void SetUp() override {
        guion.limpiar();
        credenciales_en_memoria(true);
        guardar_password("secreto");
        crear_cliente_api();
        idioma_ind = idioma_ingles;
        error_descarga =
            "Error downloading. Pease contact " + correo_soporte + " or visit " + web_soporte;
        srv.poner("datos.bin", datos);
        local = base.windows + "bajadas\\datos.bin";
    }
    void TearDown() override {
        liberar_cliente_api();
        credenciales_en_memoria(false);
    }
    QStringList ficheros() const {
        QStringList r;
        QDirIterator it(base.host, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next().mid(base.host.size());
        r.sort();
        return r;
    }
    // The requests for the file, in order.
    std::vector<tipo_peticion> descargas(const std::string& nombre = "datos.bin") const {
        std::vector<tipo_peticion> r;
        for (const auto& p : srv.servidor->peticiones())
            if (p.ruta == "/tarnyx/download/" + nombre)
                r.push_back(p);
        return r;
    }
    // A first try that the server cuts half-way: what arrived stays.
    void primer_intento_cortado() {
        srv.cortar("datos.bin", mitad);
        ASSERT_FALSE(descargar_fichero("datos.bin", local, true));
        ASSERT_EQ(guion.errores, QStringList{error_descarga});
        ASSERT_EQ(ficheros(),
                  (QStringList{"bajadas/datos.bin.part", "bajadas/datos.bin.part.info"}));
        guion.limpiar();
        srv.servidor->olvidar_peticiones();
    }
    // The last download's job, as the busy window saw it.
    static tipo_trabajo_visto descarga_vista() {
        for (qsizetype i = guion.trabajos.size() - 1; i >= 0; --i)
            if (guion.trabajos[i].modo == modo_descarga)
                return guion.trabajos[i];
        ADD_FAILURE() << "no download";
        return {};
    }
    int64_t parcial() const { return QFileInfo(base.host + "bajadas/datos.bin.part").size(); }
};

TEST_F(Reanudacion, ACutDownloadAsksOnlyForTheRest) {
    primer_intento_cortado();
    const int64_t habia = parcial();
    ASSERT_GT(habia, 0);
    ASSERT_LE(habia, mitad);
    EXPECT_EQ(base.leer("bajadas/datos.bin.part"), datos.left(habia));

    ASSERT_TRUE(descargar_fichero("datos.bin", local, true));
    EXPECT_TRUE(guion.errores.isEmpty());
    EXPECT_EQ(base.leer("bajadas/datos.bin"), datos);
    EXPECT_EQ(ficheros(), QStringList{"bajadas/datos.bin"});
    const auto p = descargas();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].cabecera("Range"), "bytes=" + std::to_string(habia) + "-");
    EXPECT_TRUE(p[0].cabecera("If-Range").starts_with('"')) << p[0].cabecera("If-Range");
    EXPECT_EQ(p[0].cabecera("Authorization").rfind("Bearer ", 0), 0u);
    // The busy window knew where it went on from; its figures are the file's.
    const tipo_trabajo_visto t = descarga_vista();
    EXPECT_EQ(t.reanudado, habia);
    EXPECT_EQ(t.hechos, tamano);
    EXPECT_EQ(t.total, tamano);
}

// The retry starts from zero, and the file is the server's whole, when the
// server cannot or may not give the rest.
TEST_F(Reanudacion, TheRetryStartsFromZeroWhenTheServerCannotGiveTheRest) {
    const QByteArray nuevos = al_azar(tamano, 2);
    const struct {
        const char* caso;
        std::function<void()> preparar;
        QByteArray esperado;
    } casos[] = {
        {"a server without ranges", [this] { srv.servidor->aceptar_rangos(false); }, datos},
        {"the file changed on the server",
         [this, &nuevos] {
             srv.poner("datos.bin", nuevos);
             QFile f(srv.carpeta.path() + "/descargas/datos.bin");
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(3600),
                           QFileDevice::FileModificationTime);
         },
         nuevos},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        srv.poner("datos.bin", datos);
        srv.servidor->aceptar_rangos(true);
        QDir(base.host).removeRecursively();
        QDir().mkpath(base.host);
        guion.limpiar();
        primer_intento_cortado();
        c.preparar();
        ASSERT_TRUE(descargar_fichero("datos.bin", local, true));
        EXPECT_EQ(base.leer("bajadas/datos.bin"), c.esperado);
        EXPECT_EQ(ficheros(), QStringList{"bajadas/datos.bin"});
        const auto p = descargas();
        ASSERT_EQ(p.size(), 1u); // asked for the rest, given the whole
        EXPECT_FALSE(p[0].cabecera("Range").empty());
        EXPECT_EQ(descarga_vista().reanudado, 0);
        EXPECT_EQ(descarga_vista().hechos, tamano);
    }
}

// What is beside the target is appended to only when it is the partial file
// its record describes; anything else starts from zero and is never written
// through.
TEST_F(Reanudacion, APartialFileThatDoesNotMatchItsRecordStartsFromZero) {
    const QString fuera = base.host + "fuera.txt";
    const QString info = base.host + "bajadas/datos.bin.part.info";
    const QString parte = base.host + "bajadas/datos.bin.part";
    const auto reescribir = [&](const std::function<QByteArray(QByteArray)>& cambio) {
        QFile f(info);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray nuevo = cambio(f.readAll());
        f.close();
        ASSERT_TRUE(QFile::remove(info));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nuevo);
    };
    const struct {
        const char* caso;
        std::function<void()> estropear;
        bool reanuda;
    } casos[] = {
        {"as left", [] {}, true},
        // The program ended before it could write the count: the bytes
        // there are what arrived.
        {"no count (the program ended)",
         [&] { reescribir([](QByteArray t) { return t.left(t.indexOf("recibidos ")); }); }, true},
        {"a byte more than the record says",
         [&] {
             QFile f(parte);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("x");
         },
         false},
        {"another file's record",
         [&] {
             reescribir(
                 [](QByteArray t) { return t.replace("remoto datos.bin", "remoto otro.bin"); });
         },
         false},
        {"another server's record",
         [&] {
             reescribir(
                 [](QByteArray t) { return t.replace("servidor https://", "servidor https://x"); });
         },
         false},
        {"a header smuggled into the validator",
         [&] {
             reescribir([](QByteArray t) {
                 const qsizetype i = t.indexOf("etag ");
                 return t.insert(t.indexOf('\n', i), "\r\nX-Otra: 1");
             });
         },
         false},
        {"a record that is not one", [&] { reescribir([](QByteArray) { return "basura\n"; }); },
         false},
        {"no record", [&] { QFile::remove(info); }, false},
        {"a partial file larger than the whole",
         [&] {
             QFile f(parte);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(tamano + 1, 'x'));
             reescribir([](QByteArray t) { return t.left(t.indexOf("recibidos ")); });
         },
         false},
        // A link in the partial file's place, to a file of the user's: it is
        // never appended to, nor removed through.
        {"a link in its place",
         [&] {
             QFile f(fuera);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(datos.left(parcial()));
             f.close();
             const int64_t n = parcial();
             ASSERT_TRUE(QFile::remove(parte));
             ASSERT_TRUE(QFile::link(fuera, parte));
             reescribir([n](QByteArray t) {
                 return t.left(t.indexOf("recibidos ")) + "recibidos " + QByteArray::number(n) +
                        "\n";
             });
         },
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QDir(base.host).removeRecursively();
        QDir().mkpath(base.host);
        guion.limpiar();
        primer_intento_cortado();
        c.estropear();
        const QByteArray antes_fuera = base.leer("fuera.txt");
        ASSERT_TRUE(descargar_fichero("datos.bin", local, true));
        EXPECT_EQ(base.leer("bajadas/datos.bin"), datos);
        EXPECT_FALSE(QFileInfo::exists(parte) || QFileInfo(parte).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(info));
        EXPECT_EQ(base.leer("fuera.txt"), antes_fuera);
        const auto p = descargas();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(!p[0].cabecera("Range").empty(), c.reanuda);
    }
}

// The user's Cancel keeps nothing: neither this try's bytes nor an earlier
// one's.
TEST_F(Reanudacion, CancelLeavesNoPartialFile) {
    srv.servidor->limitar_velocidad(2 << 20);
    guion.al_esperar = [](tipo_trabajo& t) {
        if (t.modo == modo_descarga && t.hechos > t.reanudado + 65536)
            t.cancelado = true;
    };
    EXPECT_FALSE(descargar_fichero("datos.bin", local, true));
    EXPECT_TRUE(descarga_cancelada());
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_TRUE(ficheros().isEmpty()) << ficheros().join(' ').toStdString();

    guion.limpiar();
    srv.servidor->limitar_velocidad(0);
    primer_intento_cortado();
    srv.servidor->limitar_velocidad(2 << 20);
    guion.al_esperar = [](tipo_trabajo& t) {
        if (t.modo == modo_descarga && t.reanudado > 0 && t.hechos > t.reanudado + 65536)
            t.cancelado = true;
    };
    EXPECT_FALSE(descargar_fichero("datos.bin", local, true));
    EXPECT_TRUE(descarga_cancelada());
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_GT(descarga_vista().reanudado, 0); // it had gone on from the cut
    EXPECT_TRUE(ficheros().isEmpty()) << ficheros().join(' ').toStdString();
}

// A game archive cut half-way: Accept again and the download goes on; the
// archive is checked and put in place as any other.
TEST_F(Reanudacion, AGameDownloadGoesOnAfterACut) {
    vaciar_catalogo();
    games_final[0].nombre = "Juego Uno";
    games_final[0].dir = "JUEGO1";
    total_juegos = 1;
    main_config.descargar_extra = false;
    const QByteArray zip = zip_de({{"JUEGO.EXE", al_azar(2 << 20, 3)}});
    srv.poner("JUEGO1.zip", zip);
    srv.poner("JUEGO1.rar", "no"); // a ".rar" try would stand out
    srv.cortar("JUEGO1.zip", zip.size() / 2);
    guion.botones_descarga = {true, true};
    EXPECT_TRUE(descargar_juego(0, 1));
    // The cut is reported; the ".rar" then tried is no archive.
    EXPECT_EQ(guion.errores.size(), 2);
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), zip);
    const auto p = descargas("JUEGO1.zip");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(p[0].cabecera("Range").empty());
    EXPECT_FALSE(p[1].cabecera("Range").empty());
    EXPECT_FALSE(games_final[0].mal);
    vaciar_catalogo();
}

TEST(RegistroParcial, ReadsBackWhatItWritesAndNothingElse) {
    const tipo_registro_parcial r{QString::fromUtf8("juegos/Año 1.zip"),
                                  "https://127.0.0.1:4443",
                                  1610612736,
                                  "\"5f-abc\"",
                                  "Sun, 06 Nov 1994 08:49:37 GMT",
                                  805306368};
    const std::optional<QByteArray> texto = registro_en_texto(r);
    ASSERT_TRUE(texto);
    EXPECT_EQ(registro_de_texto(*texto), r);
    tipo_registro_parcial sin_cuenta = r;
    sin_cuenta.recibidos = -1;
    sin_cuenta.modificado.clear();
    EXPECT_EQ(registro_de_texto(*registro_en_texto(sin_cuenta)), sin_cuenta);

    const QByteArray bueno = *texto;
    const auto cambiar = [&](const char* de, const char* a) {
        return QByteArray(bueno).replace(de, a);
    };
    const QByteArray malos[] = {
        bueno.chopped(1),                                   // cut short
        "otro 1\n" + bueno.mid(bueno.indexOf('\n') + 1),    // another format
        bueno + "extra 1\n",                                // a field too many
        bueno + bueno.mid(bueno.indexOf("recibidos")),      // twice
        cambiar("tamano 1610612736", "tamano 01610612736"), // leading zero
        cambiar("tamano 1610612736", "tamano -5"),
        cambiar("tamano 1610612736", "tamano 0"),
        cambiar("recibidos 805306368", "recibidos 1610612737"), // more than the whole
        cambiar("\"5f-abc\"", "W/\"5f-abc\""),                  // weak
        cambiar("\"5f-abc\"", "\"5f abc\""),
        cambiar("\"5f-abc\"", "\"5f-abc\"\r"),
        cambiar("\"5f-abc\"", "5f-abc"),
        cambiar("Sun, 06 Nov", "Sunday, 06 Nov"),
        cambiar("1994 08:49:37 GMT", "1994 08:49:37 UTC"),
        cambiar("remoto ", "remoto \x01"),
        cambiar("remoto juegos", "remoto \xff"),                                    // not UTF-8
        cambiar("servidor https://127.0.0.1:4443", "servidor "),                    // empty
        cambiar("etag \"5f-abc\"\nmodificado Sun, 06 Nov 1994 08:49:37 GMT\n", ""), // no validator
        cambiar("\n", "\r\n"),
        bueno + QByteArray(8192, '#'),
    };
    for (const QByteArray& m : malos)
        EXPECT_FALSE(registro_de_texto(m)) << m.toStdString();

    // What cannot be written in one is not written.
    for (const auto& cambio : std::initializer_list<std::function<void(tipo_registro_parcial&)>>{
             [](tipo_registro_parcial& x) { x.remoto = "a\nb"; },
             [](tipo_registro_parcial& x) { x.etag = "W/\"1\""; },
             [](tipo_registro_parcial& x) { x.modificado = "ayer"; },
             [](tipo_registro_parcial& x) {
                 x.etag.clear();
                 x.modificado.clear();
             },
             [](tipo_registro_parcial& x) { x.tamano = 0; }}) {
        tipo_registro_parcial x = r;
        cambio(x);
        EXPECT_FALSE(registro_en_texto(x));
    }
}

// At start-up: old partial downloads go, and those of files the list no
// longer names; a file that is not one of ours stays whatever its name.
TEST(ParcialesAlArrancar, OldOnesAndThoseOfFilesNoLongerListedGo) {
    base_temporal base;
    vaciar_catalogo();
    games_final[0].dir = "JUEGO1";
    total_juegos = 1;
    const tipo_registro_parcial r{"x", "https://h", 100, "\"e\"", {}, 10};
    const auto dejar = [&](const QString& relativo, int dias) {
        base.escribir(relativo + ".part", QByteArray(10, 'p'));
        base.escribir(relativo + ".part.info", *registro_en_texto(r));
        const QDateTime cuando = QDateTime::currentDateTime().addDays(-dias);
        for (const char* sufijo : {".part", ".part.info"}) {
            QFile f(base.host + relativo + sufijo);
            f.open(QIODevice::ReadWrite);
            f.setFileTime(cuando, QFileDevice::FileModificationTime);
        }
    };
    dejar("zip_games/JUEGO1.zip", 1);     // listed, recent: stays
    dejar("zip_games/juego1.rar", 1);     // listed (any case), recent: stays
    dejar("zip_games/JUEGO1.zip.x", 1);   // not listed: goes
    dejar("zip_games/VIEJO.zip", 1);      // not listed: goes
    dejar("extras/JUEGO1_extra.zip", 40); // listed, but old: goes
    dejar("tarnyx_list.zip", 2);          // the list's own: stays
    base.escribir("zip_games/notas.part", "de otro programa");
    base.escribir("zip_games/raro.zip.part.info", "no es un registro\n");
    limpiar_descargas_parciales();
    QStringList quedan;
    QDirIterator it(base.host, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        quedan << it.next().mid(base.host.size());
    quedan.sort();
    EXPECT_EQ(quedan, (QStringList{"tarnyx_list.zip.part", "tarnyx_list.zip.part.info",
                                   "zip_games/JUEGO1.zip.part", "zip_games/JUEGO1.zip.part.info",
                                   "zip_games/juego1.rar.part", "zip_games/juego1.rar.part.info",
                                   "zip_games/notas.part", "zip_games/raro.zip.part.info"}));

    // Without a list, only the age counts.
    vaciar_catalogo();
    limpiar_descargas_parciales();
    dejar("zip_games/OTRO.zip", 1);
    dejar("zip_games/ANTIGUO.zip", 29);
    limpiar_descargas_parciales();
    EXPECT_TRUE(base.existe("zip_games/OTRO.zip.part"));
    EXPECT_TRUE(base.existe("zip_games/JUEGO1.zip.part"));
    EXPECT_FALSE(base.existe("zip_games/ANTIGUO.zip.part"));
    EXPECT_FALSE(base.existe("zip_games/ANTIGUO.zip.part.info"));
}

} // namespace
