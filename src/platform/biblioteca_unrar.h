// Which UnRAR library this system loads. No Qt here: the Windows side is
// compile-checked without it.
#pragma once

// File name of the UnRAR library ("libunrar.so", "UnRAR32.dll").
const char* nombre_biblioteca_unrar();
