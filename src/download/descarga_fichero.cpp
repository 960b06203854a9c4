#include "download/descarga_fichero.h"

#include "download/api_client.h"
#include "download/forma_archivo.h"
#include "download/parcial.h"
#include "interaccion/trabajo.h"
#include "platform/entrada_disco.h"
#include "platform/espacio_disco.h"
#include "platform/reemplazo.h"
#include "platform/rutas.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

QString carpeta_de(const QString& ruta) {
    const qsizetype i = std::max(ruta.lastIndexOf('\\'), ruta.lastIndexOf('/'));
    return i > 0 ? ruta.left(i) : ruta;
}

[[noreturn]] void no_se_escribe(const QString& fichero, const QString& por_que) {
    throw error_transferencia(
        QString("No se puede escribir el fichero %1: %2").arg(fichero, por_que).toStdString());
}

// "bytes A-B/T" of a 206 reply.
struct tipo_rango {
    int64_t desde = -1, hasta = -1, total = -1;
};

std::optional<int64_t> cifra(const QByteArray& v) {
    if (v.isEmpty() || v.size() > 18)
        return std::nullopt;
    int64_t n = 0;
    for (char c : v) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<tipo_rango> leer_rango(const QByteArray& v) {
    if (!v.startsWith("bytes "))
        return std::nullopt;
    const QByteArray resto = v.mid(6);
    const qsizetype guion = resto.indexOf('-'), barra = resto.indexOf('/');
    if (guion <= 0 || barra <= guion)
        return std::nullopt;
    const auto a = cifra(resto.left(guion));
    const auto b = cifra(resto.mid(guion + 1, barra - guion - 1));
    const auto t = cifra(resto.mid(barra + 1));
    if (!a || !b || !t)
        return std::nullopt;
    return tipo_rango{*a, *b, *t};
}

// The partial file's bytes the archive check needs, when the download goes
// on after them: its first bytes (a RAR marker) and its last ones (a ZIP's
// end record, should the rest be short).
bool mirar_lo_que_habia(const QString& parcial, int64_t tengo, tipo_forma_archivo& forma) {
    QFile f(parcial);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const int64_t cabeza = std::min<int64_t>(tengo, tipo_forma_archivo::inicio_visto);
    const QByteArray a = f.read(cabeza);
    if (a.size() != cabeza)
        return false;
    forma.agregar(a.constData(), size_t(a.size()));
    const int64_t desde_cola = std::max<int64_t>(cabeza, tengo - cola_zip);
    forma.saltar(desde_cola - cabeza);
    if (desde_cola < tengo) {
        if (!f.seek(desde_cola))
            return false;
        const QByteArray b = f.read(tengo - desde_cola);
        if (b.size() != tengo - desde_cola)
            return false;
        forma.agregar(b.constData(), size_t(b.size()));
    }
    return true;
}

class tipo_descarga {
public:
    tipo_descarga(tipo_peticion_http& p, tipo_conexion_http* conexion,
                  const tipo_descarga_fichero& d)
        : p_(p), conexion_(conexion), d_(d) {}

    int ejecutar();

private:
    enum class tipo_modo { ninguno, nuevo, anexar, descartar };

    int64_t al_empezar(const tipo_cabecera_respuesta& c);
    int64_t empezar_de_cero(const tipo_cabecera_respuesta& c);
    int64_t seguir(const tipo_cabecera_respuesta& c);
    bool escribir(const char* datos, size_t largo);
    void cerrar();
    // A transfer that a fault ended: what arrived stays for the next try when
    // the record can say what it is, else it goes.
    void guardar_lo_recibido();
    int terminar(int estado);

    tipo_peticion_http& p_;
    tipo_conexion_http* conexion_;
    const tipo_descarga_fichero& d_;
    QString destino_; // host paths
    QString parcial_;
    std::optional<tipo_registro_parcial> previo_; // what an earlier try left
    int64_t tengo_ = 0;                           // its bytes

    // This attempt's.
    tipo_modo modo_ = tipo_modo::ninguno;
    bool rehacer_ = false; // the server's answer calls for a new start
    bool reanudable_ = false;
    tipo_registro_parcial registro_;
    std::unique_ptr<QFile> salida_;
    int64_t escritos_ = 0;
    int64_t total_ = -1;
    tipo_forma_archivo forma_;
    QString fallo_local_;
};

int64_t tipo_descarga::al_empezar(const tipo_cabecera_respuesta& c) {
    if (c.estado == 206)
        return seguir(c);
    if (c.estado == 200)
        return empezar_de_cero(c);
    if (c.estado == 416 && previo_) { // the server no longer has those bytes
        rehacer_ = true;
        return -1;
    }
    // A refusal's body (an error page) is not kept, and the partial file of
    // an earlier try stays as it was.
    modo_ = tipo_modo::descartar;
    return 0;
}

int64_t tipo_descarga::seguir(const tipo_cabecera_respuesta& c) {
    if (!previo_)
        throw error_transferencia(
            "El servidor ha enviado una parte del fichero sin que se pidiera");
    const std::optional<tipo_rango> r = leer_rango(c.rango);
    // Only the rest of the file the record describes is appended; anything
    // else (another range, another size, another ETag) starts afresh.
    if (!r || r->desde != tengo_ || r->total != previo_->tamano || r->hasta != r->total - 1 ||
        (!c.etag.isEmpty() && !previo_->etag.isEmpty() && c.etag != previo_->etag)) {
        rehacer_ = true;
        return -1;
    }
    comprobar_espacio(d_, previo_->tamano, previo_->tamano - tengo_, 0);
    // A program ended while appending must not leave the old count behind.
    registro_ = *previo_;
    registro_.recibidos = -1;
    if (!guardar_registro(destino_, registro_))
        no_se_escribe(d_.local, QStringLiteral("registro de la descarga parcial"));
    reanudable_ = true;
    if (!mirar_lo_que_habia(parcial_, tengo_, forma_))
        no_se_escribe(d_.local, QStringLiteral("descarga parcial ilegible"));
    salida_ = std::make_unique<QFile>(parcial_);
    // Unbuffered: a write the disk takes only in part shows in its count.
    if (entrada_disco(parcial_.toStdString()) != tipo_entrada_disco::fichero ||
        !salida_->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) ||
        salida_->size() != tengo_)
        no_se_escribe(d_.local, salida_->errorString());
    total_ = previo_->tamano;
    modo_ = tipo_modo::anexar;
    if (p_.trabajo)
        p_.trabajo->reanudado = tengo_;
    return tengo_;
}

int64_t tipo_descarga::empezar_de_cero(const tipo_cabecera_respuesta& c) {
    total_ = c.largo;
    // An earlier try's bytes, of no use now, give their room back.
    const int64_t liberable = entrada_disco(parcial_.toStdString()) == tipo_entrada_disco::fichero
                                  ? QFileInfo(parcial_).size()
                                  : 0;
    if (total_ > 0)
        comprobar_espacio(d_, total_, total_, liberable);
    borrar_parcial(destino_);
    tengo_ = 0;
    // Resumable only with the whole size and a validator that If-Range can
    // send back.
    registro_ = {d_.remoto,
                 p_.servidor,
                 total_,
                 etag_fuerte(c.etag) ? c.etag : QByteArray(),
                 fecha_http(c.modificado) ? c.modificado : QByteArray(),
                 -1};
    reanudable_ =
        total_ > 0 && registro_en_texto(registro_) && guardar_registro(destino_, registro_);
    salida_ = std::make_unique<QFile>(parcial_);
    // NewOnly: never through something that appeared in the partial file's
    // place meanwhile.
    if (!salida_->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        const QString por_que = salida_->errorString();
        borrar_parcial(destino_);
        throw error_transferencia(
            QString("No se puede crear el fichero %1: %2").arg(d_.local, por_que).toStdString());
    }
    modo_ = tipo_modo::nuevo;
    if (p_.trabajo)
        p_.trabajo->reanudado = 0;
    return 0;
}

bool tipo_descarga::escribir(const char* datos, size_t largo) {
    if (modo_ == tipo_modo::descartar)
        return true;
    if (!salida_)
        return false;
    forma_.agregar(datos, largo);
    while (largo > 0) {
        const qint64 n = salida_->write(datos, qint64(largo));
        if (n <= 0) {
            fallo_local_ = salida_->errorString();
            return false;
        }
        datos += n;
        largo -= size_t(n);
        escritos_ += n;
    }
    return true;
}

void tipo_descarga::cerrar() {
    if (salida_)
        salida_->close();
}

void tipo_descarga::guardar_lo_recibido() {
    cerrar();
    if (modo_ != tipo_modo::nuevo && modo_ != tipo_modo::anexar)
        return; // nothing of this attempt was written
    const int64_t tamano = QFileInfo(parcial_).size();
    registro_.recibidos = tamano;
    if (!reanudable_ || tamano <= 0 || tamano >= registro_.tamano ||
        !guardar_registro(destino_, registro_))
        borrar_parcial(destino_);
}

int tipo_descarga::terminar(int estado) {
    const int64_t tamano = (modo_ == tipo_modo::anexar ? tengo_ : 0) + escritos_;
    if (total_ >= 0 && tamano != total_) {
        guardar_lo_recibido();
        throw error_transferencia(
            QString("La respuesta a %1 no ha llegado entera").arg(d_.remoto).toStdString());
    }
    const tipo_archivo esperado = archivo_por_nombre(d_.local);
    if (!forma_.es(esperado)) {
        cerrar();
        borrar_parcial(destino_);
        throw error_no_es_archivo(QString("%1: no es un archivo %2")
                                      .arg(d_.local, nombre_de_tipo(esperado))
                                      .toStdString());
    }
    cerrar();
    if (salida_->error() != QFileDevice::NoError)
        no_se_escribe(d_.local, salida_->errorString());
    // A file that replaces one the user has is on the disk before it takes
    // the old one's place, so a crash leaves the old file or the new one. A
    // new file does not wait: a crash can only leave it damaged, which the
    // archive check reports.
    const bool reemplaza = QFileInfo::exists(destino_);
    if (reemplaza && !volcar_a_disco(parcial_.toStdString()))
        no_se_escribe(d_.local, QStringLiteral("fsync"));
    std::string error;
    if (!reemplazar_entrada(parcial_.toStdString(), destino_.toStdString(), error)) {
        borrar_parcial(destino_);
        no_se_escribe(d_.local, QString::fromLocal8Bit(error.c_str()));
    }
    borrar_parcial(destino_); // the record; the bytes have their name now
    return estado == 206 ? 200 : estado;
}

int tipo_descarga::ejecutar() {
    destino_ = ruta_host(d_.local);
    // A link in the target's place: the file it leads to is the one
    // replaced, as a program writing the file would do.
    const QFileInfo info(destino_);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        destino_ = info.canonicalFilePath();
    parcial_ = ruta_parcial(destino_);
    if (parcial_.isEmpty())
        throw error_transferencia(
            QString("No se puede crear el fichero %1").arg(d_.local).toStdString());
    // A read-only file stays refused.
    if (QFileInfo(destino_).exists() && !QFileInfo(destino_).isWritable())
        throw error_transferencia(
            QString("No se puede crear el fichero %1: solo lectura").arg(d_.local).toStdString());

    previo_ = parcial_utilizable(destino_, d_.remoto, p_.servidor, tengo_);
    const QList<QByteArray> cabeceras = p_.cabeceras;
    p_.escribir = [this](const char* datos, size_t largo) { return escribir(datos, largo); };
    p_.al_empezar = [this](const tipo_cabecera_respuesta& c) { return al_empezar(c); };
    for (int intento = 0;; ++intento) {
        p_.cabeceras = cabeceras;
        if (previo_)
            p_.cabeceras << "Range: bytes=" + QByteArray::number(tengo_) + "-"
                         << "If-Range: " + validador_de(*previo_);
        modo_ = tipo_modo::ninguno;
        rehacer_ = reanudable_ = false;
        salida_.reset();
        escritos_ = 0;
        total_ = -1;
        forma_ = {};
        fallo_local_.clear();
        tipo_respuesta_http r;
        try {
            r = enviar_peticion(p_, conexion_);
        } catch (const trabajo_cancelado&) {
            // The user's cancel: nothing of it is kept, an earlier try's
            // bytes included.
            cerrar();
            borrar_parcial(destino_);
            throw;
        } catch (const error_sin_espacio&) {
            throw; // nothing was written or removed
        } catch (...) {
            if (rehacer_ && intento == 0) {
                // Asked again from the first byte; the old bytes go once the
                // new answer has passed the space check.
                previo_.reset();
                continue;
            }
            guardar_lo_recibido();
            if (!fallo_local_.isEmpty()) // say which file, not just "write error"
                no_se_escribe(d_.local, fallo_local_);
            throw;
        }
        if (modo_ == tipo_modo::descartar || modo_ == tipo_modo::ninguno) {
            // The file is not on the server: an earlier try's bytes are of
            // no use.
            if (r.estado == 404 || r.estado == 410)
                borrar_parcial(destino_);
            return r.estado;
        }
        return terminar(r.estado);
    }
}

} // namespace

void comprobar_espacio(const tipo_descarga_fichero& d, int64_t tamano, int64_t falta,
                       int64_t liberable) {
    const QString carpeta = carpeta_de(d.local);
    const tipo_disco a = disco_de(ruta_host(d.local).toStdString());
    const int64_t extra = d.desempaquetar_en.isEmpty() ? 0 : std::max<int64_t>(tamano, 0);
    tipo_disco b;
    if (extra > 0)
        b = disco_de(ruta_host(d.desempaquetar_en).toStdString());
    const bool mismo = extra > 0 && !a.id.empty() && a.id == b.id;
    const int64_t aqui = std::max<int64_t>(falta - liberable, 0) + (mismo ? extra : 0);
    if (a.libre >= 0 && aqui > a.libre)
        throw error_sin_espacio(aqui, a.libre, carpeta, mismo);
    if (extra > 0 && !mismo && b.libre >= 0 && extra > b.libre)
        throw error_sin_espacio(extra, b.libre, d.desempaquetar_en, true);
}

int descargar_a_fichero(tipo_peticion_http& p, tipo_conexion_http* conexion,
                        const tipo_descarga_fichero& d) {
    tipo_descarga descarga(p, conexion, d);
    return descarga.ejecutar();
}
