// The local download server started in-process for one test, with the
// launcher's server settings pointed at it (url_base, certificado, usuario)
// and one account, "demo01" with password "secreto".
#pragma once

#include "servidor_descargas.h"
#include "settings/config.h"
#include "support/base_temporal.h"
#include "support/texto_legible.h"
#include "support/zip_prueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

struct servidor_prueba {
    QTemporaryDir carpeta;
    std::unique_ptr<TServidorDescargas> servidor;
    QString fichero_certificado;

    servidor_prueba() {
        QDir(carpeta.path()).mkpath("descargas");
        servidor = std::make_unique<TServidorDescargas>(carpeta.path().toStdString());
        fichero_certificado = carpeta.path() + "/servidor.pem";
        servidor->guardar_certificado(fichero_certificado.toStdString());
        servidor->anadir_cuenta("demo01", "secreto");
        servidor->iniciar();
        url_base = QString::fromStdString(servidor->url_base());
        certificado = fichero_certificado;
        usuario = "demo01";
    }

    // A file the server offers for download.
    void poner(const QString& nombre, const QByteArray& datos) const {
        const QString ruta = carpeta.path() + "/descargas/" + nombre;
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(datos);
    }
    // A file of the server's own folder (version.txt, crc.txt).
    void poner_raiz(const QString& nombre, const QByteArray& datos) const {
        QFile f(carpeta.path() + "/" + nombre);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(datos);
    }
    void guion(const std::string& metodo, const std::string& ruta, int estado,
               const std::string& cuerpo, int64_t cortar_tras = -1) const {
        tipo_respuesta_guion r;
        r.estado = estado;
        r.cuerpo = cuerpo;
        r.cortar_tras = cortar_tras;
        servidor->guion(metodo, ruta, r);
    }
    // A scripted reply whose body is a file of the server's folder.
    void guion_fichero(const std::string& ruta, const QString& fichero,
                       int64_t cortar_tras = -1) const {
        tipo_respuesta_guion r;
        r.fichero = fichero.toStdString();
        r.tipo = "application/octet-stream";
        r.cortar_tras = cortar_tras;
        servidor->guion("GET", ruta, r);
    }
    // A scripted reply that trickles out: trozo bytes, then a pause, and so on.
    void guion_lento(const std::string& metodo, const std::string& ruta, const std::string& cuerpo,
                     size_t trozo, int pausa_ms) const {
        tipo_respuesta_guion r;
        r.cuerpo = cuerpo;
        r.trozo = trozo;
        r.pausa_ms = pausa_ms;
        servidor->guion(metodo, ruta, r);
    }
    // The next download of this file, served by the folder's own logic
    // (validators, ranges), drops the connection after that many bytes.
    void cortar(const std::string& nombre, int64_t tras) const {
        tipo_respuesta_guion r;
        r.de_carpeta = true;
        r.cortar_tras = tras;
        servidor->guion("GET", "/tarnyx/download/" + nombre, r);
    }
    int contar(const std::string& metodo, const std::string& ruta) const {
        int n = 0;
        for (const auto& p : servidor->peticiones())
            n += p.metodo == metodo && p.ruta == ruta;
        return n;
    }
};

// A ZIP archive whose directory is sound but whose first member's header is
// not: the extraction fails on it (a file mangled on the way).
inline QByteArray zip_danado(const std::vector<std::pair<std::string, QByteArray>>& entradas) {
    QByteArray z = zip_de(entradas);
    z[3] = char(0x7f); // "PK\3\4" no more
    return z;
}
