// The settings file through a real start and close of the program: every key
// of "filtros" and "opciones" comes back as it was, and the update check asks
// the server exactly when it is on.
#include "viaje.h"

#include "catalogue/lista_prueba.h"
#include "settings/config.h"
#include "tabla_ajustes.h"

namespace {

struct AjustesViaje : Viaje, ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(AjustesViaje, EveryKeyComesBackAsItWas) {
    const tipo_fila_ajustes fila = filas_ajustes(base->windows)[size_t(GetParam())];
    SCOPED_TRACE(fila.nombre);
    ajustes(ini_de(fila.valores));
    base->escribir(QStringLiteral("games.json"),
                   a_bytes(raiz_json(QJsonArray{juego_json(QStringLiteral("Zak"))})));
    srv->poner_raiz("version.txt", "3"); // as new as the list on disk: nothing offered
    arrancar();
    sin_faltas();
    const bool comprueba = fila.valores.at("opciones/actualiza_juegos") == "1";
    EXPECT_EQ(peticiones("GET", "//api/version"), comprueba ? 1 : 0);
    const int joysticks = joysticks_conectados;
    cerrar();
    const tipo_valores_ini leido = leer_ini_prueba(base->leer(QStringLiteral("tarnyx.ini")));
    const QStringList cambios =
        diferencias_ini(esperado_tras_cerrar(fila.valores, joysticks), leido);
    EXPECT_TRUE(cambios.isEmpty()) << cambios.join('\n').toStdString();
    // The server's section is the user's and stays.
    EXPECT_EQ(leido.at("servidor/usuario"), QStringLiteral("demo01"));
}

INSTANTIATE_TEST_SUITE_P(Filas, AjustesViaje,
                         ::testing::Range(0, int(filas_ajustes(QString()).size())));
