/*
 * Builds ZIP archives in memory with libarchive for the tests. hacer_zip opens a ZIP writer whose
 * output callback appends every block to one QByteArray, writes each entry in order, and then
 * closes and frees the writer. zip_de and zip_con fill in entries and pass them to hacer_zip;
 * rar_con hands the same one-file list to hacer_rar5.
 */
#include "zip_prueba.h"

#include "rar_hecho.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

namespace {

// Returning n reports every byte as taken, so libarchive never retries a partial write.
la_ssize_t anadir(archive*, void* destino, const void* datos, size_t n) {
    static_cast<QByteArray*>(destino)->append(static_cast<const char*>(datos), qsizetype(n));
    return la_ssize_t(n);
}

bool escribir_entrada(archive* a, const tipo_entrada_zip& e) {
    archive_entry* x = archive_entry_new();
    archive_entry_set_pathname(x, e.nombre.constData());
    if (e.hora)
        archive_entry_set_mtime(x, *e.hora, 0);
    if (e.enlace.isEmpty()) {
        archive_entry_set_filetype(x, AE_IFREG);
        archive_entry_set_perm(x, mode_t(e.permisos));
        archive_entry_set_size(x, e.datos.size());
    } else {
        archive_entry_set_filetype(x, AE_IFLNK);
        archive_entry_set_perm(x, 0777);
        archive_entry_set_symlink(x, e.enlace.constData());
    }
    bool ok = archive_write_header(a, x) == ARCHIVE_OK;
    // Only a regular file with content gets a data write; a link's target is already in its
    // header.
    if (ok && e.enlace.isEmpty() && !e.datos.isEmpty())
        ok = archive_write_data(a, e.datos.constData(), size_t(e.datos.size())) ==
             la_ssize_t(e.datos.size());
    archive_entry_free(x);
    return ok;
}

} // namespace

// Entries are written in the order given; writing stops at the first one that fails.
QByteArray hacer_zip(const std::vector<tipo_entrada_zip>& entradas) {
    QByteArray r;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    // The archive ends where its directory ends, as a file written by a
    // packer does: no padding to a whole block.
    archive_write_set_bytes_in_last_block(a, 1);
    bool ok = archive_write_open(a, &r, nullptr, anadir, nullptr) == ARCHIVE_OK;
    for (const tipo_entrada_zip& e : entradas)
        ok = ok && escribir_entrada(a, e);
    if (!ok)
        ADD_FAILURE() << "ZIP not made: " << archive_error_string(a);
    // Close runs even after a failure, so the writer is finished before being freed, and a failure
    // at close also empties the result.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok ? r : QByteArray();
}

QByteArray zip_de(const std::vector<std::pair<std::string, QByteArray>>& entradas) {
    std::vector<tipo_entrada_zip> e;
    for (const auto& [nombre, datos] : entradas)
        e.push_back({QByteArray::fromStdString(nombre), datos, {}, std::nullopt});
    return hacer_zip(e);
}

QByteArray zip_con(const QByteArray& texto) {
    return hacer_zip({{"CONTENIDO.TXT", texto}});
}

QByteArray rar_con(const QByteArray& texto) {
    return hacer_rar5({{"CONTENIDO.TXT", texto}});
}
