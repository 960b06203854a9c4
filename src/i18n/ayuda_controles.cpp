/*
 * Gives the controls help of a system number by searching a fixed table whose rows pair a number
 * with one of two shared titles and a body whose lines are split by "[RET]" markers. The matching
 * row's texts are converted from Latin-1, and the body is passed through con_saltos so that the
 * markers become the line breaks the header describes.
 */
#include "i18n/ayuda_controles.h"

#include "i18n/saltos.h"

namespace {

// One table row: the system number it serves, a pointer to one of the two title strings below, and
// the body text.
struct tipo_entrada {
    int32_t motor;
    const char* titulo;
    const char* cuerpo;
};

constexpr const char* teclas = "Default keys";
constexpr const char* joystick = "Default joystick keys";
// Rows are searched front to back, so if a number appeared twice only its first row could ever be
// returned.
constexpr tipo_entrada tabla[] = {
    {2, joystick,
     " - UP: Cursor up[RET] - DOWN: Cursor down[RET] - LEFT: Cursor left[RET]"
     " - RIGHT: Cursor right[RET] - Button: left alt"},
    {3, teclas,
     " - UP: Cursor up[RET] - DOWN: Cursor down[RET] - LEFT: Cursor left[RET]"
     " - RIGHT: Cursor right[RET] - Button: left control[RET] - F2: Start"},
    {4, joystick,
     " - UP: Cursor up[RET] - DOWN: Cursor down[RET] - LEFT: Cursor left[RET]"
     " - RIGHT: Cursor right[RET] - Button 1: left control[RET] - Button 2: left alt"},
    {5, teclas,
     " - UP: Cursor up[RET] - DOWN: Cursor down[RET] - LEFT: Cursor left[RET]"
     " - RIGHT: Cursor right[RET] - Button: left control"},
    {8, teclas,
     " - UP: Cursor up[RET] - DOWN: Cursor down[RET] - LEFT: Cursor left[RET]"
     " - RIGHT: Cursor right[RET] - Button A: A[RET] - Button B: S[RET]"
     " - Button C: Z[RET] - Button X: X[RET] - Button Y: C[RET] - Button L: Q[RET]"
     " - Button R: W[RET] - Start: 5"},
    {9, teclas,
     " - UP: Cursor up[RET] - DOWN: Cursor down[RET] - LEFT: Cursor left[RET]"
     " - RIGHT: Cursor right[RET] - Button A: Z[RET] - Button B: S[RET]"
     " - Button X: X[RET] - Button Y: A[RET] - Select: 1[RET] - Start: 5"},
    {10, teclas,
     " - Analog UP: Cursor up[RET] - Analog DOWN: Cursor down[RET]"
     " - Analog LEFT: Cursor left[RET] - Analog RIGHT: Cursor right[RET]"
     " - Button A: Left Control[RET] - Button B: Left Shift[RET]"
     " - Button C Up: A[RET] - Button C Down: S[RET] - Button C Left: Z[RET]"
     " - Button C Right: X[RET] - Z: 1[RET] - Start: 5"},
    {255, teclas,
     " - UP: Cursor up[RET] - DOWN: Cursor down[RET] - LEFT: Cursor left[RET]"
     " - RIGHT: Cursor right[RET] - Button 1: left control[RET]"
     " - Button 2: left alt[RET] - Button 3: left shift[RET] - Start 1: 1[RET]"
     " - Start 2: 2[RET] - Coin 1: 5[RET] - Coin 2: 6"},
};

} // namespace

tipo_ayuda ayuda_controles(int32_t motor) {
    for (const tipo_entrada& e : tabla) {
        if (e.motor == motor) {
            // Only the body goes through con_saltos; the titles hold no markers.
            return {QString::fromLatin1(e.titulo), con_saltos(QString::fromLatin1(e.cuerpo))};
        }
    }
    // A number with no row, such as 0 or 7, gives a default tipo_ayuda whose two strings are
    // empty.
    return {};
}
