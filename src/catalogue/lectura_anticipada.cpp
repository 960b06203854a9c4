#include "catalogue/lectura_anticipada.h"

#include "catalogue/carga.h"
#include "catalogue/disponibles.h"
#include "catalogue/juegos.h"
#include "catalogue/lista_json.h"
#include "platform/ficheros.h"
#include "platform/listado.h"
#include "platform/sistema.h"
#include "settings/claves.h"
#include "settings/config.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <memory>
#include <vector>

namespace {

struct tipo_anticipada {
    QString ruta;
    // Taken before the file is read: a change while it is read shows too.
    std::optional<tipo_huella_fichero> huella;
    tipo_lectura_lista lectura;
};

// The reading thread (QThread::create needs std::async, which not every
// Windows tool chain has). It hands its result over as soon as it has it, and
// only then gives the parsed document's memory back to the system, while the
// load goes on.
class hilo_lectura : public QThread {
public:
    hilo_lectura(QString ruta, QString dir_base)
        : ruta_(std::move(ruta)), dir_base_(std::move(dir_base)) {}
    // Waited for at the end of the program when nobody took the result.
    ~hilo_lectura() override { wait(); }

    // Waits for the result and takes it.
    tipo_anticipada tomar() {
        QMutexLocker l(&m_);
        while (!listo_)
            hecho_.wait(&m_);
        return std::move(a_);
    }

    // Waits for the folders' listings and takes this folder's, if listed
    // and nothing has changed in it since.
    std::unique_ptr<TCarpetaLeida> tomar_carpeta(const QString& carpeta) {
        QMutexLocker l(&m_);
        while (!listo_)
            hecho_.wait(&m_);
        for (auto& [ruta, leida] : carpetas_)
            if (leida && ruta == carpeta)
                return leida->vigente() ? std::move(leida) : nullptr;
        return nullptr;
    }

    // Whether the folders the list's games were checked in (the first two)
    // are as they were listed.
    bool comprobacion_vigente() {
        QMutexLocker l(&m_);
        while (!listo_)
            hecho_.wait(&m_);
        return carpetas_.size() >= 2 && carpetas_[0].second && carpetas_[0].second->vigente() &&
               carpetas_[1].second && carpetas_[1].second->vigente();
    }

    void descartar_carpetas() {
        QMutexLocker l(&m_);
        while (!listo_)
            hecho_.wait(&m_);
        carpetas_.clear();
    }

protected:
    void run() override {
        // The load moves the list into the store's fixed array: its pages
        // are mapped here, beside the building of the windows, rather than
        // one fault at a time while the user waits for the list.
        preparar_memoria(games_final.data(), sizeof(games_final));
        tipo_anticipada a;
        a.ruta = ruta_;
        a.huella = huella_de_fichero(ruta_);
        if (a.huella) {
            // Mapped rather than read: no buffer of the file's size is left
            // freed on the heap.
            const TFicheroMapeado mapa(ruta_);
            QByteArray datos = mapa.datos();
            if (!datos.isEmpty() || leer_fichero(ruta_, datos))
                a.lectura = leer_lista_sin_textos(std::move(datos));
        }

        // The folders a first run looks for games in, listed, and the list's
        // games checked in them: the load takes both when the settings name
        // the same folders.
        std::vector<std::pair<QString, std::unique_ptr<TCarpetaLeida>>> carpetas;
        const tipo_config inicial = config_inicial(dir_base_);
        for (const QString& carpeta :
             {dir_base_, inicial.dir_zip, dir_base_ + QStringLiteral("qmx\\roms\\")})
            carpetas.emplace_back(carpeta, std::make_unique<TCarpetaLeida>(carpeta));
        if (a.lectura.lista_valida) {
            comprobar_lista(a.lectura.lista, dir_base_, inicial.dir_zip, *carpetas[0].second,
                            *carpetas[1].second);
            a.lectura.comprobada_base = dir_base_;
            a.lectura.comprobada_zips = inicial.dir_zip;
        }
        {
            QMutexLocker l(&m_);
            a_ = std::move(a);
            carpetas_ = std::move(carpetas);
            listo_ = true;
        }
        hecho_.wakeAll();
        // The parsed document is gone; what it held is not needed again.
        devolver_memoria_libre();
    }

private:
    const QString ruta_;
    const QString dir_base_;
    QMutex m_;
    QWaitCondition hecho_;
    bool listo_ = false;
    tipo_anticipada a_;
    std::vector<std::pair<QString, std::unique_ptr<TCarpetaLeida>>> carpetas_;
};

std::unique_ptr<hilo_lectura> pendiente;

} // namespace

void anticipar_lista_juegos(const QString& dir_base) {
    pendiente.reset();
    const QString ruta = ruta_lista_juegos(dir_base);
    if (!existe_fichero(ruta))
        return;
    // Start-up makes its working folder in the base folder (it is removed
    // at every close): made now, before the listing, it does not change the
    // base folder after it, which would make the listing useless.
    crear_carpetas(dir_base + QStringLiteral("TEMP"));
    pendiente = std::make_unique<hilo_lectura>(ruta, dir_base);
    pendiente->start();
}

std::optional<tipo_lectura_lista> recoger_lista_anticipada(const QString& ruta) {
    if (!pendiente)
        return std::nullopt;
    tipo_anticipada a = pendiente->tomar();
    if (a.ruta != ruta || !a.huella || a.huella != huella_de_fichero(ruta))
        return std::nullopt;
    return std::move(a.lectura);
}

bool comprobacion_anticipada_vigente() {
    return pendiente && pendiente->comprobacion_vigente();
}

std::unique_ptr<TCarpetaLeida> tomar_carpeta_anticipada(const QString& carpeta) {
    return pendiente ? pendiente->tomar_carpeta(carpeta) : nullptr;
}

void descartar_carpetas_anticipadas() {
    if (pendiente)
        pendiente->descartar_carpetas();
}
