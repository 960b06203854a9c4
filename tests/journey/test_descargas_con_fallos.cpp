// Downloads that go wrong, met as a user meets them: a wrong password, a
// damaged extras archive, a connection cut half-way, a server that stops,
// and a RAR game while the base folder is not the program's folder. Each
// failure is told in a dialog, and the program goes on to the next action
// and to a normal close.
#include "juego_prueba.h"

#include "download/descargas.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "platform/rutas.h"
#include "settings/config.h"

#include <QFile>

namespace {

struct Fallos : ConJuego {
    // The download error box, as every failed download shows it.
    tipo_espera error_descarga() const {
        return caja(tipo_icono::error, tipo_botones::aceptar, texto_error_descarga(),
                    tipo_accion::aceptar, QStringLiteral("Error"));
    }
};

} // namespace

TEST_F(Fallos, WrongPasswordThenTheRightOneAtTheFirstStart) {
    ajustes();
    srv->poner("tarnyx_list.zip",
               zip_de({{"games.json", a_bytes(raiz_json(QJsonArray{juego_json(nombre_juego)}))}}));
    crear();
    usuario->esperar(caja(tipo_icono::aviso, tipo_botones::si_no,
                          list_descarga[mensaje_lista_no_disponible], tipo_accion::si));
    usuario->esperar(password(QStringLiteral("mala")));
    // Said as a refusal, not as a broken download, and asked again.
    usuario->esperar(caja(tipo_icono::error, tipo_botones::aceptar,
                          texto_propio(tipo_texto::login_rechazado).arg("demo01")));
    usuario->esperar(password(QStringLiteral("secreto")));
    mostrar();
    sin_faltas();
    EXPECT_EQ(fila(nombre_juego), 0); // the list came after the retry
    // The refused login, the accepted one, and the pictures' own.
    EXPECT_EQ(peticiones("POST", "/tarnyx/login"), 3);
    cerrar();

    // The right password was kept: the next download asks nothing.
    srv->poner(QStringLiteral("JUEGO DE PRUEBA.zip"), zip_de({{"GAME.EXE", "juego"}}));
    arrancar();
    sin_faltas();
    descargar_con_la_imagen();
    sin_faltas();
    EXPECT_TRUE(f1().Image8->isHidden());
}

TEST_F(Fallos, DamagedExtrasAreToldAndTheGameStays) {
    lista_en_disco();
    srv->poner("PRUEBA.zip", zip_de({{"PRUEBA.EXE", "programa"}}));
    srv->poner("PRUEBA_extra.zip", zip_danado({{"manual/PRUEBA.pdf", "%PDF-1.4"}}));
    arrancar();
    sin_faltas();
    usuario->esperar(password(QStringLiteral("secreto")));
    usuario->esperar(
        caja_que_empieza(texto_propio(tipo_texto::no_descomprime).arg("PRUEBA_extra.zip")));
    descargar_con_la_imagen();
    sin_faltas();
    EXPECT_TRUE(base->existe(QStringLiteral("zip_games/PRUEBA.zip")));
    EXPECT_TRUE(f1().Image8->isHidden()); // the game is there
    EXPECT_TRUE(f1().isVisible());
    cerrar();
    EXPECT_TRUE(base->leer(QStringLiteral("tarnyx.ini")).contains("[opciones]"));
}

TEST_F(Fallos, AConnectionCutHalfWayThenATryThatWorks) {
    lista_en_disco();
    const QByteArray juego = zip_de({{"PRUEBA.EXE", QByteArray(3 * 1024 * 1024, 'p')}});
    srv->poner("PRUEBA.zip", juego);
    srv->guion_fichero("/tarnyx/download/PRUEBA.zip", "descargas/PRUEBA.zip", juego.size() / 3);
    arrancar();
    sin_faltas();
    // The ".zip" breaks off; the ".rar" try that follows is not on the server.
    usuario->esperar(password(QStringLiteral("secreto")));
    usuario->esperar(error_descarga());
    usuario->esperar(error_descarga());
    descargar_con_la_imagen();
    sin_faltas();
    EXPECT_FALSE(base->existe(QStringLiteral("zip_games/PRUEBA.zip"))); // nothing half-written
    EXPECT_FALSE(f1().Image8->isHidden());

    // The user tries again: the whole archive arrives.
    pulsar(f1().Image8);
    sin_faltas();
    EXPECT_EQ(base->leer(QStringLiteral("zip_games/PRUEBA.zip")), juego);
    EXPECT_TRUE(f1().Image8->isHidden());
}

TEST_F(Fallos, AServerThatStopsIsToldAndTheProgramGoesOn) {
    lista_en_disco();
    arrancar();
    sin_faltas();
    srv->servidor->parar();
    usuario->esperar(password(QStringLiteral("secreto")));
    usuario->esperar(error_descarga()); // the ".zip"
    usuario->esperar(error_descarga()); // the ".rar"
    descargar_con_la_imagen();
    sin_faltas();
    EXPECT_TRUE(f1().isVisible());
    EXPECT_FALSE(f1().Image8->isHidden());
    cerrar();
    EXPECT_TRUE(base->leer(QStringLiteral("tarnyx.ini")).contains("[opciones]"));
}

TEST_F(Fallos, ARarGameWithTheBaseFolderElsewhere) {
    // The base folder is a temporary one; the UnRAR library is only beside
    // this program.
    ASSERT_FALSE(base->existe(QStringLiteral("libunrar.so")));
    ASSERT_NE(ruta_host(carpeta_ejecutable()), ruta_host(carpeta_programa()));
    lista_en_disco();
    QFile rar(qEnvironmentVariable("TARNYX_FIXTURES") + "/rar/rar4_subdir.rar");
    ASSERT_TRUE(rar.open(QIODevice::ReadOnly));
    srv->poner("PRUEBA.rar", rar.readAll());
    arrancar();
    sin_faltas();
    // The ".zip" is refused quietly, the ".rar" arrives.
    usuario->esperar(password(QStringLiteral("secreto")));
    descargar_con_la_imagen();
    sin_faltas();
    EXPECT_TRUE(base->existe(QStringLiteral("zip_games/PRUEBA.rar")));

    // Launch: unpacked into TEMP, then the emulator package is offered
    // (declined here: the unpacking is what this journey is about).
    QString pregunta = list_descarga[mensaje_descargar_emulador];
    pregunta.replace(QStringLiteral("[EMULATOR]"), QStringLiteral("MSDOS (DosBox-X)"));
    usuario->esperar(
        caja(tipo_icono::aviso, tipo_botones::aceptar_cancelar, pregunta, tipo_accion::cancelar));
    doble_clic_en_fila(0);
    sin_faltas();
    EXPECT_TRUE(base->existe(QStringLiteral("TEMP/PRUEBA/testdir/test.txt")));
    EXPECT_TRUE(base->existe(QStringLiteral("TEMP/PRUEBA/LibarchiveAddingTest.html")));
}
