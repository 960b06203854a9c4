// tarnyx-icono FOLDER: writes FOLDER/<n>x<n>/apps/tarnyx.png for each size a
// desktop's icon theme holds, drawn as the program draws its own window icon.
#include "ui/imagenes.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnyx-icono FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString raiz = QString::fromLocal8Bit(argv[1]);
    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
        const QString carpeta = QStringLiteral("%1/%2x%2/apps").arg(raiz).arg(s);
        const QString fichero = carpeta + "/tarnyx.png";
        if (!QDir().mkpath(carpeta) || !pixmap_de(dibujo::programa, QSize(s, s)).save(fichero)) {
            std::fprintf(stderr, "tarnyx-icono: cannot write %s\n", qPrintable(fichero));
            return 1;
        }
    }
    return 0;
}
