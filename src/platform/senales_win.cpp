#include "platform/senales.h"

// Windows ends a windowed program with window messages (close, end of
// session), which the toolkit turns into the main window's close or the end
// of its event loop; the program handles both. There is no signal to watch.
void vigilar_fin_de_sesion(void (*aviso)()) {
    (void)aviso;
}
