// Shared set-up of the launch tests: one game in the catalogue, a fixed base
// folder for the pure string tests, and readable forms of an engine's edits.
#pragma once

#include "catalogue/juegos.h"
#include "launch/lanzamiento.h"
#include "settings/claves.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[';
    for (const QString& s : l) {
        PrintTo(s, os);
        *os << ", ";
    }
    *os << ']';
}

// Empties the store and puts one blank game at index 0, with the options of a
// first run and the game itself chosen in the version selector.
inline tipo_final& un_juego(uint8_t motor) {
    for (int i = 0; i < total_juegos && i < max_juegos; ++i)
        games_final[i] = tipo_final{};
    games_final[0] = tipo_final{};
    games_final[0].motor = motor;
    total_juegos = 1;
    games_final_ref.assign(1, tipo_games_ref{});
    opciones = tipo_opciones{};
    opciones.version = 0;
    opciones.juego_actual = 0;
    ejecutar_setup = false;
    return games_final[0];
}

// Settings of a base folder C:\T\ with every path at its default.
inline void config_fija() {
    main_config = config_inicial("C:\\T\\");
}

inline QString describir(const tipo_edicion& e) {
    if (auto* x = std::get_if<tipo_clave_ini>(&e))
        return QString("ini %1 [%2] %3=%4").arg(x->selector).arg(x->seccion, x->clave, x->valor);
    if (auto* x = std::get_if<tipo_linea_ares>(&e))
        return QString("ares '%1' -> '%2'").arg(x->busca, x->linea);
    if (auto* x = std::get_if<tipo_fichero_texto>(&e))
        return "fichero " + x->ruta;
    auto& x = std::get<tipo_imagen_sistema>(e);
    return QString("imagen %1 de %2 en %3").arg(x.imagen, x.archivo, x.carpeta);
}

// The edits other than the batch file (which tests compare line by line).
inline QStringList ediciones(const tipo_lanzamiento& l) {
    QStringList r;
    for (const tipo_edicion& e : l.ediciones)
        if (!std::holds_alternative<tipo_fichero_texto>(e))
            r << describir(e);
    return r;
}

inline QStringList start_bat(const tipo_lanzamiento& l) {
    for (const tipo_edicion& e : l.ediciones)
        if (auto* x = std::get_if<tipo_fichero_texto>(&e))
            return x->lineas;
    return {};
}
