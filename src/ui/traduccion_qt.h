// Qt's own texts (the standard buttons of message boxes, the file and folder
// pickers, the context menus of edit fields) in the interface language, from
// the translations Qt ships.
#pragma once

// Replaces the Qt translation in use by that of the language (0 ... 4, the
// order of idioma_ind; English for any other value). Needs the application
// object; without it, or without the translation file, Qt keeps its English.
// True when the language's translation is in place (English always is).
bool cargar_traduccion_qt(int idioma);

// The Qt locale name of an interface language ("es", "en", "de", "fr", "it").
const char* nombre_local_qt(int idioma);
