// The saved-games line of the details panel in the real main window: shown
// only for an archived game with saves, in every language within its room.
#include "ventanas.h"

#include "catalogue/juegos.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "ui/partidas_juego.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

namespace {

struct PartidasVentana : Ventanas {
    void SetUp() override {
        Ventanas::SetUp();
        crear();
    }
    void escribir(const QString& relativo, const QByteArray& datos) const {
        base->escribir(relativo, datos);
    }
    TPartidasJuego& panel() const { return *f1->Panel2; }
};

TEST_F(PartidasVentana, ShownForAnArchivedGameWithSavesInEveryLanguageWithinItsRoom) {
    const int con = juego("Cueva del Eco");
    const int sin_partidas = juego("Carrera Nocturna");
    const int suelto = juego("Puzle de Bloques");
    games_final[size_t(con)].zip = 1;
    games_final[size_t(sin_partidas)].zip = 1;
    games_final[size_t(suelto)].zip = 0;
    // The unpacked game has a "saves" folder of its own name: it is not one
    // of ours.
    escribir("saves/PUZLE DE/PARTIDA.001", "x");
    for (const char* f : {"PARTIDA.001", "PARTIDA.002", "SUB/CUEVA.CFG"})
        escribir(QString("saves/CUEVA DE/") + f, "datos");
    listar();
    f1->show();

    elegir_fila(fila_de(sin_partidas));
    EXPECT_TRUE(panel().isHidden());
    elegir_fila(fila_de(suelto));
    EXPECT_TRUE(panel().isHidden());

    for (int idioma = 0; idioma < num_idiomas; ++idioma) {
        SCOPED_TRACE(idioma);
        idioma_ind = uint8_t(idioma);
        elegir_fila(fila_de(sin_partidas));
        elegir_fila(fila_de(con));
        ASSERT_FALSE(panel().isHidden());
        const QString texto = panel().Label9->text();
        EXPECT_TRUE(
            texto.startsWith(texto_propio(tipo_texto::partidas_resumen).section(u'%', 0, 0)))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains('3')) << texto.toStdString();
        EXPECT_LE(panel().Label9->sizeHint().width(), panel().Label9->width())
            << texto.toStdString();
        EXPECT_EQ(panel().SpeedButton3->toolTip(), texto_propio(tipo_texto::partidas_quitar));
    }
    idioma_ind = idioma_espanol;
}

} // namespace
