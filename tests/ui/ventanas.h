// Real windows on the offscreen platform, on a fresh base folder, with a
// small catalogue the test makes.
#pragma once

#include "base_temporal.h"
#include "texto_legible.h"
#include "ui/imagenes.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "ui/tform4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class QApplication;

QApplication& aplicacion();

struct Ventanas : ::testing::Test {
    std::unique_ptr<base_temporal> base;
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm2> f2;
    std::unique_ptr<TForm4> f4;

    void SetUp() override;
    void TearDown() override;

    // Writes "tarnyx.ini" into the base folder before the windows exist.
    void ajustes(const QByteArray& ini);
    // Creates the windows in the program's order (the main window's create
    // handler reads the settings).
    void crear();
    // Adds a catalogue entry; returns its index.
    int juego(const QString& nombre, int motor = 0, int tipo = 1, bool mal = false,
              const QString& cdrom = QString());
    // What the first show does with the catalogue made by juego(): order and list.
    void listar();
    // Selects a grid row as the user does.
    void elegir_fila(int fila);
    // The grid row that lists catalogue index n, -1 if none.
    int fila_de(int n) const;
};
