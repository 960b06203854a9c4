// Settings files whose every key of "filtros" and "opciones" stands away from
// its default, in several combinations (the genre boxes above all), for the
// tests that start and close the real main window and compare what it wrote.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// "seccion/clave" -> value, as written in the file.
using tipo_valores_ini = std::map<QString, QString>;

// The 36 keys the program writes at every close, in its order.
inline QStringList claves_ajustes() {
    QStringList r;
    for (const char* c : {"ag", "arcade", "3d", "simulador", "deportes", "puzles", "rpg", "coches"})
        r << QStringLiteral("filtros/") + QLatin1String(c);
    for (const char* c : {"motor",
                          "pantalla",
                          "sonido",
                          "ayuda",
                          "avanzado",
                          "idioma",
                          "escala",
                          "config_dosbox",
                          "config_dosbox_x",
                          "motor_msdos",
                          "config_scummvm",
                          "config_qmx",
                          "config_atari800",
                          "config_apple",
                          "config_amiga",
                          "config_atarise",
                          "mostrar_todos",
                          "actualiza_juegos",
                          "apple2_joy",
                          "amiga_vertical",
                          "amiga_horizontal",
                          "descargar_extras",
                          "dir_manual",
                          "dir_maps",
                          "dir_guias",
                          "dir_imgs",
                          "dir_mt32",
                          "dir_zips"})
        r << QStringLiteral("opciones/") + QLatin1String(c);
    return r;
}

struct tipo_fila_ajustes {
    const char* nombre;
    tipo_valores_ini valores; // every key of claves_ajustes()
};

// The rows, with the paths below the base folder b (Windows form, ending in "\").
inline std::vector<tipo_fila_ajustes> filas_ajustes(const QString& b) {
    // Paths unlike the defaults: each names its key, so a swap shows.
    const auto rutas = [&](const QString& raiz) {
        tipo_valores_ini v;
        for (const char* c : {"config_dosbox", "config_dosbox_x", "config_scummvm", "config_qmx",
                              "config_atari800", "config_apple", "config_amiga", "config_atarise"})
            v[QStringLiteral("opciones/") + QLatin1String(c)] =
                b + raiz + "\\" + QLatin1String(c) + ".cfg";
        for (const char* c : {"dir_manual", "dir_maps", "dir_guias", "dir_imgs", "dir_zips"})
            v[QStringLiteral("opciones/") + QLatin1String(c)] =
                b + raiz + "\\" + QLatin1String(c) + "\\";
        v["opciones/dir_mt32"] = b + raiz + "\\mt32 roms"; // no trailing separator
        return v;
    };
    const auto fila = [&](const char* nombre, const char* generos, const QString& raiz,
                          tipo_valores_ini de_opciones) {
        tipo_fila_ajustes f{nombre, rutas(raiz)};
        const QStringList claves = claves_ajustes();
        for (int k = 0; k < 8; ++k)
            f.valores[claves[k]] = QString(QChar::fromLatin1(generos[k]));
        for (auto& [clave, valor] : de_opciones)
            f.valores[QStringLiteral("opciones/") + clave] = valor;
        return f;
    };
    return {
        // The combination that came back changed: ag, 3d and rpg off, full
        // screen on, sound and help off, no update check, both centrings on.
        fila("reported", "01011101", "uno",
             {{"motor", "0"},
              {"pantalla", "1"},
              {"sonido", "0"},
              {"ayuda", "0"},
              {"avanzado", "0"},
              {"idioma", "200"},
              {"escala", "120"},
              {"motor_msdos", "1"},
              {"mostrar_todos", "0"},
              {"actualiza_juegos", "0"},
              {"apple2_joy", "0"},
              {"amiga_vertical", "1"},
              {"amiga_horizontal", "1"},
              {"descargar_extras", "1"}}),
        // Every key away from its default.
        fila("all changed", "00000000", "dos",
             {{"motor", "4"},
              {"pantalla", "0"},
              {"sonido", "0"},
              {"ayuda", "0"},
              {"avanzado", "1"},
              {"idioma", "3"},
              {"escala", "144"},
              {"motor_msdos", "0"},
              {"mostrar_todos", "1"},
              {"actualiza_juegos", "0"},
              {"apple2_joy", "1"},
              {"amiga_vertical", "1"},
              {"amiga_horizontal", "1"},
              {"descargar_extras", "0"}}),
        fila("alternating", "10101010", "tres",
             {{"motor", "255"},
              {"pantalla", "1"},
              {"sonido", "1"},
              {"ayuda", "0"},
              {"avanzado", "1"},
              {"idioma", "0"},
              {"escala", "96"},
              {"motor_msdos", "1"},
              {"mostrar_todos", "0"},
              {"actualiza_juegos", "1"},
              {"apple2_joy", "0"},
              {"amiga_vertical", "0"},
              {"amiga_horizontal", "1"},
              {"descargar_extras", "1"}}),
        fila("alternating the other way", "01010101", "cuatro",
             {{"motor", "2"},
              {"pantalla", "0"},
              {"sonido", "1"},
              {"ayuda", "1"},
              {"avanzado", "1"},
              {"idioma", "4"},
              {"escala", "192"},
              {"motor_msdos", "0"},
              {"mostrar_todos", "1"},
              {"actualiza_juegos", "0"},
              {"apple2_joy", "1"},
              {"amiga_vertical", "1"},
              {"amiga_horizontal", "0"},
              {"descargar_extras", "0"}}),
        // The last box only, and a system that has no button.
        fila("last genre only", "00000001", "cinco",
             {{"motor", "11"},
              {"pantalla", "1"},
              {"sonido", "0"},
              {"ayuda", "1"},
              {"avanzado", "0"},
              {"idioma", "2"},
              {"escala", "288"},
              {"motor_msdos", "1"},
              {"mostrar_todos", "0"},
              {"actualiza_juegos", "1"},
              {"apple2_joy", "0"},
              {"amiga_vertical", "0"},
              {"amiga_horizontal", "0"},
              {"descargar_extras", "1"}}),
        fila("first genre only", "10000000", "seis",
             {{"motor", "6"},
              {"pantalla", "0"},
              {"sonido", "0"},
              {"ayuda", "0"},
              {"avanzado", "1"},
              {"idioma", "1"},
              {"escala", "120"},
              {"motor_msdos", "0"},
              {"mostrar_todos", "1"},
              {"actualiza_juegos", "0"},
              {"apple2_joy", "0"},
              {"amiga_vertical", "1"},
              {"amiga_horizontal", "1"},
              {"descargar_extras", "0"}}),
    };
}

// The file text of the two sections, and extra text after them (a section
// "servidor").
inline QByteArray ini_de(const tipo_valores_ini& valores, const QByteArray& extra = {}) {
    QByteArray r;
    QString seccion;
    for (const QString& clave : claves_ajustes()) {
        const QString s = clave.section(u'/', 0, 0);
        if (s != seccion) {
            r += "[" + s.toUtf8() + "]\r\n";
            seccion = s;
        }
        r += clave.section(u'/', 1).toUtf8() + "=" + valores.at(clave).toUtf8() + "\r\n";
    }
    return r + extra;
}

// The keys of a settings file as "seccion/clave" -> value (the last one wins).
inline tipo_valores_ini leer_ini_prueba(const QByteArray& texto) {
    tipo_valores_ini r;
    QString seccion;
    for (QByteArray linea : texto.split('\n')) {
        linea = linea.trimmed();
        if (linea.startsWith('[') && linea.endsWith(']')) {
            seccion = QString::fromUtf8(linea.mid(1, linea.size() - 2));
        } else if (const qsizetype igual = linea.indexOf('='); igual > 0) {
            r[seccion + u'/' + QString::fromUtf8(linea.left(igual))] =
                QString::fromUtf8(linea.mid(igual + 1));
        }
    }
    return r;
}

// What a start and a close must leave of the row: every value unchanged but
// the joystick choice, which needs a joystick to stay on.
inline tipo_valores_ini esperado_tras_cerrar(const tipo_valores_ini& escrito, int joysticks) {
    tipo_valores_ini r = escrito;
    if (joysticks == 0)
        r["opciones/apple2_joy"] = "0";
    return r;
}

// The keys whose value differs ("clave: escrito -> leido"), for failure messages.
inline QStringList diferencias_ini(const tipo_valores_ini& esperado,
                                   const tipo_valores_ini& leido) {
    QStringList r;
    for (const QString& clave : claves_ajustes()) {
        const auto e = esperado.find(clave);
        const auto l = leido.find(clave);
        const QString ve = e == esperado.end() ? QStringLiteral("(none)") : e->second;
        const QString vl = l == leido.end() ? QStringLiteral("(none)") : l->second;
        if (ve != vl)
            r << clave + ": " + ve + " -> " + vl;
    }
    return r;
}
