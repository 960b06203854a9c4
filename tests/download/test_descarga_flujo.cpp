// The download workflow against the local server: what is fetched, where it
// goes, which dialogs the user sees, and what a failure leaves behind.
#include "test_descarga_servidor.h"

#include "catalogue/juegos.h"
#include "catalogue/vista.h"
#include "download/credenciales.h"
#include "download/descargas.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "interaccion/trabajo.h"
#include "platform/rutas.h"
#include "settings/opciones.h"
#include "support/guion.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Flujo : public ::testing::Test {
protected:
    base_temporal base;
    servidor_prueba srv;
    int redibujados = 0;
    QString error_descarga;
    QString rechazo; // the refused-login message

    void SetUp() override {
        guion.limpiar();
        credenciales_en_memoria(true);
        guardar_password("secreto");
        vaciar_catalogo();
        poner_juego(0, "Juego Uno", "JUEGO1", 0);
        poner_juego(1, "Pac-Man", "pacman", motor_qmx);
        poner_juego(2, "Fuera", "..\\fuera", 0);
        total_juegos = 3;
        opciones.version = 0;
        guion.mostrar_lista = [this](const std::optional<tipo_lista_juegos>&) { ++redibujados; };
        crear_cliente_api();
        error_descarga =
            "Error downloading. Pease contact " + correo_soporte + " or visit " + web_soporte;
        idioma_ind = idioma_ingles;
        rechazo = texto_propio(tipo_texto::login_rechazado).arg("demo01");
    }
    void TearDown() override {
        liberar_cliente_api();
        guion.mostrar_lista = nullptr;
        credenciales_en_memoria(false);
        vaciar_catalogo();
    }
    static void poner_juego(int i, const char* nombre, const char* dir, int motor) {
        games_final[size_t(i)].nombre = nombre;
        games_final[size_t(i)].dir = dir;
        games_final[size_t(i)].exec = "JUEGO.EXE";
        games_final[size_t(i)].motor = uint8_t(motor);
    }
    // Files below a folder of the base, relative to it, sorted.
    QStringList ficheros(const QString& carpeta = QString()) const {
        QStringList r;
        const QString raiz = base.host + carpeta;
        QDirIterator it(raiz, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next().mid(raiz.size());
        r.sort();
        return r;
    }
    bool pedido(const std::string& nombre) const {
        return srv.contar("GET", "/tarnyx/download/" + nombre) > 0;
    }
};

TEST_F(Flujo, ZipRefusedThenRarStored) {
    srv.poner("JUEGO1.rar", rar_con("rar del juego"));
    guion.botones_descarga = {true};
    EXPECT_TRUE(descargar_juego(0, 1));
    EXPECT_EQ(guion.dialogos_descarga, QList<int>{1});
    EXPECT_TRUE(guion.errores.isEmpty()) << guion.errores.join("|").toStdString();
    EXPECT_EQ(ficheros("zip_games/"), QStringList{"JUEGO1.rar"});
    EXPECT_EQ(base.leer("zip_games/JUEGO1.rar"), rar_con("rar del juego"));
    EXPECT_TRUE(pedido("JUEGO1.zip"));
    // With extras on by default their download follows; missing, it is silent.
    EXPECT_TRUE(pedido("JUEGO1_extra.zip"));
    // The catalogue was re-checked and the list redrawn.
    EXPECT_FALSE(games_final[0].mal);
    EXPECT_EQ(games_final[0].zip, 2);
    EXPECT_EQ(redibujados, 1);
    EXPECT_FALSE(guion.descarga_abierta);
}

// A ".rar" that arrives whole but cannot be unpacked is said at once, as the
// launch would say it: the download does not count as the game on disk, the
// dialog stays open, and no extras follow. The file stays as fetched.
TEST_F(Flujo, RarThatCannotBeUnpackedIsSaidAtOnce) {
    const struct {
        const char* fixture;
        tipo_texto texto;
    } casos[] = {{"rar5_encrypted_headers.rar", tipo_texto::rar_con_password},
                 {"rar4_encrypted_data.rar", tipo_texto::rar_con_password},
                 {"derived/rar4_truncated.rar", tipo_texto::rar_danado}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fixture);
        QFile f(qEnvironmentVariable("TARNYX_FIXTURES") + "/rar/" + c.fixture);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray rar = f.readAll();
        srv.poner("JUEGO1.rar", rar);
        guion.limpiar();
        guion.botones_descarga = {true, false};
        EXPECT_FALSE(descargar_juego(0, 1));
        EXPECT_EQ(guion.errores, QStringList{texto_propio(c.texto).arg("JUEGO1.rar")});
        EXPECT_EQ(base.leer("zip_games/JUEGO1.rar"), rar);
        EXPECT_FALSE(pedido("JUEGO1_extra.zip"));
    }
}

TEST_F(Flujo, BothRefusedShowOneErrorAndKeepTheDialogOpen) {
    guion.botones_descarga = {true, false}; // Accept fails, the dialog stays: Cancel
    EXPECT_FALSE(descargar_juego(0, 1));
    EXPECT_TRUE(guion.botones_descarga.empty());
    EXPECT_EQ(guion.errores, QStringList{error_descarga});
    EXPECT_TRUE(ficheros("zip_games/").isEmpty());
    EXPECT_TRUE(pedido("JUEGO1.rar"));
    EXPECT_FALSE(pedido("JUEGO1_extra.zip"));
    EXPECT_EQ(redibujados, 0);
}

TEST_F(Flujo, RetryAfterFailureWithTheDialogStillOpen) {
    guion.botones_descarga = {true, true};
    // The first Accept finds nothing; by the second the server has the game.
    srv.guion("GET", "/tarnyx/download/JUEGO1.zip", 404, "{}");
    srv.guion("GET", "/tarnyx/download/JUEGO1.rar", 404, "{}");
    srv.poner("JUEGO1.zip", zip_con("zip"));
    EXPECT_TRUE(descargar_juego(0, 3));
    EXPECT_EQ(guion.errores.size(), 1);
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), zip_con("zip"));
}

TEST_F(Flujo, KindsOfOffer) {
    srv.poner("JUEGO1.zip", zip_con("nuevo"));
    main_config.descargar_extra = false;

    EXPECT_TRUE(descargar_juego(0, 0)); // at once, no dialog
    EXPECT_TRUE(guion.dialogos_descarga.isEmpty());
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), zip_con("nuevo"));

    for (int tipo : {1, 2, 3}) {
        guion.botones_descarga = {false};
        EXPECT_FALSE(descargar_juego(0, tipo)) << tipo; // Cancel
        EXPECT_EQ(guion.dialogos_descarga.back(), tipo);
    }
    EXPECT_EQ(guion.dialogos_descarga.size(), 3);

    // Kind 3: the changed archive is fetched again over the old one.
    srv.poner("JUEGO1.zip", zip_con("actualizado"));
    guion.botones_descarga = {true};
    EXPECT_TRUE(descargar_juego(0, 3));
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), zip_con("actualizado"));

    srv.servidor->olvidar_peticiones();
    EXPECT_FALSE(descargar_juego(0, 5));
    EXPECT_TRUE(srv.servidor->peticiones().empty());
    EXPECT_EQ(guion.dialogos_descarga.size(), 4);
    EXPECT_TRUE(guion.errores.isEmpty());
}

TEST_F(Flujo, ExtrasAreUnpackedIntoExtras) {
    srv.poner("JUEGO1_extra.zip",
              zip_de({{"manual/JUEGO1.pdf", "pdf"}, {"maps/JUEGO1.png", "png"}}));
    guion.botones_descarga = {true};
    EXPECT_TRUE(descargar_juego(0, 2));
    EXPECT_EQ(base.leer("extras/manual/JUEGO1.pdf"), "pdf");
    EXPECT_EQ(base.leer("extras/maps/JUEGO1.png"), "png");
    EXPECT_FALSE(base.existe("extras/JUEGO1_extra.zip")); // deleted after unpacking
    EXPECT_FALSE(pedido("JUEGO1.zip"));                   // only the extras
    EXPECT_EQ(redibujados, 1);

    // A game download brings its extras along when the option is on.
    srv.poner("JUEGO1.zip", zip_con("juego"));
    srv.poner("JUEGO1_extra.zip", zip_de({{"walk/JUEGO1.txt", "guia"}}));
    EXPECT_TRUE(descargar_juego(0, 0));
    EXPECT_EQ(base.leer("extras/walk/JUEGO1.txt"), "guia");
}

TEST_F(Flujo, MissingExtrasAreDroppedSilently) {
    guion.botones_descarga = {true};
    EXPECT_TRUE(descargar_juego(0, 2));
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_EQ(redibujados, 1);
    EXPECT_TRUE(ficheros().isEmpty());
}

TEST_F(Flujo, QmxRomArchiveIsStoredWithoutTheSuffix) {
    srv.poner("pacman_qmx.zip", zip_con("rom"));
    EXPECT_TRUE(descargar_juego(1, 0));
    EXPECT_EQ(ficheros(), QStringList{"qmx/roms/pacman.zip"});
    EXPECT_EQ(base.leer("qmx/roms/pacman.zip"), zip_con("rom"));
    for (const auto& p : srv.servidor->peticiones())
        EXPECT_EQ(p.ruta.find("_extra"), std::string::npos) << p.ruta; // never for QMX
    EXPECT_FALSE(games_final[1].mal);
}

TEST_F(Flujo, GameListAndPictures) {
    srv.poner("tarnyx_list.zip", zip_de({{"games.json", "{\"lista\":1}"}}));
    srv.poner("tarnyx_imgs.zip", zip_de({{"JUEGO1_0.png", "imagen"}}));
    EXPECT_FALSE(descargar_juego(-1, 0)); // the list never reports success
    EXPECT_EQ(ficheros(), (QStringList{"extras/imgs/JUEGO1_0.png", "games.json"}));
    EXPECT_EQ(base.leer("games.json"), "{\"lista\":1}");
    EXPECT_EQ(guion.ocupado.count("mostrar 1"), 2); // unpacking, around each archive
    EXPECT_EQ(guion.ocupado.back(), "ocultar");
    EXPECT_EQ(redibujados, 0);
    EXPECT_TRUE(guion.dialogos_descarga.isEmpty());

    // Without pictures on the server the list still comes, silently.
    srv.poner("tarnyx_list.zip", zip_de({{"games.json", "{\"lista\":2}"}}));
    QFile::remove(srv.carpeta.path() + "/descargas/tarnyx_imgs.zip");
    EXPECT_FALSE(descargar_juego(-1, 0));
    EXPECT_EQ(base.leer("games.json"), "{\"lista\":2}");
    EXPECT_EQ(guion.mensajes(), 0);
}

TEST_F(Flujo, ConnectionClosedHalfWayLeavesTheOldArchive) {
    base.escribir("zip_games/JUEGO1.zip", "archivo bueno");
    QByteArray grande(50 * 1024 * 1024, 'g');
    srv.poner("grande.bin", grande);
    srv.guion_fichero("/tarnyx/download/JUEGO1.zip", "descargas/grande.bin", 25 * 1024 * 1024);
    guion.botones_descarga = {true, false};
    EXPECT_FALSE(descargar_juego(0, 3));
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), "archivo bueno");
    EXPECT_EQ(ficheros("zip_games/"), QStringList{"JUEGO1.zip"});
    // The broken ".zip" is reported; the ".rar" try that follows is refused
    // and reported too.
    EXPECT_EQ(guion.errores, (QStringList{error_descarga, error_descarga}));
    EXPECT_TRUE(pedido("JUEGO1.rar"));
    EXPECT_EQ(guion.ocupado.back(), "ocultar");
}

// The user presses Cancel in the busy window once the download has bytes:
// the old archive stays as it was, and nothing follows (no ".rar" try, no
// extras, no unpacking, no message). The game list likewise: no unpacking,
// no pictures.
TEST_F(Flujo, ACancelledDownloadKeepsTheOldFileAndStopsThere) {
    guion.al_esperar = [](tipo_trabajo& t) {
        if (t.modo == modo_descarga && t.hechos > 0)
            t.cancelado = true;
    };
    main_config.descargar_extra = true;
    base.escribir("zip_games/JUEGO1.zip", "archivo bueno");
    srv.guion_lento("GET", "/tarnyx/download/JUEGO1.zip", std::string(4 << 20, 'n'), 16 * 1024, 20);
    guion.botones_descarga = {true, false};
    EXPECT_FALSE(descargar_juego(0, 3));
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), "archivo bueno");
    EXPECT_EQ(ficheros("zip_games/"), QStringList{"JUEGO1.zip"});
    EXPECT_FALSE(pedido("JUEGO1.rar"));
    EXPECT_FALSE(pedido("JUEGO1_extra.zip"));
    EXPECT_EQ(guion.mensajes(), 0);
    ASSERT_FALSE(guion.trabajos.isEmpty());
    EXPECT_TRUE(guion.trabajos.back().cancelado);

    guion.limpiar();
    guion.al_esperar = [](tipo_trabajo& t) {
        if (t.modo == modo_descarga && t.hechos > 0)
            t.cancelado = true;
    };
    srv.guion_lento("GET", "/tarnyx/download/tarnyx_list.zip", std::string(4 << 20, 'l'), 16 * 1024,
                    20);
    EXPECT_FALSE(descargar_juego(-1, 0));
    EXPECT_FALSE(base.existe("tarnyx_list.zip"));
    EXPECT_FALSE(pedido("tarnyx_imgs.zip"));
    EXPECT_EQ(guion.mensajes(), 0);
    for (const tipo_trabajo_visto& t : guion.trabajos)
        EXPECT_NE(t.modo, modo_descompresion);
}

TEST_F(Flujo, FolderNamesMustStayInside) {
    EXPECT_FALSE(descargar_juego(2, 0));
    EXPECT_TRUE(srv.servidor->peticiones().empty());
    EXPECT_EQ(guion.errores, QStringList{error_descarga});
    for (const char* fuera : {"..\\x", "a\\..\\..\\x", "../x", "\\x", "/x", "C:\\x", "Z:x"})
        EXPECT_FALSE(carpeta_contenida(fuera)) << fuera;
    for (const char* dentro : {"x", "a\\b", "x..y", "..x"})
        EXPECT_TRUE(carpeta_contenida(dentro)) << dentro;
}

TEST_F(Flujo, RefusedPasswordIsAskedAgain) {
    srv.poner("JUEGO1.zip", zip_con("juego"));
    main_config.descargar_extra = false;
    guardar_password("equivocada");
    guion.passwords = {QString("otra mala"), QString("secreto")};
    guion.botones_descarga = {true};
    // The stored password and the first one typed are refused, each said so
    // in the interface language; the second one typed works, within the same
    // Accept, and is kept.
    EXPECT_TRUE(descargar_juego(0, 1));
    EXPECT_EQ(guion.errores, (QStringList{rechazo, rechazo}));
    EXPECT_TRUE(guion.passwords.empty());
    EXPECT_EQ(leer_password(), QString("secreto"));
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), zip_con("juego"));
    EXPECT_FALSE(pedido("JUEGO1.rar"));
    EXPECT_EQ(srv.contar("POST", "/tarnyx/login"), 3);
}

TEST_F(Flujo, RefusalNamesTheAccountInTheInterfaceLanguage) {
    guardar_password("equivocada");
    for (uint8_t idioma :
         {idioma_espanol, idioma_ingles, idioma_aleman, idioma_frances, idioma_italiano}) {
        SCOPED_TRACE(int(idioma));
        idioma_ind = idioma;
        guion.limpiar();
        guardar_password("equivocada");
        EXPECT_FALSE(descargar_fichero("a.zip", base.windows + "a.zip", true));
        ASSERT_EQ(guion.errores.size(), 1);
        EXPECT_EQ(guion.errores[0],
                  texto_propio(tipo_texto::login_rechazado, idioma).arg("demo01"));
        EXPECT_TRUE(guion.errores[0].contains("\"demo01\"") ||
                    guion.errores[0].contains(QString::fromUtf8("« demo01 »")));
        EXPECT_NE(guion.errores[0], error_descarga);
    }
    idioma_ind = idioma_ingles;
    EXPECT_TRUE(rechazo.contains("refused") && rechazo.contains("password"));
}

TEST_F(Flujo, RefusedPasswordThenCancelEndsQuietly) {
    srv.poner("JUEGO1.rar", rar_con("rar"));
    guardar_password("equivocada");
    guion.passwords = {std::nullopt};
    guion.botones_descarga = {true, false}; // the dialog stays open: Cancel
    EXPECT_FALSE(descargar_juego(0, 1));
    EXPECT_EQ(guion.errores, QStringList{rechazo}); // nothing after the Cancel
    EXPECT_FALSE(pedido("JUEGO1.rar"));
    EXPECT_EQ(leer_password(), std::nullopt);
    EXPECT_TRUE(ficheros().isEmpty());
}

TEST_F(Flujo, FirstStartWithAWrongPasswordStillGetsTheList) {
    borrar_password();
    srv.poner("tarnyx_list.zip", zip_de({{"games.json", "{\"lista\":1}"}}));
    srv.poner("tarnyx_imgs.zip", zip_de({{"JUEGO1_0.png", "imagen"}}));
    guion.passwords = {QString("mala"), QString("secreto")};
    EXPECT_FALSE(descargar_juego(-1, 0));
    EXPECT_EQ(guion.errores, QStringList{rechazo});
    EXPECT_TRUE(guion.passwords.empty()); // the second prompt was the list's own
    EXPECT_EQ(base.leer("games.json"), "{\"lista\":1}");
    EXPECT_EQ(base.leer("extras/imgs/JUEGO1_0.png"), "imagen");
}

// A proxy or a network login that answers a file with its own page, and a
// 200: the good archive on disk stays, and the user is told what came.
TEST_F(Flujo, AnHtmlReplyLeavesTheGoodArchiveAndSaysSo) {
    const QByteArray pagina = "<!DOCTYPE html><html><body>Portal cautivo</body></html>";
    const QByteArray bueno = zip_de({{"JUEGO.EXE", "el juego"}});
    main_config.descargar_extra = false;
    for (const char* f : {"JUEGO1.zip", "JUEGO1.rar", "tarnyx_list.zip"})
        srv.poner(f, pagina);

    // A newer archive of a game on disk.
    base.escribir("zip_games/JUEGO1.zip", bueno);
    guion.botones_descarga = {true, false};
    EXPECT_FALSE(descargar_juego(0, 3));
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), bueno);
    EXPECT_EQ(ficheros("zip_games/"), QStringList{"JUEGO1.zip"});
    // The ".rar" the server might have instead gets the same page.
    EXPECT_EQ(
        guion.errores,
        (QStringList{texto_propio(tipo_texto::respuesta_no_archivo).arg("JUEGO1.zip", "ZIP"),
                     texto_propio(tipo_texto::respuesta_no_archivo).arg("JUEGO1.rar", "RAR")}));
    EXPECT_EQ(redibujados, 0);

    // The game list at a first start: no list, and the user knows why.
    guion.limpiar();
    EXPECT_FALSE(descargar_juego(-1, 0));
    EXPECT_EQ(
        guion.errores,
        QStringList{texto_propio(tipo_texto::respuesta_no_archivo).arg("tarnyx_list.zip", "ZIP")});
    EXPECT_FALSE(base.existe("games.json"));
    EXPECT_FALSE(base.existe("tarnyx_list.zip"));
}

TEST_F(Flujo, AFaultOfTheListIsReportedOnce) {
    struct caso {
        const char* nombre;
        std::function<void()> preparar;
    };
    const caso casos[] = {
        {"not on the server", [] {}},
        {"connection cut half-way",
         [this] {
             srv.poner("tarnyx_list.zip", QByteArray(4 * 1024 * 1024, 'l'));
             srv.guion_fichero("/tarnyx/download/tarnyx_list.zip", "descargas/tarnyx_list.zip",
                               1024 * 1024);
         }},
        {"server error on login",
         [this] { srv.guion("POST", "/tarnyx/login", 500, "<html>caido</html>"); }},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion.limpiar();
        srv.servidor->olvidar_peticiones();
        srv.poner("tarnyx_imgs.zip", zip_de({{"JUEGO1_0.png", "imagen"}}));
        c.preparar();
        EXPECT_FALSE(descargar_juego(-1, 0));
        EXPECT_EQ(guion.errores, QStringList{error_descarga});
        EXPECT_FALSE(pedido("tarnyx_imgs.zip")); // no second try, no second report
        EXPECT_FALSE(base.existe("games.json"));
        EXPECT_TRUE(guion.ocupado.isEmpty() || guion.ocupado.back() == "ocultar");
        QFile::remove(srv.carpeta.path() + "/descargas/tarnyx_list.zip");
    }
}

TEST_F(Flujo, AStoppedServerIsReportedOnce) {
    srv.servidor->parar();
    EXPECT_FALSE(descargar_juego(-1, 0));
    EXPECT_EQ(guion.errores, QStringList{error_descarga});
    guion.limpiar();
    guion.botones_descarga = {true, false};
    EXPECT_FALSE(descargar_juego(0, 1));
    // The ".zip" and the ".rar" tries both fail to connect.
    EXPECT_EQ(guion.errores, (QStringList{error_descarga, error_descarga}));
    EXPECT_TRUE(ficheros().isEmpty());
}

TEST_F(Flujo, DamagedArchivesAreReportedAndTheProgramGoesOn) {
    const QByteArray danado = zip_danado({{"manual/JUEGO1.pdf", "pdf"}});
    const auto no_descomprime = [](const char* archivo) {
        return texto_propio(tipo_texto::no_descomprime).arg(archivo);
    };

    // The list: reported, and the pictures are not fetched.
    srv.poner("tarnyx_list.zip", danado);
    srv.poner("tarnyx_imgs.zip", zip_de({{"JUEGO1_0.png", "imagen"}}));
    EXPECT_FALSE(descargar_juego(-1, 0));
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].startsWith(no_descomprime("tarnyx_list.zip")))
        << guion.errores[0].toStdString();
    EXPECT_FALSE(pedido("tarnyx_imgs.zip"));
    EXPECT_EQ(guion.ocupado.back(), "ocultar");

    // The pictures, after a good list.
    guion.limpiar();
    srv.poner("tarnyx_list.zip", zip_de({{"games.json", "{}"}}));
    srv.poner("tarnyx_imgs.zip", danado);
    EXPECT_FALSE(descargar_juego(-1, 0));
    EXPECT_EQ(base.leer("games.json"), "{}");
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].contains("tarnyx_imgs.zip"));

    // Extras asked for on their own: reported, the dialog stays open.
    guion.limpiar();
    srv.poner("JUEGO1_extra.zip", danado);
    guion.botones_descarga = {true, false};
    EXPECT_FALSE(descargar_juego(0, 2));
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].startsWith(no_descomprime("JUEGO1_extra.zip")));
    EXPECT_EQ(redibujados, 0);

    // Extras that come with a game: reported, and the game is there.
    guion.limpiar();
    srv.poner("JUEGO1.zip", zip_con("juego"));
    EXPECT_TRUE(descargar_juego(0, 0));
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].contains("JUEGO1_extra.zip"));
    EXPECT_EQ(base.leer("zip_games/JUEGO1.zip"), zip_con("juego"));
    EXPECT_FALSE(games_final[0].mal);
    EXPECT_EQ(redibujados, 1);
}

TEST_F(Flujo, ATargetFolderThatCannotBeMadeIsReported) {
    // A file stands where the pictures' folder belongs.
    base.escribir("extras/imgs", "no soy una carpeta");
    srv.poner("tarnyx_list.zip", zip_de({{"games.json", "{}"}}));
    srv.poner("tarnyx_imgs.zip", zip_de({{"JUEGO1_0.png", "imagen"}}));
    EXPECT_FALSE(descargar_juego(-1, 0));
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_EQ(guion.errores[0],
              texto_propio(tipo_texto::carpeta_no_creada).arg(ruta_visible(main_config.dir_imgs)));
    EXPECT_EQ(base.leer("extras/imgs"), "no soy una carpeta");
    EXPECT_TRUE(base.existe("games.json")); // the list itself arrived
}

TEST_F(Flujo, ARarThatReplacesARefusedZipRemovesTheOldZip) {
    main_config.descargar_extra = false;
    base.escribir("zip_games/JUEGO1.zip", "zip de antes");
    srv.poner("JUEGO1.rar", rar_con("rar nuevo"));
    guion.botones_descarga = {true};
    EXPECT_TRUE(descargar_juego(0, 3));
    EXPECT_EQ(ficheros("zip_games/"), QStringList{"JUEGO1.rar"});
    EXPECT_EQ(games_final[0].zip, 2);

    // A ".zip" that could not be fetched for another reason (the connection
    // was cut) says nothing about the server's form: it stays.
    base.escribir("zip_games/JUEGO1.zip", "zip de antes");
    srv.poner("grande.bin", QByteArray(4 * 1024 * 1024, 'g'));
    srv.guion_fichero("/tarnyx/download/JUEGO1.zip", "descargas/grande.bin", 1024 * 1024);
    guion.limpiar();
    guion.botones_descarga = {true};
    EXPECT_TRUE(descargar_juego(0, 3));
    EXPECT_EQ(ficheros("zip_games/"), (QStringList{"JUEGO1.rar", "JUEGO1.zip"}));
    EXPECT_EQ(guion.errores, QStringList{error_descarga});
}

// The passwords sent to a server's login, in order.
QStringList passwords_enviadas(const servidor_prueba& srv) {
    QStringList r;
    for (const auto& p : srv.servidor->peticiones())
        if (p.metodo == "POST" && p.ruta == "/tarnyx/login")
            r << QJsonDocument::fromJson(QByteArray::fromStdString(p.cuerpo))
                     .object()
                     .value("password")
                     .toString();
    return r;
}

// A typed password is kept only once the server has taken it: a login that
// fails for another reason may have been given a mistyped one.
TEST_F(Flujo, ThePasswordIsStoredOnlyAfterASuccessfulLogin) {
    srv.poner("a.zip", zip_con("contenido"));
    const struct {
        const char* caso;
        std::function<void()> preparar;
        bool informado; // the download error box is shown
    } fallos[] = {
        {"server down", [] { url_base = "https://127.0.0.1:9"; }, true},
        {"server error", [this] { srv.guion("POST", "/tarnyx/login", 500, "caido"); }, true},
        {"login cancelled", [] { guion.cancelar_al_empezar = true; }, false},
    };
    const QString url = url_base;
    for (const auto& f : fallos) {
        SCOPED_TRACE(f.caso);
        guion.limpiar();
        borrar_password();
        url_base = url;
        f.preparar();
        guion.passwords = {QString("secreto")};
        EXPECT_FALSE(descargar_fichero("a.zip", base.windows + "a.zip", true));
        EXPECT_TRUE(guion.passwords.empty());
        EXPECT_EQ(guion.errores.size(), f.informado ? 1 : 0);
        EXPECT_EQ(leer_password(), std::nullopt);
        url_base = url;
        EXPECT_EQ(leer_password(), std::nullopt);
    }
    guion.limpiar();
    guion.passwords = {QString("secreto")};
    EXPECT_TRUE(descargar_fichero("a.zip", base.windows + "a.zip", true));
    EXPECT_EQ(leer_password(), QString("secreto"));
    // Kept under the account and the server's host and port.
    EXPECT_EQ(clave_actual(), "demo01@127.0.0.1:" + QString::number(srv.servidor->puerto()));
    EXPECT_EQ(leer_credencial(clave_actual()), QString("secreto"));
}

// With no server, the ".rar" try of the same Accept does not ask again for
// the password just typed; the next Accept does, as nothing was stored.
TEST_F(Flujo, AnUnansweredPasswordServesTheRestOfItsAcceptOnly) {
    borrar_password();
    url_base = "https://127.0.0.1:9";
    guion.passwords = {QString("secreto"), QString("otra vez")};
    EXPECT_FALSE(descargar_juego(0, 0));
    EXPECT_EQ(guion.errores, (QStringList{error_descarga, error_descarga})); // ".zip", ".rar"
    EXPECT_EQ(guion.passwords.size(), 1u);
    EXPECT_EQ(leer_password(), std::nullopt);
    EXPECT_FALSE(descargar_juego(0, 0));
    EXPECT_TRUE(guion.passwords.empty());
    EXPECT_EQ(leer_password(), std::nullopt);
}

TEST_F(Flujo, AnEntryStoredTheOldWayIsMovedWithoutAsking) {
    srv.poner("a.zip", zip_con("contenido"));
    const QString antigua = QString::fromLatin1(clave_antigua);
    borrar_password();
    guardar_credencial(antigua, "secreto");
    EXPECT_TRUE(descargar_fichero("a.zip", base.windows + "a.zip", true));
    EXPECT_TRUE(guion.errores.isEmpty());
    EXPECT_EQ(passwords_enviadas(srv), QStringList{"secreto"});
    EXPECT_EQ(leer_password(), QString("secreto"));
    EXPECT_EQ(leer_credencial(antigua), std::nullopt);

    // One the server refuses is forgotten, like any refused password.
    borrar_password();
    guardar_credencial(antigua, "equivocada");
    guion.passwords = {QString("secreto")};
    EXPECT_TRUE(descargar_fichero("a.zip", base.windows + "a.zip", true));
    EXPECT_EQ(guion.errores, QStringList{rechazo});
    EXPECT_TRUE(guion.passwords.empty());
    EXPECT_EQ(leer_credencial(antigua), std::nullopt);
    EXPECT_EQ(leer_password(), QString("secreto"));

    // A login that fails otherwise leaves it for the next one.
    borrar_password();
    guardar_credencial(antigua, "secreto");
    guion.limpiar();
    srv.guion("POST", "/tarnyx/login", 503, "ocupado");
    EXPECT_FALSE(descargar_fichero("a.zip", base.windows + "a.zip", true));
    EXPECT_EQ(leer_credencial(antigua), QString("secreto"));
    EXPECT_EQ(leer_password(), std::nullopt);
}

TEST_F(Flujo, ThePasswordOfAnotherServerOrAccountIsNotSent) {
    srv.poner("a.zip", zip_con("contenido"));
    borrar_password();
    guardar_credencial(clave_credencial("https://otro.example", "demo01"), "de otro servidor");
    guardar_credencial(clave_credencial(url_base, "otra01"), "de otra cuenta");
    guion.passwords = {QString("secreto")};
    EXPECT_TRUE(descargar_fichero("a.zip", base.windows + "a.zip", true));
    EXPECT_TRUE(guion.passwords.empty()); // asked
    EXPECT_EQ(passwords_enviadas(srv), QStringList{"secreto"});

    // The settings name another server: its login asks, and the first
    // server's password is not sent there.
    servidor_prueba otro;
    otro.poner("a.zip", zip_con("contenido"));
    guion.limpiar();
    guion.passwords = {QString("secreto")};
    EXPECT_TRUE(descargar_fichero("a.zip", base.windows + "a.zip", true));
    EXPECT_TRUE(guion.passwords.empty());
    EXPECT_EQ(passwords_enviadas(otro), QStringList{"secreto"});

    const struct {
        const char* url;
        const char* cuenta;
        const char* clave;
    } claves[] = {
        {"https://Descargas.Example", "demo01", "demo01@descargas.example"},
        {"https://descargas.example:443", "demo01", "demo01@descargas.example"},
        {"https://descargas.example:8443", "demo01", "demo01@descargas.example:8443"},
        {"https://127.0.0.1:4443", "otra01", "otra01@127.0.0.1:4443"},
    };
    for (const auto& c : claves)
        EXPECT_EQ(clave_credencial(c.url, c.cuenta), c.clave) << c.url;
}

TEST_F(Flujo, CancelledPasswordPromptEndsTheAccept) {
    borrar_password();
    srv.poner("JUEGO1.rar", rar_con("rar"));
    guion.passwords = {std::nullopt, QString("secreto")}; // a second prompt would go on
    guion.botones_descarga = {true};
    EXPECT_FALSE(descargar_juego(0, 1));
    EXPECT_EQ(guion.passwords.size(), 1u);
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_TRUE(srv.servidor->peticiones().empty());
    EXPECT_EQ(leer_password(), std::nullopt);
}

TEST_F(Flujo, FetchingOneFile) {
    // A refused file: reported only when asked, the local path untouched.
    base.escribir("a.zip", "previo");
    EXPECT_FALSE(descargar_fichero("a.zip", base.windows + "a.zip", false));
    EXPECT_TRUE(guion.errores.isEmpty());
    EXPECT_FALSE(descargar_fichero("a.zip", base.windows + "a.zip", true));
    EXPECT_EQ(guion.errores.size(), 1);
    EXPECT_EQ(base.leer("a.zip"), "previo");
    // After a refusal the session stays open; the next login replaces it.
    EXPECT_EQ(srv.contar("POST", "/tarnyx/logout"), 0);

    // A failed logout is reported although the file arrived.
    srv.poner("a.zip", zip_con("nuevo"));
    srv.guion("POST", "/tarnyx/logout", 500, "caido");
    EXPECT_FALSE(descargar_fichero("a.zip", base.windows + "a.zip", false));
    EXPECT_EQ(guion.errores.size(), 2);
    EXPECT_EQ(base.leer("a.zip"), zip_con("nuevo"));

    EXPECT_TRUE(descargar_fichero("a.zip", base.windows + "b.zip", false));
    EXPECT_EQ(srv.servidor->sesiones_abiertas(), 3); // the three left open above
}

// Login, file and logout travel over one connection (one TLS handshake),
// with their requests as they always were.
TEST_F(Flujo, OneFetchIsOneConnection) {
    srv.poner("a.zip", zip_con("contenido"));
    EXPECT_TRUE(descargar_fichero("a.zip", base.windows + "a.zip", true));
    const auto p = srv.servidor->peticiones();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].ruta, "/tarnyx/login");
    EXPECT_EQ(p[1].ruta, "/tarnyx/download/a.zip");
    EXPECT_EQ(p[2].ruta, "/tarnyx/logout");
    EXPECT_NE(p[0].puerto_cliente, 0);
    EXPECT_EQ(p[1].puerto_cliente, p[0].puerto_cliente);
    EXPECT_EQ(p[2].puerto_cliente, p[0].puerto_cliente);
    EXPECT_EQ(base.leer("a.zip"), zip_con("contenido"));
}

// The download error box is the same English text whatever the interface
// language, unlike the offers and the busy window around it.
TEST_F(Flujo, ErrorBoxIsEnglishInEveryLanguage) {
    const uint8_t antes = idioma_ind;
    for (uint8_t idioma = 0; idioma < num_idiomas; ++idioma) {
        idioma_ind = idioma;
        rellenar_list_descarga();
        guion.errores.clear();
        EXPECT_FALSE(descargar_fichero("no_esta.zip", base.windows + "no_esta.zip", true));
        EXPECT_EQ(guion.errores, QStringList{error_descarga}) << int(idioma);
    }
    idioma_ind = antes;
    rellenar_list_descarga();
}

TEST_F(Flujo, PlainHttpServerIsRefusedWithAClearMessage) {
    url_base = "http://127.0.0.1:" + QString::number(srv.servidor->puerto());
    borrar_password();
    guion.passwords = {QString("secreto")};
    EXPECT_FALSE(descargar_fichero("a.zip", base.windows + "a.zip", true));
    EXPECT_EQ(guion.passwords.size(), 1u); // not even asked
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].contains("https")) << guion.errores[0].toStdString();
    EXPECT_TRUE(srv.servidor->peticiones().empty());
}

TEST_F(Flujo, ServerQueries) {
    srv.poner_raiz("version.txt", "21");
    srv.poner_raiz("crc.txt", "dosbox 3735928559\n");
    EXPECT_EQ(comprobar_version_lista(), "21");
    EXPECT_EQ(comprobar_crc_emu("dosbox"), 3735928559u);
    EXPECT_EQ(comprobar_crc_emu("desconocido"), 0u);
    for (const char* raro :
         {R"({"CRC":"12abc"})", R"({"CRC":4294967296})", R"({"CRC":-1})", R"({"CRC":"+5"})",
          R"({"CRC":1.5})", R"({"CRC":""})", R"({"CRC":1e2})", R"({"CRC":12.0})"}) {
        srv.guion("GET", "//api/crc/x", 200, raro);
        EXPECT_EQ(comprobar_crc_emu("x"), 0u) << raro;
    }
}

} // namespace
