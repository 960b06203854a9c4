// The program's visual style. Outside Windows it is Fusion, with its group
// box frame drawn from the same picture, read without asking every image
// plugin about it. Reading that picture the toolkit's way loads the JPEG,
// GIF and icon plugins (and their libraries) to ask each whether it reads a
// PNG before the built-in reader does; the main window's first paint waited
// for that, though nothing it shows needs those plugins.
#pragma once

#include <QStringList>

class QStyle;

// The styles the program prefers here, best first: Windows 11 (or Vista) on
// Windows, Fusion elsewhere.
QStringList estilos_preferidos();
// A new object of the first of them that is available (Fusion as above);
// null when none is. The application's style and every scaled window's
// style are made by it.
QStyle* nuevo_estilo();
