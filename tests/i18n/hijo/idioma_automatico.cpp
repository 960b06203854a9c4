// Prints the interface language chosen in automatic mode from the locale of
// the environment it runs in (LC_ALL, LANG), for the language tests.
#include "i18n/idiomas.h"
#include "settings/config.h"

#include <cstdio>

int main() {
    idioma_sel = idioma_automatico;
    seleccionar_idioma();
    std::printf("%d\n", int(idioma_ind));
    return 0;
}
