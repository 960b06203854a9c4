#include "catalogue/lectura_anticipada.h"

#include "catalogue/carga.h"
#include "catalogue/lista_json.h"
#include "platform/ficheros.h"
#include "platform/sistema.h"

#include <QThread>
#include <memory>

namespace {

struct tipo_anticipada {
    QString ruta;
    // Taken before the file is read: a change while it is read shows too.
    std::optional<tipo_huella_fichero> huella;
    tipo_lectura_lista lectura;
};

// The reading thread (QThread::create needs std::async, which not every
// Windows tool chain has). Its result is read only after wait().
class hilo_lectura : public QThread {
public:
    explicit hilo_lectura(QString ruta) { a.ruta = std::move(ruta); }
    // Waited for at the end of the program when nobody took the result.
    ~hilo_lectura() override { wait(); }

    tipo_anticipada a;

protected:
    void run() override {
        a.huella = huella_de_fichero(a.ruta);
        QByteArray datos;
        if (a.huella && leer_fichero(a.ruta, datos))
            a.lectura = leer_lista_sin_textos(std::move(datos));
        // The parsed document is gone; what it held is not needed again.
        devolver_memoria_libre();
    }
};

std::unique_ptr<hilo_lectura> pendiente;

} // namespace

void anticipar_lista_juegos(const QString& dir_base) {
    pendiente.reset();
    const QString ruta = ruta_lista_juegos(dir_base);
    if (!existe_fichero(ruta))
        return;
    pendiente = std::make_unique<hilo_lectura>(ruta);
    pendiente->start();
}

std::optional<tipo_lectura_lista> recoger_lista_anticipada(const QString& ruta) {
    if (!pendiente)
        return std::nullopt;
    pendiente->wait();
    tipo_anticipada a = std::move(pendiente->a);
    pendiente.reset();
    if (a.ruta != ruta || !a.huella || a.huella != huella_de_fichero(ruta))
        return std::nullopt;
    return std::move(a.lectura);
}
