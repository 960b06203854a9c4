#include "sistema.h"

#include <windows.h>

int idioma_usuario() {
    return PRIMARYLANGID(GetUserDefaultLangID());
}

void preparar_memoria(void*, size_t) {
    // Left to the system: the first write to each page maps it.
}

void devolver_memoria_libre() {
    // The process heap gives whole free regions back by itself.
}
