/*
 * Writes a large games.json and matching files into a temporary base folder. juego builds one game
 * with every text field empty and every flag off. escribir_lista_completa adds versions, disk
 * files and QMX ROM archives by index pattern.
 */
#include "lista_completa.h"

#include "base_temporal.h"
#include "catalogue/juegos.h"
#include "catalogue/qmx_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject juego(int i) {
    QJsonObject o;
    for (const char* m :
         {"params", "exec_pre", "exec_post", "segundo_disco", "tercer_disco", "cuarto_disco",
          "grafica", "extra_param", "mapper", "cdrom", "setup", "manual", "map", "guia", "mensaje"})
        o[QLatin1String(m)] = QString();
    for (const char* m : {"loadfix", "gus", "gunstick", "scumm"})
        o[QLatin1String(m)] = false;
    // The leading number does not follow the index: 7919 and 15838 modulo 1552 are 159 and 318, so
    // i=1 gives "Game 159 1" and i=2 gives "Game 318 2".
    o["nombre"] = QString("Game %1 %2").arg((i * 7919) % 1552).arg(i);
    o["dir"] = QString("GAME%1").arg(i);
    o["exec"] = "GAME.EXE";
    o["year"] = "1990";
    o["company"] = "Maker";
    o["image_name"] = QString("game%1").arg(i);
    o["ciclos"] = 3000;
    o["memoria"] = 0;
    o["tipo"] = 1 << (i % 8);
    o["motor"] = i % 11;
    // True only where i is a multiple of 33, such as 0 and 33.
    o["scumm"] = i % 11 == 0 && i % 3 == 0;
    o["crc32"] = 12345678;
    return o;
}

} // namespace

tipo_lista_completa escribir_lista_completa(const base_temporal& base) {
    const int juegos = max_juegos - total_maquinas_qmx;
    QJsonArray games, refs;
    for (int i = 0; i < juegos; ++i) {
        QJsonObject g = juego(i);
        if (i % 3 == 0) {
            for (int k = 0; k < 2; ++k) {
                QJsonObject r;
                for (const char* m :
                     {"nombre_original", "exec", "exec_pre", "segundo_disco", "grafica", "mapper",
                      "manual", "guia", "setup", "image_alt", "mensaje"})
                    r[QLatin1String(m)] = QString();
                r["nombre"] = QString("Version %1 of %2").arg(k).arg(i);
                r["dir"] = QString("GAME%1_%2").arg(i).arg(k);
                r["ciclos"] = 0;
                refs.append(r);
            }
            // Taken after both appends. For i=0, refs holds 2, so the strings are "65537"
            // (0x10000|1) and "262146" (0x40000|2). For i=3 the low parts are 3 and 4.
            g["refs"] = QJsonArray{QString::number(0x10000 | (refs.size() - 1)),
                                   QString::number(0x40000 | refs.size()), 0, 0};
        }
        games.append(g);
        if (i % 2 == 0) {
            const QString d = QString("GAME%1").arg(i);
            // Only even games get a file. An i%6 of 0 gives a folder with GAME.EXE, 2 a ZIP and 4
            // a RAR; for example, i=4 gives zip_games/GAME4.rar.
            if (i % 6 == 0)
                base.escribir(d + "/GAME.EXE", "x");
            else if (i % 6 == 2)
                base.escribir("zip_games/" + d + ".zip", "x");
            else
                base.escribir("zip_games/" + d + ".rar", "x");
        }
    }
    QJsonObject cab;
    cab["version"] = "3";
    QJsonObject raiz;
    raiz["version"] = QJsonArray{cab};
    raiz["games"] = games;
    raiz["games_ref"] = refs;
    tipo_lista_completa lista;
    lista.datos = QJsonDocument(raiz).toJson();
    lista.juegos = juegos;
    base.escribir("games.json", lista.datos);
    for (int r = 0; r < 40; ++r)
        base.escribir(QString("qmx/roms/%1.zip").arg(qmx_data[13 + r * 10].dir), "x");
    return lista;
}
