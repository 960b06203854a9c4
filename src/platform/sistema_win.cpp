#include "sistema.h"

#include <windows.h>

int idioma_usuario() {
    return PRIMARYLANGID(GetUserDefaultLangID());
}
