// The local download server started in-process for one test, with the
// launcher's server settings pointed at it (url_base, certificado, usuario)
// and one account, "demo01" with password "secreto".
#pragma once

#include "servidor_descargas.h"
#include "settings/config.h"
#include "support/base_temporal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <archive.h>
#include <archive_entry.h>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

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
    int contar(const std::string& metodo, const std::string& ruta) const {
        int n = 0;
        for (const auto& p : servidor->peticiones())
            n += p.metodo == metodo && p.ruta == ruta;
        return n;
    }
};

// A ZIP archive of the given entries (name with "/" separators, content).
inline QByteArray zip_de(const std::vector<std::pair<std::string, QByteArray>>& entradas) {
    QTemporaryDir dir;
    const QByteArray ruta = (dir.path() + "/a.zip").toUtf8();
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open_filename(a, ruta.constData());
    for (const auto& [nombre, datos] : entradas) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, nombre.c_str());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_entry_set_size(e, datos.size());
        archive_write_header(a, e);
        archive_write_data(a, datos.constData(), size_t(datos.size()));
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
    QFile f(QString::fromUtf8(ruta));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
