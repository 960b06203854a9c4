#include "sistema.h"

#include <windows.h>

int idioma_usuario() {
    return PRIMARYLANGID(GetUserDefaultLangID());
}

void preparar_memoria(void*, size_t) {
    // Left to the system: the first write to each page maps it.
}

void preparar_fuentes() {
    // The toolkit asks the system for fonts through its own calls here.
}

void devolver_memoria_libre() {
    // The process heap gives whole free regions back by itself.
}
