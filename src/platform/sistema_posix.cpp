#include "sistema.h"

#include <QLocale>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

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

void preparar_memoria(void* inicio, size_t largo) {
#ifdef MADV_POPULATE_WRITE
    // Only whole pages inside the region.
    const auto pagina = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t desde = (reinterpret_cast<uintptr_t>(inicio) + pagina - 1) & ~(pagina - 1);
    const uintptr_t hasta = (reinterpret_cast<uintptr_t>(inicio) + largo) & ~(pagina - 1);
    if (hasta > desde)
        madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_POPULATE_WRITE);
#else
    (void)inicio;
    (void)largo;
#endif
}

void devolver_memoria_libre() {
#ifdef __GLIBC__
    // glibc keeps freed pages below the top of each heap resident until asked.
    malloc_trim(0);
#endif
}
