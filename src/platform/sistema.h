// Operating-system facts the launcher asks for.
#pragma once

#include <cstddef>

// Number of joysticks that answer a position query.
int contar_joysticks();

// The user's default language as a Windows primary language id
// (0x09 English, 0x0a Spanish, 0x07 German, 0x0c French, 0x10 Italian, ...).
int idioma_usuario();

// Hands the memory that the program has freed back to the system, where the
// allocator keeps it otherwise (after a large passing load).
void devolver_memoria_libre();

// Has the system map the pages of a region for writing now, from the calling
// thread, instead of one fault at a time at the first write to each page.
// Nothing is written; where the system cannot, nothing happens.
void preparar_memoria(void* inicio, size_t largo);
