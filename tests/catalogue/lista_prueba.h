// Small game lists for the catalogue tests, built as JSON in code so that each
// test shows the members it is about.
#pragma once

#include "catalogue/juegos.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// A game object with every required member; tests change what they look at.
inline QJsonObject juego_json(const QString& nombre, int motor = 0, int tipo = 1,
                              const QString& dir = QString()) {
    QJsonObject o;
    for (const char* m :
         {"exec", "params", "exec_pre", "exec_post", "segundo_disco", "tercer_disco",
          "cuarto_disco", "grafica", "extra_param", "mapper", "cdrom", "setup", "year", "company",
          "manual", "map", "guia", "image_name", "mensaje"})
        o[QLatin1String(m)] = QString();
    for (const char* m : {"loadfix", "gus", "gunstick", "scumm"})
        o[QLatin1String(m)] = false;
    o["nombre"] = nombre;
    o["dir"] = dir.isEmpty() ? nombre.toUpper() : dir;
    o["exec"] = "GAME.EXE";
    o["ciclos"] = 0;
    o["memoria"] = 0;
    o["tipo"] = tipo;
    o["motor"] = motor;
    return o;
}

// An alternative version object with every required member.
inline QJsonObject version_json(const QString& nombre, const QString& dir) {
    QJsonObject o;
    for (const char* m : {"nombre_original", "exec", "exec_pre", "segundo_disco", "grafica",
                          "mapper", "manual", "guia", "setup", "image_alt", "mensaje"})
        o[QLatin1String(m)] = QString();
    o["nombre"] = nombre;
    o["dir"] = dir;
    o["ciclos"] = 0;
    return o;
}

inline QJsonObject cabecera_json(const QString& version) {
    QJsonObject o;
    o["version"] = version;
    return o;
}

inline QJsonObject raiz_json(const QJsonArray& juegos, const QJsonArray& refs = {},
                             const QJsonObject& cabecera = cabecera_json("3")) {
    QJsonObject raiz;
    raiz["version"] = QJsonArray{cabecera};
    raiz["games"] = juegos;
    raiz["games_ref"] = refs;
    return raiz;
}

inline QByteArray a_bytes(const QJsonObject& raiz) {
    return QJsonDocument(raiz).toJson(QJsonDocument::Compact);
}
