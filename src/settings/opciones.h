// The options that the main window holds in its controls (check boxes and the
// version selector). The window keeps this record in step with them; the core
// reads only the record, so it runs without a screen.
#pragma once

#include <array>

// Genre filter bits in check box order: "Aventura Gráfica", "Arcade", "3D",
// "Simulador", "Deportes", "Puzzles", "RPG", "Carreras".
inline constexpr std::array<int, 8> bits_genero = {1, 2, 4, 8, 16, 32, 64, 128};

struct tipo_opciones {
    bool pantalla_completa = false;        // CheckBox1
    bool sonido = true;                    // CheckBox14
    bool mensaje_info = true;              // CheckBox2
    bool avanzado = false;                 // CheckBox15
    bool comprobar_actualizaciones = true; // CheckBox11
    bool centrar_vertical = false;         // CheckBox19
    bool centrar_horizontal = false;       // CheckBox20
    std::array<bool, 8> generos = {true, true, true, true, true, true, true, true};
    // The version slot (0 = the game itself, 1..4 = alternative slots) that the
    // version selector's current item stands for; -1 when nothing is selected.
    int version = -1;
    // Catalogue index on the grid's current row; -1 when the row holds none.
    int juego_actual = -1;
};

extern tipo_opciones opciones;
