// The settings file through the real main window: whatever it holds comes
// back unchanged at close, and the update check asks the server only when it
// is on.
#include "ventanas.h"

#include "catalogue/carga.h"
#include "catalogue/lista_prueba.h"
#include "guion.h"
#include "settings/config.h"
#include "tabla_ajustes.h"

namespace {

int consultas_version = 0;
QString version_servidor() {
    ++consultas_version;
    return QStringLiteral("3");
}
void descargar_lista() {}

struct AjustesVentana : Ventanas, ::testing::WithParamInterface<int> {
    void SetUp() override {
        Ventanas::SetUp();
        consultas_version = 0;
        guion.version_lista = version_servidor;
        guion.descargar_lista = descargar_lista;
    }
    void TearDown() override { Ventanas::TearDown(); }
};

} // namespace

TEST_P(AjustesVentana, EveryKeyComesBackUnchangedAfterStartAndClose) {
    const tipo_fila_ajustes fila = filas_ajustes(base->windows)[size_t(GetParam())];
    SCOPED_TRACE(fila.nombre);
    ajustes(ini_de(fila.valores));
    base->escribir(QStringLiteral("games.json"),
                   a_bytes(raiz_json(QJsonArray{juego_json(QStringLiteral("Zak"))})));
    crear();
    f1->show();
    // The list on disk is as new as the server's: nothing to offer.
    EXPECT_EQ(guion.cajas.size(), 0) << guion.preguntas.join('|').toStdString();
    EXPECT_EQ(consultas_version, fila.valores.at("opciones/actualiza_juegos") == "1" ? 1 : 0);
    f1->close();
    const tipo_valores_ini leido = leer_ini_prueba(base->leer(QStringLiteral("tarnyx.ini")));
    const QStringList cambios =
        diferencias_ini(esperado_tras_cerrar(fila.valores, joysticks_conectados), leido);
    EXPECT_TRUE(cambios.isEmpty()) << cambios.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Filas, AjustesVentana,
                         ::testing::Range(0, int(filas_ajustes(QString()).size())));
