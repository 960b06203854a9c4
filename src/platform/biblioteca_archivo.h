// Which libarchive this system loads on the first unpacking of a ZIP
// archive. No Qt here: the Windows side is compile-checked without it.
#pragma once

#include <span>

// File names of libarchive, tried in order.
std::span<const char* const> nombres_biblioteca_archivo();
