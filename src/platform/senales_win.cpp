#include "platform/senales.h"

// Windows ends a windowed program with window messages (close, end of
// session), which the toolkit already turns into the main window's close and
// the application's session signals; there is no signal to watch.
void vigilar_fin_de_sesion(void (*aviso)()) {
    (void)aviso;
}
