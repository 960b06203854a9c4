// Extraction speed: a ~500 MB tree of game-like files (many small ones, a
// few large ones; text-like and already-compressed data) as a ZIP archive,
// a RAR 5 archive and a RAR4 archive, plain and solid, unpacked by the
// program (descomprime_zip, descomprime_rar) and by `bsdtar -xf`, runs
// alternated. bsdtar does not read solid RAR4 archives: that one is timed
// alone, beside the plain RAR4 figure.
#include "rar_hecho.h"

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
#include <string>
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

// Best and median of the runs.
struct tipo_cifras {
    double mejor = 0, mediana = 0;
};

tipo_cifras cifras(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2]};
}

// Unpacks `archivo` with the program, and with bsdtar when it can read it,
// `vueltas` times each, alternated (the machine is shared).
void comparar(const QTemporaryDir& dir, const char* titulo, const QString& archivo,
              const std::function<void(const QString&, const QString&)>& nuestro, bool con_bsdtar,
              int vueltas) {
    std::printf("\n%s: %.1f MB archive\n", titulo, double(QFileInfo(archivo).size()) / 1e6);
    std::fflush(stdout);
    std::vector<double> t_nuestro, t_bsdtar;
    const QString a = dir.filePath("nuestro"), b = dir.filePath("bsdtar");
    for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
        QDir(a).removeRecursively();
        QDir(b).removeRecursively();
        QDir().mkpath(b);
        t_nuestro.push_back(medir([&] { nuestro(ruta_windows(archivo), ruta_windows(a)); }));
        if (con_bsdtar)
            t_bsdtar.push_back(medir([&] {
                QProcess::execute("bsdtar", {"-xf", archivo, "-C", b});
            }));
        std::printf("run %d: program %.2f s", vuelta + 1, t_nuestro.back());
        if (con_bsdtar)
            std::printf(", bsdtar -xf %.2f s", t_bsdtar.back());
        std::printf("\n");
        std::fflush(stdout);
    }
    const auto ra = recuento(a);
    std::printf("written: program %d files %lld bytes", ra.first, (long long)ra.second);
    const tipo_cifras n = cifras(t_nuestro);
    if (!con_bsdtar) {
        std::printf("\nbest:   program %.2f s (bsdtar cannot read it)\n", n.mejor);
        std::printf("median: program %.2f s\n", n.mediana);
        return;
    }
    const auto rb = recuento(b);
    std::printf(", bsdtar %d files %lld bytes\n", rb.first, (long long)rb.second);
    const tipo_cifras s = cifras(t_bsdtar);
    std::printf("best:   program %.2f s, bsdtar -xf %.2f s, ratio %.2f (goal <= 1.10)\n", n.mejor,
                s.mejor, n.mejor / s.mejor);
    std::printf("median: program %.2f s, bsdtar -xf %.2f s, ratio %.2f\n", n.mediana, s.mediana,
                n.mediana / s.mediana);
}

} // namespace

// "bench_extract rar" leaves the ZIP archive out.
int main(int argc, char** argv) {
    const bool solo_rar = argc > 1 && std::string(argv[1]) == "rar";
    QTemporaryDir dir(QDir::tempPath() + "/bench_extract-XXXXXX");
    const QString fuente = dir.filePath("fuente");
    const QString zip = dir.filePath("juego.zip");
    std::printf("generating files...\n");
    std::fflush(stdout);
    const qint64 bytes = generar(fuente);
    std::printf("files: %.1f MB\n", double(bytes) / 1e6);
    if (!solo_rar) {
        if (QProcess::execute("bsdtar", {"-a", "-cf", zip, "-C", fuente, "."}) != 0) {
            std::printf("bsdtar failed to build the archive\n");
            return 1;
        }
        comparar(
            dir, "ZIP", zip, [](const QString& a, const QString& d) { descomprime_zip(a, d); },
            true, 5);
        QFile::remove(zip);
    }
    const auto rar = [](const QString& a, const QString& d) { descomprime_rar(a, d); };
    const struct {
        const char* titulo;
        const char* nombre;
        tipo_rar_banco tipo;
        bool con_bsdtar;
    } casos[] = {{"RAR 5", "juego5.rar", tipo_rar_banco::rar5, true},
                 {"RAR4", "juego4.rar", tipo_rar_banco::rar4, true},
                 {"RAR4 solid", "juego4s.rar", tipo_rar_banco::rar4_solido, false}};
    for (const auto& c : casos) {
        const QString archivo = dir.filePath(c.nombre);
        if (!escribir_rar(fuente, archivo, c.tipo)) {
            std::printf("could not write %s\n", c.nombre);
            return 1;
        }
        try {
            comparar(dir, c.titulo, archivo, rar, c.con_bsdtar, 3);
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", c.titulo, e.what());
            return 1;
        }
        QFile::remove(archivo);
    }
    return 0;
}
