// Reading the game list file "games.json" into plain records. Nothing here
// touches the store: the loader (carga.h) copies a list only once all of it has
// been read without a fault, so a malformed list never leaves half a catalogue.
#pragma once

#include "catalogue/juegos.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The list header (element 0 of the root's "version" array).
struct tipo_cabecera_lista {
    QString version;                  // decimal integer text
    std::optional<QString> minimo;    // lowest program version, "0.99"
    std::optional<QString> novedades; // news text, "[RET]" for line breaks
    std::optional<QString> file_clean;
    QString dir_clean; // read only when file_clean is present

    bool operator==(const tipo_cabecera_lista&) const = default;
};

// What the update check needs: the header of a list whose "version" array
// holds exactly one element; num_cabeceras tells how many it holds.
struct tipo_version_lista {
    int num_cabeceras = 0;
    tipo_cabecera_lista cabecera;

    bool operator==(const tipo_version_lista&) const = default;
};

struct tipo_lista_leida {
    tipo_cabecera_lista cabecera;
    std::vector<tipo_final> juegos;           // in file order; availability fields zero
    std::vector<tipo_games_ref> games_ref{1}; // element 0 stays empty

    bool operator==(const tipo_lista_leida&) const = default;
};

// Each returns false on a fault, with error naming the member or the parse
// error in words for the user.
// The file's bytes (UTF-8, with or without a byte-order mark) as a JSON object.
bool analizar_lista(const QByteArray& datos, QJsonObject& raiz, QString& error);
bool leer_version_lista(const QJsonObject& raiz, tipo_version_lista& version, QString& error);
bool leer_lista_juegos(const QJsonObject& raiz, tipo_lista_leida& lista, QString& error);

// The whole file read at once, as the loader reads it, without wording any
// fault: it touches nothing of the active language, so it runs on any thread.
// A fault shows only as a flag; the loader reads the file again to word it.
struct tipo_lectura_lista {
    tipo_version_lista version; // as leer_version_lista gives it
    bool version_valida = false;
    tipo_lista_leida lista; // as leer_lista_juegos gives it
    bool lista_valida = false;
    // Where the games' availability fields were filled already (the base
    // and archive folders, Windows form); empty when they were not.
    QString comprobada_base, comprobada_zips;

    bool operator==(const tipo_lectura_lista&) const = default;
};
tipo_lectura_lista leer_lista_sin_textos(QByteArray datos);

// Integer value of a text as the list writes numbers: decimal, or hexadecimal
// after "$" or "0x"; surrounding blanks allowed. Hexadecimal texts of up to 32
// bits give their unsigned value.
std::optional<int64_t> entero_de_texto(const QString& texto);

// The program version a "minimo" text stands for: the text without its first
// "." as an integer ("0.99" gives 99, "1.0" gives 10).
std::optional<int64_t> version_minima(const QString& minimo);
