// Why a program could not be started. The platform layer only names the kind
// of failure (and the system's own words for it); the layers above word it for
// the user in the interface language. Standard C++ only, so the Windows side
// can use it without Qt.
#pragma once

enum class tipo_fallo_arranque {
    no_encontrado, // the program file does not exist
    sin_wine,      // a Windows program on a system where "wine" cannot be found
    no_arranca     // the system refused to start it (its reason in the detail)
};
