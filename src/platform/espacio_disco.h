// What a large download asks of the disk it writes to: the free space there
// (checked before the first byte, so that a file that cannot fit never fills
// the disk) and its bytes safely on it before it replaces a file the user
// has. Standard types only, so the Windows side compiles without Qt. Host
// paths in UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct tipo_disco {
    // Bytes this user may still write there; -1 when the system does not say.
    int64_t libre = -1;
    // The same text for two paths on one disk; empty when not known.
    std::string id;
};

// The disk that holds a host path: the path itself, or the nearest folder
// above it that exists (a file not made yet).
tipo_disco disco_de(const std::string& ruta_host);

// Tests stand a disk of their own in for the system's (an empty function
// restores the system's).
void sustituir_disco_de(std::function<tipo_disco(const std::string& ruta_host)> f);

// Has the system put the file's written bytes on the disk; false when it
// could not.
bool volcar_a_disco(const std::string& ruta_host);

// The system's own answers, one file per system.
tipo_disco disco_del_sistema(const std::string& ruta_host);
