// The yardstick of the start-up benchmark: the least a Qt program does to show
// a main window of the launcher's size with a table of as many rows as the
// launcher's list. Arguments: rows, width, height. Like the launcher, it
// creates the file named by TARNYX_AVISO_VENTANA once the filled table has
// been painted and events are handled.
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>

namespace {

class TAviso : public QObject {
public:
    explicit TAviso(QString fichero) : fichero_(std::move(fichero)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (e->type() == QEvent::Paint && !visto_) {
            visto_ = true;
            QTimer::singleShot(0, this, [this] {
                QFile f(fichero_);
                if (!f.open(QIODevice::WriteOnly))
                    qWarning("TARNYX_AVISO_VENTANA: %s", qUtf8Printable(f.errorString()));
            });
        }
        return QObject::eventFilter(objeto, e);
    }

private:
    QString fichero_;
    bool visto_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int filas = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int ancho = argc > 2 ? std::atoi(argv[2]) : 1310;
    const int alto = argc > 3 ? std::atoi(argv[3]) : 843;

    QMainWindow ventana;
    auto* tabla = new QTableWidget(filas, 2);
    tabla->horizontalHeader()->hide();
    tabla->verticalHeader()->hide();
    tabla->setColumnHidden(1, true);
    for (int r = 0; r < filas; ++r) {
        tabla->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Game %1 %2").arg(r * 7).arg(r)));
        tabla->setItem(r, 1, new QTableWidgetItem(QString::number(r)));
    }
    ventana.setCentralWidget(tabla);
    ventana.resize(ancho, alto);

    TAviso aviso(qEnvironmentVariable("TARNYX_AVISO_VENTANA"));
    tabla->viewport()->installEventFilter(&aviso);
    ventana.show();
    return app.exec();
}
