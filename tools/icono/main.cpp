// tarnyx-icono FOLDER: writes FOLDER/<n>x<n>/apps/tarnyx.png for each size a
// desktop's icon theme holds, drawn as the program draws its own window icon.
// tarnyx-icono --ico FILE: writes the same drawing as a Windows icon file in
// the sizes Windows shows (src/app/windows/tarnyx.ico is made so).
#include "ico.h"
#include "ui/imagenes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>
#include <cstring>

namespace {

int escribir_ico(const QString& fichero) {
    QList<QImage> imagenes;
    for (int s : {16, 24, 32, 48, 64, 256})
        imagenes.push_back(pixmap_de(dibujo::programa, QSize(s, s)).toImage());
    const QByteArray datos = fichero_ico(imagenes);
    QFile f(fichero);
    if (datos.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) {
        std::fprintf(stderr, "tarnyx-icono: cannot write %s\n", qPrintable(fichero));
        return 1;
    }
    return 0;
}

int escribir_tema(const QString& raiz) {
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

} // namespace

int main(int argc, char** argv) {
    const bool ico = argc == 3 && std::strcmp(argv[1], "--ico") == 0;
    if (argc != 2 && !ico) {
        std::fprintf(stderr, "usage: tarnyx-icono FOLDER | tarnyx-icono --ico FILE\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString destino = QString::fromLocal8Bit(argv[argc - 1]);
    return ico ? escribir_ico(destino) : escribir_tema(destino);
}
