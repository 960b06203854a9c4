// Catalogue figures: load of a full list (1552 games with versions, half of
// them on disk as folders or archives), availability check, display order and
// list view. Prints the time of each stage and the peak memory.
#include "catalogue/carga.h"
#include "catalogue/disponibles.h"
#include "catalogue/juegos.h"
#include "catalogue/lista_json.h"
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
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

using reloj = std::chrono::steady_clock;

double ms_desde(reloj::time_point t0) {
    return std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
}

// CPU time of this thread: on a busy machine the wall clock also counts others.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1.0e6;
}

struct etapa {
    double pared = 0, cpu = 0;
};

template <class F> etapa medir(F&& f) {
    const double c0 = cpu_ms();
    const auto t0 = reloj::now();
    f();
    return {ms_desde(t0), cpu_ms() - c0};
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

    const etapa lectura = medir([&] {
        QJsonObject r;
        QString e;
        tipo_lista_leida l;
        analizar_lista(datos, r, e);
        leer_lista_juegos(r, l, e);
    });
    const etapa carga = medir([] { pillar_juegos(); });
    if (guion.mensajes() != 0 || total_juegos != max_juegos) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(guion.errores.join(" | ")));
        return 1;
    }
    const etapa comprobar = medir([] { comprobar_juegos(); });
    const etapa ordenar = medir([] { ordenar_juegos(); });

    int presentes = 0;
    for (int i = 0; i < juegos; ++i)
        presentes += games_final[i].mal ? 0 : 1;

    QTableWidget StringGrid1(1, 2);
    QLabel Label5;
    StringGrid1.resize(400, 600);
    StringGrid1.show();
    guion.mostrar_lista = [&](const std::optional<tipo_lista_juegos>& l) {
        poner_lista_en_rejilla(StringGrid1, Label5, l);
    };
    const int sistemas[] = {0, 1, 255, 4, 0};
    std::vector<double> calcular, mostrar;
    size_t filas_max = 0;
    for (int n = 0; n < 100; ++n) {
        main_config.motor = sistemas[n % 5];
        main_config.mostrar_funcionan = n % 2 == 1;
        auto t0 = reloj::now();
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
    std::printf("stage                                   wall ms     cpu ms\n");
    const auto linea = [](const char* nombre, const etapa& e) {
        std::printf("%-38s %8.2f   %8.2f\n", nombre, e.pared, e.cpu);
    };
    linea("read and convert the list alone", lectura);
    linea("load (pillar_juegos, with the check)", carga);
    linea("availability check (comprobar_juegos)", comprobar);
    linea("display order (ordenar_juegos)", ordenar);
    linea("load + sort (goal < 100)", {carga.pared + ordenar.pared, carga.cpu + ordenar.cpu});
    std::printf("list view rows only, 100 runs: median %.3f ms, max %.3f ms (up to %zu rows)\n",
                calcular[50], calcular.back(), filas_max);
    std::printf("mostrar_juegos into the grid, 100 runs: median %.3f ms, max %.3f ms  (goal < 2)\n",
                mostrar[50], mostrar.back());
    std::printf("peak memory (max RSS): %.1f MiB\n", uso.ru_maxrss / 1024.0);
    guion.mostrar_lista = nullptr;
    return 0;
}
