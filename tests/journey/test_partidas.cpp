// A player's evening: an archived MS-DOS game is launched (the recorder in
// the emulator's place), the game writes a save into its folder, the
// program is closed and started again, and the next launch finds the save
// where the game left it. The details panel tells that the game has saves,
// and deletes them after a question.
#include "juego_prueba.h"

#include "i18n/textos.h"
#include "launch/grabacion.h"
#include "launch/partidas.h"
#include "ui/partidas_juego.h"

#include <QFile>
#include <QLabel>
#include <QThread>
#include <QToolButton>
#include <zlib.h>

namespace {

struct Partidas : ConJuego {
    // The game archive on disk and the DOSBox-X package, whose program is
    // the recorder; the server vouches for the package's checksum.
    void juego_y_emulador() {
        lista_en_disco();
        base->escribir(QStringLiteral("zip_games/PRUEBA.zip"),
                       zip_de({{"GAME.EXE", "programa"}, {"DATOS/NIVEL1.DAT", "nivel"}}));
        grabacion::instalar(base->host + QStringLiteral("extras/dosbox_x/dosbox-x.exe"));
        QFile f(QStringLiteral(TARNYX_GRABADOR));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray grabador = f.readAll();
        const uLong crc =
            crc32(0, reinterpret_cast<const Bytef*>(grabador.constData()), uInt(grabador.size()));
        srv->poner_raiz("crc.txt", "dosbox_x " + QByteArray::number(qulonglong(crc)) + "\n");
    }

    // Double click on the game; the recorder writes down its start and ends,
    // as the game the player has finished playing.
    void jugar(grabacion& g) {
        QFile::remove(g.fichero);
        doble_clic_en_fila(fila(nombre_juego));
        sin_faltas();
        ASSERT_TRUE(g.esperar().llego) << "the emulator was not started";
        for (int i = 0; i < 200 && juego_en_marcha(base->windows, "PRUEBA"); ++i)
            QThread::msleep(25);
    }

    TPartidasJuego& panel() const { return *f1().Panel2; }
};

} // namespace

TEST_F(Partidas, ASaveWrittenInTheGameFolderIsThereAtTheNextLaunchAfterAClose) {
    grabacion g;
    juego_y_emulador();
    arrancar();
    sin_faltas();
    ASSERT_EQ(fila(nombre_juego), 0);
    elegir_fila(0);
    EXPECT_TRUE(panel().isHidden()); // no saves yet

    jugar(g);
    EXPECT_EQ(base->leer(QStringLiteral("TEMP/PRUEBA/DATOS/NIVEL1.DAT")), "nivel");
    base->escribir(QStringLiteral("TEMP/PRUEBA/SAVEGAME.001"), "nivel 3, 200 puntos");

    cerrar();
    EXPECT_FALSE(base->existe(QStringLiteral("TEMP")));
    EXPECT_EQ(base->leer(QStringLiteral("saves/PRUEBA/SAVEGAME.001")), "nivel 3, 200 puntos");

    arrancar();
    sin_faltas();
    elegir_fila(0);
    ASSERT_FALSE(panel().isHidden());
    const QString linea = panel().Label9->text();
    const QString esperado = texto_propio(tipo_texto::partidas_resumen_uno)
                                 .arg(resumen_partidas(base->windows, "PRUEBA")
                                          .ultima.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    EXPECT_EQ(linea, esperado);
    EXPECT_FALSE(panel().SpeedButton2->toolTip().isEmpty());

    jugar(g);
    EXPECT_EQ(base->leer(QStringLiteral("TEMP/PRUEBA/SAVEGAME.001")), "nivel 3, 200 puntos");

    // Deleting them asks first; No keeps them, Yes deletes them.
    usuario->esperar(caja(tipo_icono::pregunta, tipo_botones::si_no,
                          texto_propio(tipo_texto::partidas_borrar).arg(nombre_juego),
                          tipo_accion::no));
    pulsar(panel().SpeedButton3);
    sin_faltas();
    EXPECT_TRUE(base->existe(QStringLiteral("saves/PRUEBA/SAVEGAME.001")));
    usuario->esperar(caja(tipo_icono::pregunta, tipo_botones::si_no,
                          texto_propio(tipo_texto::partidas_borrar).arg(nombre_juego),
                          tipo_accion::si));
    pulsar(panel().SpeedButton3);
    sin_faltas();
    EXPECT_FALSE(base->existe(QStringLiteral("saves/PRUEBA")));
    EXPECT_TRUE(panel().isHidden());
    cerrar();
}
