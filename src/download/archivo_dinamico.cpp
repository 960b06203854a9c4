#include "download/archivo_dinamico.h"

#include "download/extraccion.h"
#include "platform/biblioteca.h"
#include "platform/biblioteca_archivo.h"

#include <QStringList>
#include <string>

namespace {

QString unidos(std::span<const char* const> nombres) {
    QStringList lista;
    for (const char* n : nombres)
        lista << QString::fromUtf8(n);
    return lista.join(", ");
}

struct carga {
    void* archivo = nullptr;
    QString nombre_archivo;

    template <class F> void buscar(F& destino, const char* funcion) const {
        destino = reinterpret_cast<F>(buscar_funcion(archivo, funcion));
        if (!destino)
            fallar(funcion, error_biblioteca());
    }

    [[noreturn]] void fallar(const char* funcion, const QString& razon) const {
        liberar_biblioteca(archivo);
        throw error_extraccion(QString("La biblioteca %1 no contiene la funcion %2 (%3)")
                                   .arg(nombre_archivo, QString::fromUtf8(funcion), razon)
                                   .toStdString());
    }
};

} // namespace

tipo_api_archivo cargar_api_archivo(std::span<const char* const> bibliotecas) {
    carga c;
    QStringList razones;
    for (const char* nombre : bibliotecas) {
        c.archivo = cargar_biblioteca(QString::fromUtf8(nombre));
        if (c.archivo) {
            c.nombre_archivo = QString::fromUtf8(nombre);
            break;
        }
        razones << error_biblioteca();
    }
    if (!c.archivo)
        throw error_extraccion(QString("No se puede cargar la biblioteca %1 (%2)")
                                   .arg(unidos(bibliotecas), razones.join("; "))
                                   .toStdString());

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
    a.biblioteca = c.archivo;
    return a;
}

const tipo_api_archivo& api_archivo() {
    // A throwing initialiser leaves the static unset: the next call retries.
    static const tipo_api_archivo api = cargar_api_archivo(nombres_biblioteca_archivo());
    return api;
}
