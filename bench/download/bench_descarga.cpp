// Download throughput and memory: a 1 GiB file fetched from the local HTTPS
// server (its own process, on loopback) by the launcher's client and by the
// curl program, into the same folder. Prints both throughputs, their ratio
// and the launcher's peak memory, and how well the window thread keeps up
// meanwhile: the longest gap between two ticks of a 10 ms timer while the
// launcher's download runs with its busy window up (as in the program).
// After the last round, the launcher's download once more over a file that is
// there, which waits for the disk before it replaces it (no goal). Then the
// same download cut at half by the server going down, and resumed once it is
// back: what the retry moves, against the whole file.
//
//   bench_download [MiB] [rounds]     (defaults: 1024 MiB, 2 rounds)
//
// Then a small file (100 KiB): the launcher's whole fetch (login, file,
// logout) against one HTTPS GET by the curl program, median of 15 each.
#include "download/api_client.h"
#include "servidor_descargas.h"
#include "settings/config.h"
#include "ui/tform2.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {

double mib_por_segundo(int64_t bytes, qint64 ms) {
    return double(bytes) / (1024.0 * 1024.0) / (double(std::max<qint64>(ms, 1)) / 1000.0);
}

// Peak resident memory of this process so far, in MiB.
double pico_memoria_mib() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

bool crear_fichero(const QString& ruta, int64_t bytes) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Incompressible data, written in blocks (never held whole).
    std::mt19937_64 azar(12345);
    std::vector<uint64_t> bloque(1 << 17); // 1 MiB
    for (int64_t hecho = 0; hecho < bytes;) {
        for (auto& v : bloque)
            v = azar();
        const int64_t n = std::min<int64_t>(bytes - hecho, int64_t(bloque.size() * 8));
        if (f.write(reinterpret_cast<const char*>(bloque.data()), n) != n)
            return false;
        hecho += n;
    }
    return true;
}

// Whether two files hold the same bytes (read a block at a time).
bool iguales(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(1 << 20);
        if (x.isEmpty() || x != fb.read(x.size()))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The busy window is drawn as on a screen, without needing one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm2 ventana_ocupado;
    const int64_t mib = argc > 1 ? std::atoll(argv[1]) : 1024;
    const int rondas = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    const int rondas_pequenas = 15;
    const int64_t bytes = mib * 1024 * 1024;

    QTemporaryDir dir;
    const QString raiz = dir.path();
    QDir(raiz).mkpath("servidor/descargas");
    QDir(raiz).mkpath("salida");
    std::printf("making a %lld MiB file...\n", static_cast<long long>(mib));
    if (!crear_fichero(raiz + "/servidor/descargas/grande.bin", bytes)) {
        std::fprintf(stderr, "cannot write the test file\n");
        return 1;
    }
    QFile cuentas(raiz + "/servidor/cuentas.txt");
    cuentas.open(QIODevice::WriteOnly);
    cuentas.write(("bench " + TServidorDescargas::sha256_hex("bench") + "\n").c_str());
    cuentas.close();

    QString bin = qEnvironmentVariable("TARNYX_BIN_DIR");
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath();
    // The server keeps its certificate across a restart (--clave), as a
    // real one does, so the resumed download below trusts it still.
    QProcess servidor;
    servidor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto arrancar_servidor = [&](const QString& puerto) {
        QFile::remove(raiz + "/url.txt");
        QStringList args = {"--carpeta", raiz + "/servidor",  "--certificado", raiz + "/cert.pem",
                            "--clave",   raiz + "/clave.pem", "--url",         raiz + "/url.txt"};
        if (!puerto.isEmpty())
            args << "--puerto" << puerto;
        servidor.start(bin + "/tarnyx-devserver", args);
        QFile url_fichero(raiz + "/url.txt");
        for (int i = 0; i < 100 && url_fichero.size() == 0; ++i)
            QThread::msleep(50);
        servidor.waitForReadyRead(5000);
        if (!url_fichero.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(url_fichero.readAll()).trimmed();
    };
    url_base = arrancar_servidor(QString());
    if (url_base.isEmpty()) {
        std::fprintf(stderr, "the local server did not start (%s)\n",
                     qPrintable(bin + "/tarnyx-devserver"));
        return 1;
    }
    certificado = raiz + "/cert.pem";
    usuario = "bench";

    double mejor_curl = 0, mejor_tarnyx = 0;
    qint64 peor_hueco = 0;
    double reemplazo = 0;
    for (int r = 1; r <= rondas; ++r) {
        // curl: its token from a login made beforehand, so that only the
        // transfer is timed, as for the launcher below.
        auto medir_curl = [&]() -> qint64 {
            TApiClient sesion;
            QString msg;
            if (!sesion.login("bench", "bench", msg))
                return -1;
            const QString salida = raiz + "/salida/curl.bin";
            QElapsedTimer t;
            t.start();
            const int rc =
                QProcess::execute("curl", {"-sS", "--fail", "--cacert", certificado, "-H",
                                           "Authorization: Bearer " + sesion.token(), "-o", salida,
                                           url_base + "/tarnyx/download/grande.bin"});
            const qint64 ms = t.elapsed();
            const bool ok = rc == 0 && QFileInfo(salida).size() == bytes;
            QFile::remove(salida);
            sesion.logout(msg);
            return ok ? ms : -1;
        };
        // The launcher: login, then the timed download, then logout. A
        // 10 ms timer ticks on the window thread throughout the download.
        qint64 ms_sesion = 0, hueco = 0;
        auto medir_tarnyx = [&](bool reemplazar = false) -> qint64 {
            TApiClient cliente;
            QString msg;
            QElapsedTimer t;
            t.start();
            if (!cliente.login("bench", "bench", msg))
                return -1;
            const qint64 antes = t.elapsed();
            const QString salida = raiz + "/salida/tarnyx.bin";
            if (reemplazar && !crear_fichero(salida, 1024))
                return -1;
            QTimer reloj;
            QElapsedTimer desde_tic;
            hueco = 0;
            QObject::connect(&reloj, &QTimer::timeout,
                             [&] { hueco = std::max(hueco, desde_tic.restart()); });
            reloj.start(10);
            desde_tic.start();
            const bool ok = cliente.downloadFile("grande.bin", salida, msg) &&
                            QFileInfo(salida).size() == bytes;
            reloj.stop();
            const qint64 ms = t.elapsed() - antes;
            QFile::remove(salida);
            cliente.logout(msg);
            ms_sesion = t.elapsed();
            return ok ? ms : -1;
        };
        // Alternate who goes first, so that neither always meets the other's
        // disk write-back.
        qint64 ms_curl, ms_tarnyx;
        if (r % 2) {
            ms_curl = medir_curl();
            ms_tarnyx = medir_tarnyx();
        } else {
            ms_tarnyx = medir_tarnyx();
            ms_curl = medir_curl();
        }
        if (ms_curl < 0 || ms_tarnyx < 0) {
            std::fprintf(stderr, "a download failed (curl %lld, launcher %lld)\n",
                         static_cast<long long>(ms_curl), static_cast<long long>(ms_tarnyx));
            return 1;
        }
        const double v_curl = mib_por_segundo(bytes, ms_curl);
        const double v_tarnyx = mib_por_segundo(bytes, ms_tarnyx);
        mejor_curl = std::max(mejor_curl, v_curl);
        mejor_tarnyx = std::max(mejor_tarnyx, v_tarnyx);
        peor_hueco = std::max(peor_hueco, hueco);
        std::printf("round %d: curl %.1f MiB/s (%lld ms), launcher %.1f MiB/s (%lld ms; %lld ms "
                    "with login and logout), longest gap of the window thread %lld ms\n",
                    r, v_curl, static_cast<long long>(ms_curl), v_tarnyx,
                    static_cast<long long>(ms_tarnyx), static_cast<long long>(ms_sesion),
                    static_cast<long long>(hueco));
        // The same download over a file that is there: the new file is on
        // the disk before it takes the old one's place.
        if (r == rondas) {
            const qint64 ms = medir_tarnyx(true);
            if (ms < 0) {
                std::fprintf(stderr, "the download over an existing file failed\n");
                return 1;
            }
            reemplazo = mib_por_segundo(bytes, ms);
        }
    }
    // A small file: what a whole fetch costs (login, file, logout) against
    // one HTTPS GET of it by the curl program (its start included).
    const int64_t pequeno = 100 * 1024;
    if (!crear_fichero(raiz + "/servidor/descargas/pequeno.bin", pequeno)) {
        std::fprintf(stderr, "cannot write the small test file\n");
        return 1;
    }
    std::vector<qint64> ms_curl_p, ms_tarnyx_p;
    QString token_curl;
    {
        TApiClient sesion;
        QString msg;
        if (!sesion.login("bench", "bench", msg)) {
            std::fprintf(stderr, "login failed\n");
            return 1;
        }
        token_curl = sesion.token();
        for (int r = 0; r < 2 * rondas_pequenas; ++r) {
            QElapsedTimer t;
            if (r % 2 == 0) {
                const QString salida = raiz + "/salida/curl_p.bin";
                t.start();
                const int rc =
                    QProcess::execute("curl", {"-sS", "--fail", "--cacert", certificado, "-H",
                                               "Authorization: Bearer " + token_curl, "-o", salida,
                                               url_base + "/tarnyx/download/pequeno.bin"});
                ms_curl_p.push_back(t.elapsed());
                if (rc != 0 || QFileInfo(salida).size() != pequeno) {
                    std::fprintf(stderr, "curl could not fetch the small file\n");
                    return 1;
                }
                QFile::remove(salida);
            } else {
                const QString salida = raiz + "/salida/tarnyx_p.bin";
                TApiClient cliente;
                t.start();
                const bool ok = cliente.login("bench", "bench", msg) &&
                                cliente.downloadFile("pequeno.bin", salida, msg) &&
                                cliente.logout(msg);
                ms_tarnyx_p.push_back(t.elapsed());
                if (!ok || QFileInfo(salida).size() != pequeno) {
                    std::fprintf(stderr, "the launcher could not fetch the small file\n");
                    return 1;
                }
                QFile::remove(salida);
            }
        }
        sesion.logout(msg);
    }
    auto mediana = [](std::vector<qint64> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const qint64 med_curl = mediana(ms_curl_p), med_tarnyx = mediana(ms_tarnyx_p);

    // A download cut at half by the server going down (the way a restart
    // or a crash ends it), and the same download once the server is back:
    // it asks for the rest (Range), so it moves what the partial file did
    // not hold, in about that share of a whole download's time.
    const QString reanudada = raiz + "/salida/reanudada.bin";
    qint64 ms_entera = 0, ms_reanudada = 0;
    int64_t guardados = 0;
    {
        TApiClient cliente;
        QString msg;
        if (!cliente.login("bench", "bench", msg)) {
            std::fprintf(stderr, "login failed\n");
            return 1;
        }
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (QFileInfo(reanudada + ".part").size() >= bytes / 2 &&
                servidor.state() == QProcess::Running)
                servidor.terminate();
        });
        vigia.start(2);
        QElapsedTimer t;
        t.start();
        try {
            cliente.downloadFile("grande.bin", reanudada, msg);
        } catch (const std::exception&) {
            // the cut: what arrived stays beside the target
        }
        ms_entera = t.elapsed();
        vigia.stop();
        servidor.waitForFinished(5000);
        guardados = QFileInfo(reanudada + ".part").size();
    }
    const QString puerto = url_base.section(':', -1);
    if (guardados <= 0 || arrancar_servidor(puerto) != url_base) {
        std::fprintf(stderr, "the cut download kept nothing, or the server did not start again\n");
        return 1;
    }
    {
        TApiClient cliente;
        QString msg;
        QElapsedTimer t;
        if (!cliente.login("bench", "bench", msg)) {
            std::fprintf(stderr, "login failed after the restart\n");
            return 1;
        }
        t.start();
        const bool ok = cliente.downloadFile("grande.bin", reanudada, msg);
        ms_reanudada = t.elapsed();
        cliente.logout(msg);
        if (!ok || !iguales(reanudada, raiz + "/servidor/descargas/grande.bin")) {
            std::fprintf(stderr, "the resumed download is not the server's file\n");
            return 1;
        }
        QFile::remove(reanudada);
    }
    // The first try's time ran up to the cut: scaled to a whole download.
    const double ms_entera_estimada = double(ms_entera) * double(bytes) / double(guardados);

    servidor.terminate();
    servidor.waitForFinished(5000);

    std::printf("best: curl %.1f MiB/s, launcher %.1f MiB/s, ratio %.2f (goal >= 0.95)\n",
                mejor_curl, mejor_tarnyx, mejor_tarnyx / mejor_curl);
    std::printf("launcher replacing a file that is there (waits for the disk): %.1f MiB/s, "
                "ratio %.2f to the best curl round (no goal)\n",
                reemplazo, reemplazo / mejor_curl);
    std::printf("launcher peak memory: %.1f MiB (goal < 64 MiB)\n", pico_memoria_mib());
    std::printf("window thread: longest gap between two 10 ms ticks %lld ms (goal < 50 ms)\n",
                static_cast<long long>(peor_hueco));
    std::printf("small file (100 KiB), median of %d: curl GET %lld ms, launcher login + file + "
                "logout %lld ms, ratio %.2f (goal <= 1.50)\n",
                rondas_pequenas, static_cast<long long>(med_curl),
                static_cast<long long>(med_tarnyx), double(med_tarnyx) / double(med_curl));
    std::printf("cut at half and resumed: the first try kept %.1f MiB of %.1f MiB; the retry "
                "moved %.1f MiB (%.2f of the file, goal about 0.5, < 0.6) in %lld ms, %.2f of a "
                "whole download's time at the first try's pace\n",
                double(guardados) / 1048576.0, double(bytes) / 1048576.0,
                double(bytes - guardados) / 1048576.0, double(bytes - guardados) / double(bytes),
                static_cast<long long>(ms_reanudada), double(ms_reanudada) / ms_entera_estimada);
    return 0;
}
