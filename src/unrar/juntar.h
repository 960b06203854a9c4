// A solid RAR 1.5 - 4.x set of several volumes as one single-volume archive
// in a temporary file, for unarr, which reads one file from its start: the
// main header, each member's first header with the sizes and CRC of the
// whole member and the packed data of all its parts in a row, and the end.
#pragma once

#include "cabeceras.h"

#include <string>
#include <vector>

// `partes` are the parts as the volumes' headers gave them, in order;
// `posiciones` gets, for each whole member (as the set's members are joined
// for extraction), where its header starts in the new file. The file is
// made in the system's temporary folder; the caller removes it. False, with
// the interface's code, when it cannot be made.
bool juntar_volumenes(const std::vector<std::string>& volumenes,
                      const std::vector<tipo_cabecera_rar>& partes, std::string& temporal,
                      std::vector<int64_t>& posiciones, int& codigo);
