// A player's saved games across launches, closes and starts: what the game
// wrote into its unpacked folder is kept and comes back, what it deleted
// stays deleted, nothing unchanged is copied and no name leaves its folder.
#include "comun.h"
#include "grabacion.h"

#include "download/extraccion.h"
#include "i18n/idiomas.h"
#include "inicio/principal.h"
#include "launch/ejecutar.h"
#include "launch/partidas.h"
#include "platform/procesos.h"
#include "support/base_temporal.h"
#include "support/enlace_prueba.h"
#include "support/guion.h"
#include "support/zip_prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The archive of the game JUEGO: what the tests change, keep and delete.
QByteArray archivo_juego() {
    return hacer_zip({
        {"JUEGO.EXE", "programa"},
        {"SIN_TOCAR.DAT", "datos que no cambian"},
        {"CAMBIA.CFG", "volumen=5"},
        {"MISMO_TAMANO.SAV", "partida A"},
        {"REESCRITO.INI", "igual"},
        {"BORRAME.TXT", "lee esto"},
        {"SUB/NIVEL.DAT", "nivel 1"},
    });
}

class Partidas : public ::testing::Test {
protected:
    base_temporal base;
    grabacion g;
    QString b;

    void SetUp() override {
        b = base.windows;
        guion.limpiar();
        idioma_ind = idioma_espanol;
        rellenar_list_descarga();
        url_base.clear();
        base.escribir("TEMP/tarnyx.conf", "");
        base.escribir("zip_games/JUEGO.zip", archivo_juego());
        tipo_final& j = un_juego(motor_msdos_);
        main_config.motor = motor_msdos_;
        j.nombre = "Juego";
        j.dir = "JUEGO";
        j.exec = "JUEGO.EXE";
        j.zip = 1;
        main_config.motor_msdos = 1;
        grabacion::instalar(base.host + "extras/dosbox_x/dosbox-x.exe");
    }

    // Launches the game; the recorder in the emulator's place ends at once
    // unless told to go on, and the launch waits for that end (a bounded
    // time), as a player's game is over before the close.
    void lanzar(bool sigue = false) {
        QFile::remove(g.fichero);
        form_principal_execute();
        EXPECT_EQ(guion.mensajes(), 0) << guion.errores.join('|').toStdString();
        EXPECT_TRUE(g.esperar().llego);
        for (int i = 0; !sigue && i < 200 && juego_en_marcha(b, "JUEGO"); ++i)
            QThread::msleep(25);
    }

    QString juego(const QString& f) const { return "TEMP/JUEGO/" + f; }
    QString guardado(const QString& f) const { return "saves/JUEGO/" + f; }

    // Sets a file's time of last change, as a game writing it at another
    // moment would.
    void tocar(const QString& relativo, int segundos_despues = 0) const {
        const fs::path p((base.host + relativo).toStdString());
        fs::last_write_time(p, fs::file_time_type::clock::now() +
                                   std::chrono::seconds(segundos_despues));
    }
};

TEST_F(Partidas, LoQueElJuegoEscribioVuelveTrasCerrarYLanzarOtraVez) {
    lanzar();
    ASSERT_TRUE(base.existe(juego("SIN_TOCAR.DAT")));
    // The game plays: a new save, a changed setting (another size), a save
    // of the same size with other content, a file rewritten as it was, and
    // a file deleted.
    base.escribir(juego("PARTIDA.001"), "nivel 3, 200 puntos");
    base.escribir(juego("SUB/NUEVO/PARTIDA.002"), "nivel 4");
    base.escribir(juego("CAMBIA.CFG"), "volumen=10");
    base.escribir(juego("MISMO_TAMANO.SAV"), "partida B");
    base.escribir(juego("REESCRITO.INI"), "igual");
    tocar(juego("REESCRITO.INI"), 5);
    ASSERT_TRUE(QFile::remove(base.host + juego("BORRAME.TXT")));

    ASSERT_TRUE(form_principal_close());
    EXPECT_FALSE(base.existe("TEMP"));
    // Only what the game made or changed is kept.
    EXPECT_EQ(base.leer(guardado("PARTIDA.001")), "nivel 3, 200 puntos");
    EXPECT_EQ(base.leer(guardado("SUB/NUEVO/PARTIDA.002")), "nivel 4");
    EXPECT_EQ(base.leer(guardado("CAMBIA.CFG")), "volumen=10");
    EXPECT_EQ(base.leer(guardado("MISMO_TAMANO.SAV")), "partida B");
    for (const char* f :
         {"SIN_TOCAR.DAT", "REESCRITO.INI", "JUEGO.EXE", "BORRAME.TXT", "SUB/NIVEL.DAT"})
        EXPECT_FALSE(base.existe(guardado(f))) << f;

    lanzar();
    EXPECT_EQ(base.leer(juego("PARTIDA.001")), "nivel 3, 200 puntos");
    EXPECT_EQ(base.leer(juego("SUB/NUEVO/PARTIDA.002")), "nivel 4");
    EXPECT_EQ(base.leer(juego("CAMBIA.CFG")), "volumen=10");
    EXPECT_EQ(base.leer(juego("MISMO_TAMANO.SAV")), "partida B");
    EXPECT_EQ(base.leer(juego("SIN_TOCAR.DAT")), "datos que no cambian");
    EXPECT_EQ(base.leer(juego("SUB/NIVEL.DAT")), "nivel 1");
    EXPECT_FALSE(base.existe(juego("BORRAME.TXT")));

    // The details panel's figures.
    const tipo_resumen_partidas r = resumen_partidas(b, "JUEGO");
    EXPECT_TRUE(r.hay);
    EXPECT_EQ(r.ficheros, 4);
    EXPECT_TRUE(r.ultima.isValid());

    // Second round: a kept save deleted by the game leaves the saves, one
    // overwritten is kept anew, a deleted file made again comes back, and
    // a kept file the game did not touch is not copied again (the kept
    // copy, changed behind the game's back, would then be overwritten).
    base.escribir(guardado("CAMBIA.CFG"), "volumen=99");
    ASSERT_TRUE(QFile::remove(base.host + juego("PARTIDA.001")));
    base.escribir(juego("MISMO_TAMANO.SAV"), "partida C");
    tocar(juego("MISMO_TAMANO.SAV"), 10);
    base.escribir(juego("BORRAME.TXT"), "otra vez");
    QThread::msleep(20);
    lanzar(); // the take happens at the next launch as well as at the close
    EXPECT_FALSE(base.existe(guardado("PARTIDA.001")));
    EXPECT_FALSE(base.existe(juego("PARTIDA.001")));
    EXPECT_EQ(base.leer(guardado("MISMO_TAMANO.SAV")), "partida C");
    EXPECT_EQ(base.leer(juego("BORRAME.TXT")), "otra vez");
    EXPECT_EQ(base.leer(guardado("CAMBIA.CFG")), "volumen=99");
    EXPECT_EQ(base.leer(juego("CAMBIA.CFG")), "volumen=99");
}

TEST_F(Partidas, BorrarLasPartidasDevuelveElJuegoDelArchivo) {
    lanzar();
    base.escribir(juego("CAMBIA.CFG"), "volumen=11");
    ASSERT_TRUE(QFile::remove(base.host + juego("BORRAME.TXT")));
    ASSERT_TRUE(form_principal_close());
    ASSERT_TRUE(resumen_partidas(b, "JUEGO").hay);

    EXPECT_TRUE(borrar_partidas(b, "JUEGO"));
    EXPECT_FALSE(resumen_partidas(b, "JUEGO").hay);
    lanzar();
    EXPECT_EQ(base.leer(juego("CAMBIA.CFG")), "volumen=5");
    EXPECT_EQ(base.leer(juego("BORRAME.TXT")), "lee esto");
}

TEST_F(Partidas, JuegoSinArchivarNoSeToca) {
    tipo_final& j = games_final[0];
    j.zip = 0;
    j.dir = "SUELTO";
    base.escribir("SUELTO/JUEGO.EXE", "programa");
    lanzar();
    base.escribir("SUELTO/PARTIDA.001", "x");
    ASSERT_TRUE(form_principal_close());
    EXPECT_TRUE(base.existe("SUELTO/PARTIDA.001"));
    EXPECT_FALSE(base.existe("saves"));
    EXPECT_FALSE(resumen_partidas(b, "SUELTO").hay);
}

TEST_F(Partidas, NombresQueSaldrianDeSuCarpeta) {
    lanzar();
    // A POSIX name holding Windows separators would climb out once written
    // the Windows way (Windows itself holds no such name); a link may lead
    // anywhere.
#ifndef _WIN32
    base.escribir(juego("..\\..\\FUERA.SAV"), "hostil");
#endif
    base.escribir(juego("C:PARTIDA"), "flujo");
    base.escribir("secreto.txt", "del usuario");
    const tipo_enlace enlace =
        crear_enlace(base.host + "secreto.txt", base.host + juego("ENLACE.SAV"));
    ASSERT_TRUE(enlace.hecho || !enlace.imposible.isEmpty());
    base.escribir(juego("BUENA.SAV"), "bien");
    ASSERT_TRUE(form_principal_close());
    EXPECT_TRUE(base.existe(guardado("BUENA.SAV")));
    EXPECT_EQ(QDir(base.host + "saves/JUEGO")
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"BUENA.SAV"});
    EXPECT_FALSE(base.existe("FUERA.SAV"));

    // A list of deleted files that names something outside, and a kept
    // save below a folder that the fresh unpacking made a link: neither
    // touches anything outside the game's folder.
    base.escribir("saves/JUEGO.borrados", "..%2F..%2Fsecreto.txt\n../../secreto.txt\n");
    base.escribir("saves/JUEGO/SUB/NIVEL.DAT", "nivel 9");
    base.escribir("fuera/NIVEL.DAT", "de otro");
    lanzar();
    EXPECT_EQ(base.leer("secreto.txt"), "del usuario");
    EXPECT_EQ(base.leer(juego("SUB/NIVEL.DAT")), "nivel 9");

    QDir(base.host + juego("SUB")).removeRecursively();
    ENLAZAR_O_SALTAR(base.host + "fuera", base.host + juego("SUB"));
    const tipo_resultado_partidas r = devolver_partidas(b, "JUEGO", b + "zip_games\\JUEGO.zip");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(base.leer("fuera/NIVEL.DAT"), "de otro");

    // A game folder that would leave TEMP has no saves folder at all.
    for (const char* d : {"..\\x", "../x", "C:\\x", ""}) {
        EXPECT_TRUE(carpeta_partidas(b, d).isEmpty()) << d;
        EXPECT_FALSE(resumen_partidas(b, d).hay) << d;
    }
}

TEST_F(Partidas, JuegoEnMarchaAlCerrarConservaSuCarpeta) {
    const QString sigue = g.dir.filePath("sigue");
    QFile marca(sigue);
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    qputenv("TARNYX_GRABADOR_SIGUE", sigue.toUtf8());
    lanzar(true);
    qunsetenv("TARNYX_GRABADOR_SIGUE");
    ASSERT_TRUE(juego_en_marcha(b, "JUEGO"));
    base.escribir(juego("PARTIDA.001"), "a medias");

    ASSERT_TRUE(form_principal_close());
    // Its folder stays, written to as before; nothing else of TEMP does.
    EXPECT_TRUE(base.existe(juego("JUEGO.EXE")));
    EXPECT_TRUE(base.existe(juego("PARTIDA.001")));
    EXPECT_FALSE(base.existe("TEMP/tarnyx.conf"));
    base.escribir(juego("PARTIDA.001"), "terminada");

    // A start while it still runs leaves it too.
    form_principal_create();
    EXPECT_TRUE(base.existe(juego("PARTIDA.001")));
    EXPECT_FALSE(base.existe(guardado("PARTIDA.001")));

    // The game ends; the next start keeps its saves and removes the folder.
    ASSERT_TRUE(QFile::remove(sigue));
    for (int i = 0; i < 200 && juego_en_marcha(b, "JUEGO"); ++i)
        QThread::msleep(50);
    ASSERT_FALSE(juego_en_marcha(b, "JUEGO"));
    form_principal_create();
    EXPECT_EQ(base.leer(guardado("PARTIDA.001")), "terminada");
    EXPECT_FALSE(base.existe("TEMP/JUEGO"));
    EXPECT_EQ(guion.mensajes(), 0) << guion.errores.join('|').toStdString();
}

TEST_F(Partidas, LoQueNoSePuedeGuardarDejaLaCarpetaYLoDice) {
    lanzar();
    base.escribir(juego("PARTIDA.001"), "importante");
    // A file where the saves folder belongs: nothing can be kept there.
    base.escribir("saves/JUEGO", "estorbo");
    form_principal_execute();
    EXPECT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores.value(0).contains("JUEGO")) << guion.errores.join('|').toStdString();
    EXPECT_EQ(base.leer(juego("PARTIDA.001")), "importante");

    guion.limpiar();
    form_principal_close();
    EXPECT_EQ(guion.errores.size(), 1);
    EXPECT_EQ(base.leer(juego("PARTIDA.001")), "importante");
}

TEST(Procesos, UnProcesoTerminadoNoSigueVivo) {
    EXPECT_FALSE(proceso_vivo({}));
    const tipo_proceso yo = proceso_de(QCoreApplication::applicationPid());
    EXPECT_TRUE(proceso_vivo(yo));
    // The same number with another start time is another process.
    EXPECT_FALSE(proceso_vivo({yo.id, yo.inicio + 1}));
}

} // namespace
