// Catalogue figures: load of a full list (1552 games with versions, half of
// them on disk as folders or archives), availability check, display order and
// list view. Prints the time of each stage and the peak memory.
#include "catalogue/carga.h"
#include "catalogue/disponibles.h"
#include "catalogue/juegos.h"
#include "catalogue/qmx_data.h"
#include "catalogue/vista.h"
#include "i18n/idiomas.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "support/base_temporal.h"
#include "support/guion.h"
#include "ui/lista_juegos.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

using reloj = std::chrono::steady_clock;

double ms_desde(reloj::time_point t0) {
    return std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
}

QJsonObject juego(int i) {
    QJsonObject o;
    for (const char* m :
         {"params", "exec_pre", "exec_post", "segundo_disco", "tercer_disco", "cuarto_disco",
          "grafica", "extra_param", "mapper", "cdrom", "setup", "manual", "map", "guia", "mensaje"})
        o[QLatin1String(m)] = QString();
    for (const char* m : {"loadfix", "gus", "gunstick", "scumm"})
        o[QLatin1String(m)] = false;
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
    o["scumm"] = i % 11 == 0 && i % 3 == 0;
    o["crc32"] = 12345678;
    return o;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    base_temporal base;
    idioma_ind = idioma_espanol;
    rellenar_list_descarga();
    servidor_lista = {[] { return QString("0"); }, [] {}};

    const int juegos = max_juegos - total_maquinas_qmx;
    QJsonArray games, refs;
    for (int i = 0; i < juegos; ++i) {
        QJsonObject g = juego(i);
        // Every third game has two versions (Spanish, German).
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
            g["refs"] = QJsonArray{QString::number(0x10000 | (refs.size() - 1)),
                                   QString::number(0x40000 | refs.size()), 0, 0};
        }
        games.append(g);
        // Half on disk: unpacked, as ZIP or as RAR.
        if (i % 2 == 0) {
            const QString d = QString("GAME%1").arg(i);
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
    const QByteArray datos = QJsonDocument(raiz).toJson();
    base.escribir("games.json", datos);
    for (int r = 0; r < 40; ++r)
        base.escribir(QString("qmx/roms/%1.zip").arg(qmx_data[13 + r * 10].dir), "x");

    auto t0 = reloj::now();
    pillar_juegos();
    const double t_carga = ms_desde(t0);
    if (guion.mensajes() != 0 || total_juegos != max_juegos) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(guion.errores.join(" | ")));
        return 1;
    }
    t0 = reloj::now();
    comprobar_juegos();
    const double t_comprobar = ms_desde(t0);
    t0 = reloj::now();
    ordenar_juegos();
    const double t_ordenar = ms_desde(t0);

    int presentes = 0;
    for (int i = 0; i < juegos; ++i)
        presentes += games_final[i].mal ? 0 : 1;

    QTableWidget StringGrid1(1, 2);
    QLabel Label5;
    StringGrid1.resize(400, 600);
    StringGrid1.show();
    registrar_mostrar_lista([&](const std::optional<tipo_lista_juegos>& l) {
        poner_lista_en_rejilla(StringGrid1, Label5, l);
    });
    const int sistemas[] = {0, 1, 255, 4, 0};
    std::vector<double> calcular, mostrar;
    size_t filas_max = 0;
    for (int n = 0; n < 100; ++n) {
        main_config.motor = sistemas[n % 5];
        main_config.mostrar_funcionan = n % 2 == 1;
        t0 = reloj::now();
        const auto lista = calcular_lista_juegos();
        calcular.push_back(ms_desde(t0));
        filas_max = std::max(filas_max, lista->filas.size());
        t0 = reloj::now();
        mostrar_juegos();
        mostrar.push_back(ms_desde(t0));
        app.processEvents();
    }
    std::sort(calcular.begin(), calcular.end());
    std::sort(mostrar.begin(), mostrar.end());

    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("catalogue: %d list games (%d on disk), %zu versions, %d entries, list %.0f KiB\n",
                juegos, presentes, games_final_ref.size() - 1, total_juegos, datos.size() / 1024.0);
    std::printf("load (pillar_juegos, incl. availability check): %8.2f ms\n", t_carga);
    std::printf("availability check alone (comprobar_juegos):    %8.2f ms\n", t_comprobar);
    std::printf("display order (ordenar_juegos):                 %8.2f ms\n", t_ordenar);
    std::printf("load + sort:                                    %8.2f ms  (goal < 100)\n",
                t_carga + t_ordenar);
    std::printf("list view rows only, 100 runs: median %.3f ms, max %.3f ms (up to %zu rows)\n",
                calcular[50], calcular.back(), filas_max);
    std::printf("mostrar_juegos into the grid, 100 runs: median %.3f ms, max %.3f ms  (goal < 2)\n",
                mostrar[50], mostrar.back());
    std::printf("peak memory (max RSS): %.1f MiB\n", uso.ru_maxrss / 1024.0);
    registrar_mostrar_lista({});
    return 0;
}
