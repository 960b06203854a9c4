/*
 * Gives libarchive the volumes of a set through its callback interface, with offset zero of each
 * volume at its RAR signature. abrir_fuentes_rar builds one tipo_fuente_rar per volume (path,
 * signature offset, a 64 KiB block), registers the five callbacks and chains the sources as
 * callback data in volume order, then opens the reader. When libarchive moves between volumes it
 * calls cambiar, which closes the old file and opens the next. Absolute seeks are shifted by
 * inicio and reported positions are reduced by it, so the bytes before the signature are never
 * seen. Each source owns its FILE handle, and the destructor closes any handle still open.
 */
#include "fuentes.h"

#include "cabeceras.h"

#include <archive.h>

namespace {

tipo_fuente_rar* fuente(void* d) {
    return static_cast<tipo_fuente_rar*>(d);
}

// The file is opened on first use, and every open seeks back to the signature, so a volume that is
// switched to again starts afresh.
int abrir(struct archive*, void* d) {
    tipo_fuente_rar* s = fuente(d);
    if (!s->f)
        s->f = fopen(s->ruta.c_str(), "rb");
    if (!s->f || fseeko(s->f, s->inicio, SEEK_SET) != 0)
        return ARCHIVE_FATAL;
    return ARCHIVE_OK;
}

la_ssize_t leer(struct archive*, void* d, const void** buf) {
    tipo_fuente_rar* s = fuente(d);
    if (!s->f)
        return -1;
    // Returns 0 at the end of the file, which libarchive takes as the end of this volume. The data
    // stays in bloque until the next read.
    const size_t n = fread(s->bloque.data(), 1, s->bloque.size(), s->f);
    if (n == 0 && ferror(s->f))
        return -1;
    *buf = s->bloque.data();
    return la_ssize_t(n);
}

la_int64_t buscar(struct archive*, void* d, la_int64_t desplazamiento, int desde) {
    tipo_fuente_rar* s = fuente(d);
    if (!s->f)
        return ARCHIVE_FATAL;
    // Only SEEK_SET is shifted. With inicio 40000, a seek to 10 goes to byte 40010 and 10 is
    // returned; SEEK_CUR and SEEK_END pass through.
    const int r = desde == SEEK_SET ? fseeko(s->f, s->inicio + desplazamiento, SEEK_SET)
                                    : fseeko(s->f, desplazamiento, desde);
    if (r != 0)
        return ARCHIVE_FATAL;
    return ftello(s->f) - s->inicio;
}

int cerrar(struct archive*, void* d) {
    tipo_fuente_rar* s = fuente(d);
    if (s->f)
        fclose(s->f);
    // Cleared so that abrir opens the file again and the destructor does not close it twice.
    s->f = nullptr;
    return ARCHIVE_OK;
}

// Either side may be null at the start or the end of the chain.
int cambiar(struct archive* a, void* d1, void* d2) {
    if (d1)
        cerrar(a, d1);
    return d2 ? abrir(a, d2) : ARCHIVE_OK;
}

} // namespace

tipo_fuente_rar::~tipo_fuente_rar() {
    if (f)
        fclose(f);
}

int abrir_fuentes_rar(struct archive* lector, const std::vector<std::string>& volumenes,
                      std::vector<std::unique_ptr<tipo_fuente_rar>>& fuentes) {
    fuentes.clear();
    for (const std::string& v : volumenes) {
        auto s = std::make_unique<tipo_fuente_rar>();
        s->ruta = v;
        bool rar5 = false;
        // A negative offset means no signature was found, and the whole open fails.
        s->inicio = buscar_firma_rar(v, rar5);
        if (s->inicio < 0)
            return ARCHIVE_FATAL;
        s->bloque.resize(1 << 16);
        fuentes.push_back(std::move(s));
    }
    archive_read_set_open_callback(lector, abrir);
    archive_read_set_read_callback(lector, leer);
    archive_read_set_seek_callback(lector, buscar);
    archive_read_set_close_callback(lector, cerrar);
    archive_read_set_switch_callback(lector, cambiar);
    for (size_t i = 0; i < fuentes.size(); ++i) {
        // The first source is set and the rest are appended, so libarchive reads the volumes in
        // the order given.
        const int r = i == 0 ? archive_read_set_callback_data(lector, fuentes[i].get())
                             : archive_read_append_callback_data(lector, fuentes[i].get());
        if (r != ARCHIVE_OK)
            return r;
    }
    return archive_read_open1(lector);
}
