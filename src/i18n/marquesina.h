// The contact line of the main window (Label6): a text per language, ending in
// the support address, that scrolls once after start-up, 20 characters at a
// time, one step per tick of Timer3.
//
// Usage: on each Timer3 tick, bool seguir; Label6->setText(paso_contacto(seguir));
// if (!seguir) stop Timer3. src/ui/ayuda.h wraps this as paso_marquesina.
#pragma once

#include <QString>
#include <cstdint>

// 1-based position of the next frame; 1 at program start, never reset.
extern int32_t contact_pos;
// The position at which the marquee stops (179 frames).
inline constexpr int32_t contact_fin = 180;
inline constexpr int contact_ancho = 20;

// The whole line of a language (Spanish 0, German 2, French 3, Italian 4,
// English for any other value), with correo_soporte in it.
QString texto_contacto(int idioma);
// The 20 characters of the line from 1-based position pos (fewer at its end).
QString marco_contacto(int idioma, int32_t pos);
// One step in idioma_ind: the frame at contact_pos, then contact_pos moves on;
// seguir turns false when the marquee has shown its last frame.
QString paso_contacto(bool& seguir);
