#include "sistema.h"

#include <windows.h>

int idioma_usuario() {
    return PRIMARYLANGID(GetUserDefaultLangID());
}

void devolver_memoria_libre() {
    // The process heap gives whole free regions back by itself.
}
