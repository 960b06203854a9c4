// The cost of keeping a player's saves at a launch: an archived game of
// about 500 MB in 5,000 files is emptied and unpacked again as the launch
// does it, once plainly and once with its saves kept before and put back
// after (the game having written new saves, changed a setting and rewritten
// a file as it was). Five runs each, alternated; the goal is at most 10 %
// more time with saves than without.
#include "download/extraccion.h"
#include "launch/guardado.h"
#include "launch/partidas.h"
#include "platform/ficheros.h"
#include "platform/rutas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QByteArray texto(QRandomGenerator& g, qsizetype n) {
    static const char* palabras[] = {"sprite", "level", "door", "key", "enemy", "0x1F", "=",
                                     "\r\n",   "x",     "y",    "256", "PAL",   "ROOM"};
    QByteArray b;
    b.reserve(n + 16);
    while (b.size() < n)
        b += palabras[g.bounded(int(std::size(palabras)))], b += ' ';
    b.truncate(n);
    return b;
}

QByteArray azar(QRandomGenerator& g, qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    g.fillRange(reinterpret_cast<quint32*>(b.data()), n / 4);
    return b;
}

void escribir(const QString& ruta, const QByteArray& d) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(d);
}

// 4,994 small files (1-48 KB) and 6 large ones: about 500 MB in 5,000 files.
qint64 generar(const QString& carpeta) {
    QRandomGenerator g(20261217);
    qint64 total = 0;
    for (int i = 0; i < 4994; ++i) {
        const qsizetype n = 1024 + g.bounded(47 * 1024);
        const QByteArray d = (i % 3 == 0) ? azar(g, n) : texto(g, n);
        escribir(QString("%1/DATA/D%2/S%3/F%4.DAT").arg(carpeta).arg(i % 12).arg(i % 7).arg(i), d);
        total += n;
    }
    const qsizetype grandes[] = {120 << 20, 80 << 20, 60 << 20, 40 << 20, 30 << 20, 20 << 20};
    int k = 0;
    for (qsizetype n : grandes) {
        escribir(QString("%1/MEDIA/BIG%2.BIN").arg(carpeta).arg(k),
                 (k % 2 == 0) ? azar(g, n) : texto(g, n));
        ++k;
        total += n;
    }
    return total;
}

// What a game does in a session: two new saves, a changed setting, a file
// rewritten with the same content (its CRC is then compared).
void jugar(const QString& juego, int vuelta) {
    escribir(juego + "/SAVE/SLOT1.SAV", QByteArray(32 * 1024, char('a' + vuelta)));
    escribir(juego + "/SAVE/SLOT2.SAV", QByteArray(8 * 1024, char('b' + vuelta)));
    QFile f(juego + "/DATA/D1/S1/F1.DAT");
    QByteArray d;
    if (f.open(QIODevice::ReadOnly))
        d = f.readAll();
    f.close();
    escribir(juego + "/DATA/D1/S1/F1.DAT", d);
    escribir(juego + "/DATA/D2/S2/F2.DAT", "setting=" + QByteArray::number(vuelta));
}

double medir(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main() {
    QTemporaryDir dir(QDir::tempPath() + "/bench_saves-XXXXXX");
    const QString base = ruta_windows(dir.path() + "/");
    const QString fuente = dir.filePath("fuente");
    const QString zip = dir.filePath("JUEGO.zip");
    std::printf("generating files...\n");
    std::fflush(stdout);
    const qint64 bytes = generar(fuente);
    if (QProcess::execute("bsdtar", {"-a", "-cf", zip, "-C", fuente, "."}) != 0) {
        std::printf("bsdtar failed to build the archive\n");
        return 1;
    }
    std::printf("archive: %.1f MB of files, %.1f MB zipped\n", double(bytes) / 1e6,
                double(QFileInfo(zip).size()) / 1e6);
    const QString archivo = ruta_windows(zip);
    const QString d = "JUEGO";
    const QString juego = carpeta_juego_temp(base, d);
    const QString juego_host = dir.filePath("TEMP/JUEGO");

    // Every launch timed finds the game's folder of the launch before, as a
    // player's second launch does: emptying it is part of the cost.
    crear_carpetas(juego);
    descomprime_zip(archivo, juego);

    std::vector<double> sin, con, propio;
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        // Without saves: what the launch did before.
        const double t1 = medir([&] {
            borrar_carpeta_entera(juego);
            crear_carpetas(juego);
            descomprime_zip(archivo, juego);
        });
        // With saves: the game played since its last unpacking.
        quitar_carpeta_juego(base, d);
        crear_carpetas(juego);
        descomprime_zip(archivo, juego);
        devolver_partidas(base, d, archivo);
        jugar(juego_host, vuelta);
        // The saves' own steps are timed apart too: on a busy machine the
        // unpacking's spread hides a cost of a few per cent.
        double guardar = 0, devolver = 0;
        const double t2 = medir([&] {
            guardar = medir([&] {
                if (!guardar_antes_de_vaciar(base, d))
                    std::printf("saves not kept\n");
            });
            quitar_carpeta_juego(base, d);
            crear_carpetas(juego);
            descomprime_zip(archivo, juego);
            devolver = medir([&] {
                if (!devolver_tras_desempaquetar(base, d, archivo))
                    std::printf("saves not put back\n");
            });
        });
        const tipo_resumen_partidas r = resumen_partidas(base, d);
        std::printf("run %d: without saves %.2f s, with saves %.2f s (keeping %.3f s, putting "
                    "back %.3f s; %d files kept)\n",
                    vuelta + 1, t1, t2, guardar, devolver, r.ficheros);
        sin.push_back(t1);
        con.push_back(t2);
        propio.push_back(guardar + devolver);
    }
    std::sort(sin.begin(), sin.end());
    std::sort(con.begin(), con.end());
    std::printf("best:   without %.2f s, with %.2f s, ratio %.3f (goal <= 1.10)\n", sin[0], con[0],
                con[0] / sin[0]);
    std::printf("median: without %.2f s, with %.2f s, ratio %.3f\n", sin[2], con[2],
                con[2] / sin[2]);
    std::sort(propio.begin(), propio.end());
    std::printf("the saves' own steps: median %.3f s, %.1f %% of the median plain launch\n",
                propio[2], 100.0 * propio[2] / sin[2]);
    return 0;
}
