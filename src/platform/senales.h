// A desktop session that ends the program (SIGTERM, SIGINT on POSIX) must
// lead to the same close as the close button, so no setting is lost.
#pragma once

// From now on, such a request calls aviso() later on the thread that runs the
// event loop, never inside the signal handler. Call once, after the
// application object exists.
void vigilar_fin_de_sesion(void (*aviso)());
