// A journey on a machine whose game list is already on disk: one MS-DOS game
// in folder PRUEBA, downloaded with its picture.
#pragma once

#include "viaje.h"

#include "catalogue/lista_prueba.h"

struct ConJuego : Viaje {
    static inline const QString nombre_juego = QStringLiteral("Juego de prueba");

    // The game list on disk, and the settings: no update check, so that no
    // start asks the server.
    void lista_en_disco() {
        ajustes("[opciones]\r\nactualiza_juegos=0\r\n");
        base->escribir(QStringLiteral("games.json"),
                       a_bytes(raiz_json(
                           QJsonArray{juego_json(nombre_juego, 0, 1, QStringLiteral("PRUEBA"))})));
    }
    // Presses the download picture of the only game.
    void descargar_con_la_imagen() {
        ASSERT_EQ(fila(nombre_juego), 0);
        elegir_fila(0);
        ASSERT_FALSE(f1().Image8->isHidden());
        pulsar(f1().Image8);
    }
};
