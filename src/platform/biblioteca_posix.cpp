#include "biblioteca_unrar.h"

// Built beside the program from src/unrar; a system copy is found too.
const char* nombre_biblioteca_unrar() {
    return "libunrar.so";
}
