#include "platform/teclado.h"

// Windows names the keys of the number row by their virtual keys "0" to "9"
// (48 to 57) under every layout; the keypad's are other virtual keys.
int digito_de_tecla(uint32_t, uint32_t tecla_virtual) {
    if (tecla_virtual < 0x30 || tecla_virtual > 0x39)
        return -1;
    return static_cast<int>(tecla_virtual - 0x30);
}
