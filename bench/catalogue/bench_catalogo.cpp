// Catalogue figures: load of a full list (1552 games with versions, half of
// them on disk as folders or archives), availability check, display order and
// list view. Prints the time of each stage and the peak memory.
#include "catalogue/carga.h"
#include "catalogue/disponibles.h"
#include "catalogue/juegos.h"
#include "catalogue/lista_json.h"
#include "catalogue/lista_rapida.h"
#include "catalogue/vista.h"
#include "i18n/idiomas.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "support/base_temporal.h"
#include "support/guion.h"
#include "support/lista_completa.h"
#include "ui/lista_juegos.h"

#include <QApplication>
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

// Load, availability check and display order of a full list, wall time.
constexpr double meta_carga_ms = 60;

// Milliseconds on the steady clock since t0, with fractions kept, so stages well under a
// millisecond still show.
double ms_desde(reloj::time_point t0) {
    return std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
}

// CPU time of this thread: on a busy machine the wall clock also counts others.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1.0e6;
}

// Wall and CPU milliseconds of one stage, filled by medir.
struct etapa {
    double pared = 0, cpu = 0;
};

// Runs f once and returns both differences; there is no repeat or warm-up, so each stage's figure
// includes its first-run costs.
template <class F> etapa medir(F&& f) {
    const double c0 = cpu_ms();
    const auto t0 = reloj::now();
    f();
    return {ms_desde(t0), cpu_ms() - c0};
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    base_temporal base;
    idioma_ind = idioma_espanol;
    rellenar_list_descarga();

    // The list is written into the temporary base and its bytes are kept for the two readers timed
    // below; datos refers into generada, which lives until main returns.
    const tipo_lista_completa generada = escribir_lista_completa(base);
    const QByteArray& datos = generada.datos;
    const int juegos = generada.juegos;

    // Parse and conversion alone: the results are dropped, only the time counts.
    const etapa lectura = medir([&] {
        QJsonObject r;
        QString e;
        tipo_lista_leida l;
        analizar_lista(datos, r, e);
        leer_lista_juegos(r, l, e);
    });
    const etapa directa = medir([&] { (void)leer_lista_rapida(datos); });
    const etapa carga = medir([] { pillar_juegos(); });
    // Any message in guion or fewer than max_juegos entries ends the run with 1, so later stages
    // never time a partial catalogue.
    if (guion.mensajes() != 0 || total_juegos != max_juegos) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(guion.errores.join(" | ")));
        return 1;
    }
    const etapa comprobar = medir([] { comprobar_juegos(); });
    const etapa ordenar = medir([] { ordenar_juegos(); });

    // Counts the first juegos entries of games_final whose mal flag is clear; these are printed as
    // the ones on disk.
    int presentes = 0;
    for (int i = 0; i < juegos; ++i)
        presentes += games_final[i].mal ? 0 : 1;

    QTableWidget StringGrid1(1, 2);
    QLabel Label5;
    StringGrid1.resize(400, 600);
    StringGrid1.show();
    // The hook sends each list to this local grid and label; it is reset before they go out of
    // scope at the end of main.
    guion.mostrar_lista = [&](const std::optional<tipo_lista_juegos>& l) {
        poner_lista_en_rejilla(StringGrid1, Label5, l);
    };
    // n % 5 picks the motor and n % 2 the filter, so the pair repeats every 10 runs and each motor
    // value meets both filter settings: n = 0 gives motor 0 without the filter, n = 5 gives motor
    // 0 with it.
    const int sistemas[] = {0, 1, 255, 4, 0};
    std::vector<double> calcular, mostrar;
    size_t filas_max = 0;
    for (int n = 0; n < 100; ++n) {
        main_config.motor = sistemas[n % 5];
        main_config.mostrar_funcionan = n % 2 == 1;
        // Only wall time is taken in this loop.
        auto t0 = reloj::now();
        const auto lista = calcular_lista_juegos();
        calcular.push_back(ms_desde(t0));
        filas_max = std::max(filas_max, lista->filas.size());
        t0 = reloj::now();
        mostrar_juegos();
        mostrar.push_back(ms_desde(t0));
        app.processEvents();
    }
    // With 100 sorted runs, index 50 is the median and back() the largest.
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
    linea("the same by the direct reader", directa);
    linea("load (pillar_juegos, with the check)", carga);
    linea("availability check (comprobar_juegos)", comprobar);
    linea("display order (ordenar_juegos)", ordenar);
    // Load plus sort only; comprobar is not added since the load already includes the check, as
    // its label says.
    const etapa total{carga.pared + ordenar.pared, carga.cpu + ordenar.cpu};
    linea("load, check and sort", total);
    std::printf("load, check and sort: %.2f ms wall against the goal of %.0f ms: %s\n", total.pared,
                meta_carga_ms, total.pared < meta_carga_ms ? "met" : "NOT met");
    std::printf("list view rows only, 100 runs: median %.3f ms, max %.3f ms (up to %zu rows)\n",
                calcular[50], calcular.back(), filas_max);
    std::printf("mostrar_juegos into the grid, 100 runs: median %.3f ms, max %.3f ms  (goal < 2)\n",
                mostrar[50], mostrar.back());
    // ru_maxrss is in KiB on Linux, hence the division to MiB.
    std::printf("peak memory (max RSS): %.1f MiB\n", uso.ru_maxrss / 1024.0);
    guion.mostrar_lista = nullptr;
    return 0;
}
