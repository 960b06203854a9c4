#include "biblioteca_unrar.h"

// The vendor's 32-bit library, found in the program's folder.
const char* nombre_biblioteca_unrar() {
    return "UnRAR32.dll";
}
