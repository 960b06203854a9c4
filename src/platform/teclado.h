// Keys by their place on the keyboard, whatever symbol the layout gives them.
#pragma once

#include <cstdint>

// The digit of a key of the main keyboard's number row (0 to 9) from the
// codes the window system gives a key event, its scan code and its virtual
// key; -1 for any other key, the keypad's included. The French layout, for
// one, types "&", "é" and the like on that row without Shift.
int digito_de_tecla(uint32_t codigo_escaneo, uint32_t tecla_virtual);
