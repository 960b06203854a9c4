// The files of a folder tree, and copies between trees, for the folders a
// game writes into. Windows-form paths, as everywhere above this layer.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct tipo_fichero_arbol {
    QStringList partes; // the name's components as on disk, from the folder down
    int64_t tamano = 0;
    int64_t modificado = 0; // ticks of the file clock, to compare with another walk's
};

// Every regular file below the folder. Links are neither followed nor
// listed, nor is anything that is not a file or a folder: what a game made
// there may lead anywhere. Empty when the folder does not exist.
std::vector<tipo_fichero_arbol> ficheros_del_arbol(const QString& carpeta);

// One regular file below raiz as ficheros_del_arbol would list it; nothing
// for anything else, a link included.
std::optional<tipo_fichero_arbol> fichero_del_arbol(const QString& raiz, const QStringList& partes);

// The names of the entries of one folder (files, folders, links), not
// sorted. Empty when the folder does not exist.
QStringList entradas_de_carpeta(const QString& carpeta);

// The local time of a file's last change; invalid when it does not exist.
QDateTime fecha_de_fichero(const QString& ruta);

// Copies a file into place below the folder raiz (destino is raiz + "\" +
// the components), keeping the time of its last change. The folders on the
// way are created; none of them may be a link, so nothing is written
// outside raiz. The copy is written aside and renamed, so a failure leaves
// the old file whole. False when it could not be copied.
bool copiar_fichero_debajo(const QString& origen, const QString& raiz, const QStringList& partes);

// Deletes a file below raiz reached without passing through a link; a
// missing file counts as done.
bool borrar_fichero_debajo(const QString& raiz, const QStringList& partes);

// Deletes the empty folders below raiz (not raiz itself).
void borrar_carpetas_vacias_debajo(const QString& raiz);
