// Start-up figures: the real program on a full game list (1552 games with
// versions, half on disk, and the 448 QMX machines) against a bare Qt program
// that shows a main window of the same size with a table of as many rows.
// Both are started several times, alternating, headless; for each start the
// time from the process's start to its first painted main window with the
// list filled (the window notice file of TARNYX_AVISO_VENTANA) and the peak
// memory at that moment (VmHWM) are taken.
//
// Usage: bench_startup [rounds] [--keep]   (7 rounds by default; the programs
// are found beside this one). --keep leaves the base folder in place and
// prints it, for a profiler run of the program on it. Under Xvfb, run it with
// xvfb-run and QT_QPA_PLATFORM=xcb; otherwise it runs offscreen.
#include "catalogue/carga.h"
#include "catalogue/juegos.h"
#include "catalogue/vista.h"
#include "settings/opciones.h"
#include "support/base_temporal.h"
#include "support/lista_completa.h"
#include "ui/escala.h"
#include "ui/tform1.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using reloj = std::chrono::steady_clock;

// Goals: the launcher against the bare program.
constexpr double meta_tiempo = 1.3;
constexpr double meta_memoria = 1.5;

struct tipo_medida {
    double ms = 0;
    double mib = 0;
    double cpu_ms = 0; // user and system time of the whole run, close included
};

struct tipo_programa {
    const char* nombre;
    std::vector<std::string> argumentos; // argv[0] is the program file
    std::vector<tipo_medida> medidas;
};

// Peak resident memory of a running process, in MiB; 0 when unreadable.
double pico_mib(pid_t pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith("VmHWM:"))
            return linea.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

bool existe(const std::string& ruta) {
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0;
}

// One start: until the window notice appears, then the program is asked to
// close as a desktop session does and is waited for.
bool arrancar(tipo_programa& p, const std::string& aviso, const std::string& registro) {
    ::unlink(aviso.c_str());
    std::vector<char*> argv;
    for (std::string& a : p.argumentos)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, registro.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&acciones, 1, 2);

    const auto t0 = reloj::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (rc != 0) {
        std::fprintf(stderr, "%s: cannot start %s\n", p.nombre, argv[0]);
        return false;
    }
    // Polled every quarter millisecond: far below the spread between runs.
    bool visto = false;
    while (!visto) {
        if (existe(aviso)) {
            visto = true;
            break;
        }
        int estado = 0;
        if (::waitpid(pid, &estado, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its window was up (see %s)\n", p.nombre,
                         registro.c_str());
            return false;
        }
        if (reloj::now() - t0 > std::chrono::seconds(60)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            std::fprintf(stderr, "%s: no window after 60 s\n", p.nombre);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    const double ms = std::chrono::duration<double, std::milli>(reloj::now() - t0).count();
    const double mib = pico_mib(pid);
    ::kill(pid, SIGTERM);
    rusage uso{};
    ::wait4(pid, nullptr, 0, &uso);
    const auto a_ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    p.medidas.push_back({ms, mib, a_ms(uso.ru_utime) + a_ms(uso.ru_stime)});
    return true;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct tipo_resumen {
    double mediana_ms, mejor_ms, mediana_mib, pico_mib, mediana_cpu;
};

tipo_resumen resumir(const tipo_programa& p) {
    std::vector<double> ms, mib, cpu;
    for (const tipo_medida& m : p.medidas) {
        ms.push_back(m.ms);
        mib.push_back(m.mib);
        cpu.push_back(m.cpu_ms);
    }
    return {mediana(ms), *std::min_element(ms.begin(), ms.end()), mediana(mib),
            *std::max_element(mib.begin(), mib.end()), mediana(cpu)};
}

// The rows the launcher lists at start for the stored system (MS-DOS, every
// genre), computed by the catalogue itself.
int filas_de_la_lista() {
    opciones.comprobar_actualizaciones = false;
    pillar_juegos();
    ordenar_juegos();
    const auto lista = calcular_lista_juegos();
    return lista ? static_cast<int>(lista->filas.size()) : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rondas = 7;
    bool conservar = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--keep")
            conservar = true;
        else
            rondas = std::max(1, std::atoi(argv[i]));
    }
    const std::string bin = QCoreApplication::applicationDirPath().toStdString();
    const std::string tarnyx = bin + "/tarnyx";
    const std::string desnudo = bin + "/bench_startup_desnudo";
    for (const std::string& f : {tarnyx, desnudo})
        if (!existe(f)) {
            std::fprintf(stderr, "missing %s (build the targets tarnyx and %s)\n", f.c_str(),
                         "bench_startup_desnudo");
            return 1;
        }

    base_temporal base;
    base.dir.setAutoRemove(!conservar);
    const tipo_lista_completa generada = escribir_lista_completa(base);
    // No server is asked: the list's update check is off.
    base.escribir("tarnyx.ini", "[opciones]\r\nactualiza_juegos=0\r\n");
    const int filas = filas_de_la_lista();
    const int ancho = escalado(form1_ancho, 120);
    const int alto = escalado(form1_alto, 120);

    const std::string aviso = base.host.toStdString() + "ventana.aviso";
    const std::string registro = base.host.toStdString() + "salida.log";
    ::setenv("TARNYX_AVISO_VENTANA", aviso.c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // TARNYX_BASE is already set by base_temporal.

    tipo_programa programas[] = {
        {"tarnyx", {tarnyx}, {}},
        {"bare Qt",
         {desnudo, std::to_string(filas), std::to_string(ancho), std::to_string(alto)},
         {}},
    };
    std::printf("list: %d games (+%d QMX machines), %d rows listed at start; window %dx%d; "
                "platform %s; %d rounds\n",
                generada.juegos, total_juegos - generada.juegos, filas, ancho, alto,
                std::getenv("QT_QPA_PLATFORM"), rondas);

    // One start of each to warm the file caches, not counted.
    for (tipo_programa& p : programas) {
        if (!arrancar(p, aviso, registro))
            return 1;
        p.medidas.clear();
    }
    for (int r = 0; r < rondas; ++r) {
        // Alternating which goes first, so neither always follows the other.
        for (int k = 0; k < 2; ++k)
            if (!arrancar(programas[(r + k) % 2], aviso, registro))
                return 1;
    }

    std::printf("%-10s %12s %10s %16s %14s\n", "program", "median ms", "best ms", "median peak MiB",
                "max peak MiB");
    tipo_resumen res[2];
    for (int k = 0; k < 2; ++k) {
        res[k] = resumir(programas[k]);
        std::printf("%-10s %12.1f %10.1f %16.1f %14.1f %16.1f\n", programas[k].nombre,
                    res[k].mediana_ms, res[k].mejor_ms, res[k].mediana_mib, res[k].pico_mib,
                    res[k].mediana_cpu);
    }
    std::printf("* CPU time of all threads over the whole run, its close included: on a busy "
                "machine it shows the work where the wall time shows the waiting too.\n");
    const double r_tiempo = res[0].mediana_ms / res[1].mediana_ms;
    const double r_mejor = res[0].mejor_ms / res[1].mejor_ms;
    const double r_memoria = res[0].mediana_mib / res[1].mediana_mib;
    std::printf("time ratio: median %.2fx, best %.2fx (goal at most %.1fx): %s\n", r_tiempo,
                r_mejor, meta_tiempo, r_tiempo <= meta_tiempo ? "met" : "NOT met");
    std::printf("memory ratio: %.2fx (goal at most %.1fx): %s\n", r_memoria, meta_memoria,
                r_memoria <= meta_memoria ? "met" : "NOT met");
    if (conservar)
        std::printf("base folder kept: %s\n", qPrintable(base.host));
    if (conservar)
        std::printf("base folder kept: %s\n", qPrintable(base.host));
    return 0;
}
