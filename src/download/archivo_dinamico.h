// libarchive, loaded on the first ZIP unpacking instead of linked: most
// starts of the program unpack nothing, and linking it (with the libraries it
// brings) costs every start. The pointers take their types from the headers,
// so every call keeps the library's own signature.
#pragma once

#include <archive.h>
#include <archive_entry.h>
#include <span>

struct tipo_api_archivo {
    void* biblioteca = nullptr; // libarchive, never unloaded
    decltype(&::archive_read_new) read_new = nullptr;
    decltype(&::archive_read_free) read_free = nullptr;
    decltype(&::archive_read_support_format_zip_seekable) read_support_format_zip_seekable =
        nullptr;
    decltype(&::archive_read_open_filename) read_open_filename = nullptr;
    decltype(&::archive_read_next_header) read_next_header = nullptr;
    decltype(&::archive_read_data_block) read_data_block = nullptr;
    decltype(&::archive_write_disk_new) write_disk_new = nullptr;
    decltype(&::archive_write_disk_set_options) write_disk_set_options = nullptr;
    decltype(&::archive_write_header) write_header = nullptr;
    decltype(&::archive_write_data_block) write_data_block = nullptr;
    decltype(&::archive_write_finish_entry) write_finish_entry = nullptr;
    decltype(&::archive_write_close) write_close = nullptr;
    decltype(&::archive_write_free) write_free = nullptr;
    decltype(&::archive_error_string) error_string = nullptr;
    decltype(&::archive_filter_bytes) filter_bytes = nullptr;
    decltype(&::archive_entry_pathname) entry_pathname = nullptr;
    decltype(&::archive_entry_hardlink) entry_hardlink = nullptr;
    decltype(&::archive_entry_symlink) entry_symlink = nullptr;
    decltype(&::archive_entry_filetype) entry_filetype = nullptr;
    decltype(&::archive_entry_copy_hardlink) entry_copy_hardlink = nullptr;
    decltype(&::archive_entry_copy_pathname) entry_copy_pathname = nullptr;
};

// The library of this system, loaded on the first call from any thread and
// kept for the life of the program. Throws error_extraccion naming the
// library and the system's reason when it or one of its calls is missing;
// a later call tries again.
const tipo_api_archivo& api_archivo();

// Loads the first of the libarchive files that loads, and finds every call
// in it. What api_archivo does once with this system's names; throws as it
// does.
tipo_api_archivo cargar_api_archivo(std::span<const char* const> bibliotecas);
