// Whether this system makes symbolic links. Windows makes them only with a
// privilege (or in developer mode), and Wine's CreateSymbolicLinkW says it
// made one and makes nothing: there a link member cannot come out as a link.
#pragma once

#include <QString>

// Tries one in `carpeta` (which must exist) and removes it again.
bool hay_enlaces_simbolicos(const QString& carpeta);
