// Operating-system facts the launcher asks for.
#pragma once

// Number of joysticks that answer a position query.
int contar_joysticks();

// The user's default language as a Windows primary language id
// (0x09 English, 0x0a Spanish, 0x07 German, 0x0c French, 0x10 Italian, ...).
int idioma_usuario();

// Hands the memory that the program has freed back to the system, where the
// allocator keeps it otherwise (after a large passing load).
void devolver_memoria_libre();
