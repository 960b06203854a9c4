// The search over every system, per keystroke: a full catalogue (1552 games
// with versions and the 448 QMX machines) in the real main window, a few
// queries typed one character at a time into the search box. Each keystroke
// counts from the character typed until the box has repainted its results;
// the matching alone is also shown. Prints the figures and the 16 ms goal
// (one frame at 60 Hz).
#include "catalogue/busqueda.h"
#include "catalogue/juegos.h"
#include "support/base_temporal.h"
#include "support/lista_completa.h"
#include "ui/busqueda.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using reloj = std::chrono::steady_clock;

constexpr double meta_ms = 16;

double ms_desde(reloj::time_point t0) {
    return std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
}

// CPU time of this thread: on a busy machine the wall clock also counts others.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1.0e6;
}

struct tipo_cifras {
    std::vector<double> pared, cpu;
    void anadir(double p, double c) {
        pared.push_back(p);
        cpu.push_back(c);
    }
    void imprimir(const char* que) {
        std::sort(pared.begin(), pared.end());
        std::sort(cpu.begin(), cpu.end());
        const size_t p95 = pared.size() * 95 / 100;
        std::printf("%-38s wall: median %6.2f, 95%% %6.2f, max %6.2f ms; cpu: median %6.2f, max "
                    "%6.2f ms\n",
                    que, pared[pared.size() / 2], pared[p95], pared.back(), cpu[cpu.size() / 2],
                    cpu.back());
    }
};

// Typed one character at a time: many results, few, none, a version's
// name, a QMX machine, several words in another order.
const char* const consultas[] = {"game 1",     "g",       "version 1 of", "of version 12",  "pac",
                                 "spectrum 4", "genesis", "zzz",          "game 1234 1234", "1",
                                 "donde esta"};

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    base_temporal base;
    base.escribir(QStringLiteral("tarnyx.ini"), "[opciones]\r\nactualiza_juegos=0\r\nidioma=1\r\n");
    escribir_lista_completa(base);

    TForm1 ventana;
    ventana.show();
    app.processEvents();
    if (total_juegos != max_juegos) {
        std::fprintf(stderr, "the full list did not load (%d entries)\n", total_juegos);
        return 1;
    }
    auto* caja = ventana.findChild<TBusqueda*>(QStringLiteral("Panel1"));

    tipo_cifras apertura, tecla, solo_busqueda;
    size_t resultados_max = 0;
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        for (const char* c : consultas) {
            double c0 = cpu_ms();
            auto t0 = reloj::now();
            caja->abrir();
            caja->Edit1->clear();
            caja->repaint();
            apertura.anadir(ms_desde(t0), cpu_ms() - c0);
            const QString consulta = QString::fromLatin1(c);
            for (QChar letra : consulta) {
                c0 = cpu_ms();
                t0 = reloj::now();
                caja->Edit1->insert(QString(letra));
                caja->repaint();
                tecla.anadir(ms_desde(t0), cpu_ms() - c0);
                if (qEnvironmentVariableIsSet("BENCH_DETALLE"))
                    std::printf("  %-16s %7.2f ms cpu\n", qPrintable(caja->Edit1->text()),
                                tecla.cpu.back());
            }
            resultados_max =
                std::max(resultados_max, static_cast<size_t>(caja->ListView1->model()->rowCount()));
            // The matching alone, on the same words.
            const tipo_indice_busqueda indice = indice_busqueda();
            for (qsizetype n = 1; n <= consulta.size(); ++n) {
                c0 = cpu_ms();
                t0 = reloj::now();
                const auto r = buscar_juegos(indice, consulta.left(n));
                solo_busqueda.anadir(ms_desde(t0), cpu_ms() - c0);
                resultados_max = std::max(resultados_max, r.size());
            }
            caja->cerrar();
            app.processEvents();
        }
    }
    std::printf("search: %d catalogue entries, up to %zu results, %zu keystrokes\n", total_juegos,
                resultados_max, tecla.pared.size());
    apertura.imprimir("open the box (index, texts, paint)");
    solo_busqueda.imprimir("matching alone (buscar_juegos)");
    tecla.imprimir("keystroke to repainted results");
    // Other programs' work counts in the wall clock of a busy machine, never
    // in this thread's CPU time: both are weighed against the goal.
    const double peor = tecla.pared.back(), peor_cpu = tecla.cpu.back();
    double carga = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &carga) != 1)
            carga = 0;
        std::fclose(f);
    }
    std::printf("keystroke to repainted results against the goal of %.0f ms: max %.2f ms wall "
                "(load average %.1f): %s; max %.2f ms cpu: %s\n",
                meta_ms, peor, carga, peor < meta_ms ? "met" : "NOT met", peor_cpu,
                peor_cpu < meta_ms ? "met" : "NOT met");
    ventana.close();
    return 0;
}
