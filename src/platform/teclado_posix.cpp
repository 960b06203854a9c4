#include "platform/teclado.h"

// X11 and Wayland give the key's XKB key code as the scan code, the same for
// every layout: the number row, keys "1" to "9" and then "0", is 10 to 19.
// The virtual key is the symbol typed, which follows the layout.
int digito_de_tecla(uint32_t codigo_escaneo, uint32_t) {
    if (codigo_escaneo < 10 || codigo_escaneo > 19)
        return -1;
    return static_cast<int>(codigo_escaneo - 9) % 10;
}
