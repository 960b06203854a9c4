// The demo's real game in the real ScummVM: the program's road from start-up
// to the launch, on the demo's game list and an archive of the installed
// game, must end in ScummVM detecting and running the chosen language.
#include "support/zip_prueba.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <signal.h>

namespace {

const QString carpeta_lure = QStringLiteral("/usr/share/scummvm/lure-of-the-temptress");

QString scummvm_instalado() {
    QString r = QStandardPaths::findExecutable(QStringLiteral("scummvm"));
    if (r.isEmpty())
        r = QStandardPaths::findExecutable(QStringLiteral("scummvm"),
                                           {QStringLiteral("/usr/games")});
    return r;
}

// A ZIP of the files of a folder, links followed, as demo/start makes them.
bool zip_de_carpeta(const QString& carpeta, const QString& destino) {
    QDir().mkpath(QFileInfo(destino).path());
    std::vector<std::pair<std::string, QByteArray>> entradas;
    for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::Files)) {
        QFile entrada(f.absoluteFilePath());
        if (!entrada.open(QIODevice::ReadOnly))
            return false;
        entradas.emplace_back(f.fileName().toStdString(), entrada.readAll());
    }
    const QByteArray zip = zip_de(entradas);
    QFile salida(destino);
    return !entradas.empty() && !zip.isEmpty() && salida.open(QIODevice::WriteOnly) &&
           salida.write(zip) == zip.size();
}

// The processes whose command line mentions the text: the emulators started
// on one test's own base folder.
QList<qint64> procesos_con(const QString& texto) {
    QList<qint64> r;
    const QStringList entradas = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& e : entradas) {
        bool numero = false;
        const qint64 pid = e.toLongLong(&numero);
        if (!numero)
            continue;
        QFile f("/proc/" + e + "/cmdline");
        if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).contains(texto))
            r << pid;
    }
    return r;
}

// Ends the ScummVM a case started, also when the case fails half-way.
struct fin_de_emuladores {
    QString marca;
    ~fin_de_emuladores() {
        const QList<qint64> pids = procesos_con(marca);
        for (qint64 pid : pids)
            ::kill(pid_t(pid), SIGTERM);
        QElapsedTimer t;
        t.start();
        while (!procesos_con(marca).isEmpty() && t.elapsed() < 5000)
            QThread::msleep(50);
        for (qint64 pid : procesos_con(marca))
            ::kill(pid_t(pid), SIGKILL);
    }
};

QString leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct caso_lure {
    int version; // slot of the version selector: 1 German ... 4 Italian
    const char* carpeta;
    const char* archivo;
    const char* idioma;
};

TEST(ScummVmReal, LureCorreEnElIdiomaDeLaVersionElegida) {
    if (scummvm_instalado().isEmpty())
        GTEST_SKIP() << "ScummVM is not installed (scripts/install-deps installs Debian's scummvm)";
    if (!QFileInfo::exists(carpeta_lure + "/de"))
        GTEST_SKIP() << "the game is not installed (scripts/install-deps installs "
                        "lure-of-the-temptress)";
    const QString lista = qEnvironmentVariable("TARNYX_SOURCE_DIR") + "/demo/games.json";
    ASSERT_TRUE(QFileInfo::exists(lista)) << lista.toStdString();

    const caso_lure casos[] = {
        {1, "de", "LURE_DE", "German"},
        {4, "it", "LURE_IT", "Italian"},
    };
    for (const caso_lure& c : casos) {
        SCOPED_TRACE(c.idioma);
        QTemporaryDir dir;
        const QString base = dir.path() + "/base/";
        const QString casa = dir.path() + "/casa/";
        QDir().mkpath(base);
        QDir().mkpath(casa);
        fin_de_emuladores fin{base};
        {
            QFile ini(base + "tarnyx.ini");
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[opciones]\r\nmotor=1\r\nactualiza_juegos=0\r\n");
        }
        ASSERT_TRUE(QFile::copy(lista, base + "games.json"));
        ASSERT_TRUE(zip_de_carpeta(carpeta_lure + "/" + c.carpeta,
                                   base + "zip_games/" + c.archivo + ".zip"));

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARNYX_BASE", base);
        // ScummVM keeps its saves and logs under the user's folders: a
        // throwaway home for the run, and no screen or sound card needed.
        env.insert("HOME", casa);
        env.insert("XDG_CONFIG_HOME", casa + ".config");
        env.insert("XDG_DATA_HOME", casa + ".local/share");
        env.insert("XDG_CACHE_HOME", casa + ".cache");
        env.insert("SDL_VIDEODRIVER", "dummy");
        env.insert("SDL_AUDIODRIVER", "dummy");
        p.setProcessEnvironment(env);
        const QString salida = dir.path() + "/salida.txt";
        const QString errores = dir.path() + "/errores.txt";
        p.setStandardOutputFile(salida);
        p.setStandardErrorFile(errores);
        p.start(TARNYX_LANZADOR, {QString::number(c.version)});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << leer(errores).toStdString();

        // ScummVM writes to the output it inherited from the launcher.
        const QRegularExpression corriendo(
            QString(R"(^Running Lure of the Temptress \((\w+/)*DOS/%1\)$)").arg(c.idioma),
            QRegularExpression::MultilineOption);
        QElapsedTimer t;
        t.start();
        while (!corriendo.match(leer(salida)).hasMatch() && t.elapsed() < 60000)
            QThread::msleep(100);
        EXPECT_TRUE(corriendo.match(leer(salida)).hasMatch())
            << leer(salida).toStdString() << leer(errores).toStdString();
        // Unpacked into TEMP, and still running until the test ends it.
        EXPECT_TRUE(QFileInfo::exists(base + "TEMP/" + c.archivo + "/lure.dat"));
        EXPECT_FALSE(procesos_con(base).isEmpty());
    }
}

} // namespace
