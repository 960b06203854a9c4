// ZIP extraction speed: a ~500 MB archive of game-like files (many small
// ones, a few large ones; text-like and already-compressed data) unpacked by
// descomprime_zip and by `bsdtar -xf`, five runs each.
#include "download/extraccion.h"
#include "platform/rutas.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Text-like data (scripts, configuration, level tables) that deflates well.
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

// Already-compressed data (music, video, disk images) that does not.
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

qint64 generar(const QString& carpeta) {
    QRandomGenerator g(20240601);
    qint64 total = 0;
    // 6000 small files of 1-48 KB in nested folders.
    for (int i = 0; i < 6000; ++i) {
        const qsizetype n = 1024 + g.bounded(47 * 1024);
        const QByteArray d = (i % 3 == 0) ? azar(g, n) : texto(g, n);
        escribir(QString("%1/DATA/D%2/S%3/F%4.DAT").arg(carpeta).arg(i % 12).arg(i % 7).arg(i), d);
        total += n;
    }
    // A few large files: disk images and movies.
    const qsizetype grandes[] = {120 << 20, 80 << 20, 60 << 20, 40 << 20, 30 << 20, 20 << 20};
    int k = 0;
    for (qsizetype n : grandes) {
        const QByteArray d = (k % 2 == 0) ? azar(g, n) : texto(g, n);
        escribir(QString("%1/MEDIA/BIG%2.BIN").arg(carpeta).arg(k++), d);
        total += n;
    }
    return total;
}

// Files and bytes below a folder, to show both tools wrote the same tree.
std::pair<int, qint64> recuento(const QString& carpeta) {
    std::pair<int, qint64> r{0, 0};
    QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++r.first;
        r.second += it.fileInfo().size();
    }
    return r;
}

double medir(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main() {
    QTemporaryDir dir(QDir::tempPath() + "/bench_extract-XXXXXX");
    const QString fuente = dir.filePath("fuente");
    const QString zip = dir.filePath("juego.zip");
    std::printf("generating files...\n");
    std::fflush(stdout);
    const qint64 bytes = generar(fuente);
    if (QProcess::execute("bsdtar", {"-a", "-cf", zip, "-C", fuente, "."}) != 0) {
        std::printf("bsdtar failed to build the archive\n");
        return 1;
    }
    std::printf("archive: %.1f MB of files, %.1f MB zipped\n", double(bytes) / 1e6,
                double(QFileInfo(zip).size()) / 1e6);
    // The machine is shared: alternate the two and report best and median.
    std::vector<double> nuestro, bsdtar;
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        const QString a = dir.filePath("nuestro"), b = dir.filePath("bsdtar");
        QDir(a).removeRecursively();
        QDir(b).removeRecursively();
        QDir().mkpath(b);
        const double t1 = medir([&] { descomprime_zip(ruta_windows(zip), ruta_windows(a)); });
        const double t2 = medir([&] { QProcess::execute("bsdtar", {"-xf", zip, "-C", b}); });
        std::printf("run %d: descomprime_zip %.2f s, bsdtar -xf %.2f s\n", vuelta + 1, t1, t2);
        nuestro.push_back(t1);
        bsdtar.push_back(t2);
    }
    const auto a = recuento(dir.filePath("nuestro")), b = recuento(dir.filePath("bsdtar"));
    std::printf("written: descomprime_zip %d files %lld bytes, bsdtar %d files %lld bytes\n",
                a.first, (long long)a.second, b.first, (long long)b.second);
    std::sort(nuestro.begin(), nuestro.end());
    std::sort(bsdtar.begin(), bsdtar.end());
    std::printf("best:   descomprime_zip %.2f s, bsdtar -xf %.2f s, ratio %.2f (goal <= 1.10)\n",
                nuestro[0], bsdtar[0], nuestro[0] / bsdtar[0]);
    std::printf("median: descomprime_zip %.2f s, bsdtar -xf %.2f s, ratio %.2f\n", nuestro[2],
                bsdtar[2], nuestro[2] / bsdtar[2]);
    return 0;
}
