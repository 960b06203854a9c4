#include "sistema.h"

#include <QLocale>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int idioma_usuario() {
    // The Windows primary language ids, so one mapping serves both systems.
    switch (QLocale::system().language()) {
    case QLocale::Spanish:
        return 0x0a;
    case QLocale::English:
        return 0x09;
    case QLocale::German:
        return 0x07;
    case QLocale::Dutch:
        return 0x13;
    case QLocale::French:
        return 0x0c;
    case QLocale::Italian:
        return 0x10;
    case QLocale::Portuguese:
        return 0x16;
    case QLocale::Catalan:
        return 0x03;
    case QLocale::Basque:
        return 0x2d;
    case QLocale::Galician:
        return 0x56;
    default:
        return 0x00;
    }
}

void devolver_memoria_libre() {
#ifdef __GLIBC__
    // glibc keeps freed pages below the top of each heap resident until asked.
    malloc_trim(0);
#endif
}
