// One user's machine for a journey: a fresh base folder, the local HTTPS
// server with an account ("demo01", password "secreto") and the files it
// offers, the credential store emptied, and the program started and closed
// as the user does, with the user (usuario.h) answering its dialogs.
#pragma once

#include "usuario.h"

#include "download/test_descarga_servidor.h"
#include "ui/imagenes.h"
#include "ui/programa.h"
#include "ui/tform1.h"

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class Viaje : public ::testing::Test {
protected:
    std::unique_ptr<base_temporal> base;
    std::unique_ptr<servidor_prueba> srv;
    std::unique_ptr<TUsuario> usuario;
    std::unique_ptr<tipo_ventanas> programa;

    void SetUp() override;
    void TearDown() override;

    // The section "servidor" of the settings file, pointing at the local server.
    QByteArray seccion_servidor() const;
    // Writes "tarnyx.ini": the given sections, then the server's.
    void ajustes(const QByteArray& secciones = {});

    // Starting the program: its windows are created (the settings are read,
    // list_descarga is filled), then the main window is shown (the game list
    // is loaded). The dialogs expected at the show are queued in between.
    void crear();
    void mostrar();
    void arrancar() { crear(), mostrar(); }
    // The user closes the main window; the program ends. What a new process
    // would start with comes back: an empty catalogue and the marquee at its
    // beginning.
    void cerrar();
    TForm1& f1() const { return *programa->form1; }

    // Everything the user met that the journey did not expect (and, with
    // pendientes, what was expected and never came); fails the test if any.
    void sin_faltas(bool pendientes = true);

    // The server's requests with this method and path.
    int peticiones(const std::string& metodo, const std::string& ruta) const {
        return srv->contar(metodo, ruta);
    }
    // The grid row that lists a game by name, -1 if none.
    int fila(const QString& nombre) const;
    void elegir_fila(int fila);
    void pulsar(QWidget* w);
    void doble_clic_en_fila(int fila);
};

// A small PNG picture, for the preview images.
QByteArray png_de_prueba(QRgb color);
