/*
 * Binds by name the libarchive functions that the extractor uses to read seekable zip archives and
 * write their entries to disk. The library is loaded through tipo_carga_biblioteca from a list of
 * candidate names, and the loader is given error_extraccion as its error type. api_archivo builds
 * one process-wide table on first use and hands out the same table after that.
 */
#include "download/archivo_dinamico.h"

#include "download/carga_biblioteca.h"
#include "download/extraccion.h"
#include "platform/biblioteca_archivo.h"

tipo_api_archivo cargar_api_archivo(std::span<const char* const> bibliotecas) {
    const tipo_carga_biblioteca<error_extraccion> c(bibliotecas);
    tipo_api_archivo a;
    c.buscar(a.read_new, "archive_read_new");
    c.buscar(a.read_free, "archive_read_free");
    c.buscar(a.read_support_format_zip_seekable, "archive_read_support_format_zip_seekable");
    c.buscar(a.read_open_filename, "archive_read_open_filename");
    c.buscar(a.read_next_header, "archive_read_next_header");
    c.buscar(a.read_data_block, "archive_read_data_block");
    c.buscar(a.write_disk_new, "archive_write_disk_new");
    c.buscar(a.write_disk_set_options, "archive_write_disk_set_options");
    c.buscar(a.write_header, "archive_write_header");
    c.buscar(a.write_data_block, "archive_write_data_block");
    c.buscar(a.write_finish_entry, "archive_write_finish_entry");
    c.buscar(a.write_close, "archive_write_close");
    c.buscar(a.write_free, "archive_write_free");
    c.buscar(a.error_string, "archive_error_string");
    c.buscar(a.filter_bytes, "archive_filter_bytes");
    c.buscar(a.entry_pathname, "archive_entry_pathname");
    c.buscar(a.entry_hardlink, "archive_entry_hardlink");
    c.buscar(a.entry_symlink, "archive_entry_symlink");
    c.buscar(a.entry_filetype, "archive_entry_filetype");
    c.buscar(a.entry_copy_hardlink, "archive_entry_copy_hardlink");
    c.buscar(a.entry_copy_pathname, "archive_entry_copy_pathname");
    // The table carries the loader's library handle along with the function pointers.
    a.biblioteca = c.biblioteca;
    return a;
}

const tipo_api_archivo& api_archivo() {
    // A throwing initialiser leaves the static unset: the next call retries.
    static const tipo_api_archivo api = cargar_api_archivo(nombres_biblioteca_archivo());
    return api;
}
