// Windows-form paths. The program composes every path as on Windows
// ("Z:\home\ana\tarnyx\games.json" on POSIX, drive Z: being the root); only
// this layer turns them into host paths, at the last moment.
#pragma once

#include <QString>

struct tipo_contencion;

// Host path for a Windows-form path. On POSIX: drive letter dropped, "\" made
// "/", and each missing component looked up without regard to case (as
// Windows and Wine do). A host path given here is returned unchanged.
QString ruta_host(const QString& ruta_windows);

// Windows form of a host path (for paths that come in: the program folder,
// file and folder pickers). On Windows: unchanged but for "/" made "\".
QString ruta_windows(const QString& ruta_host);

// A Windows-form path as the user of this system reads it (the host path on
// POSIX: "/home/ana/tarnyx/extras/" for "Z:\home\ana\tarnyx\extras\"; the
// path itself on Windows), and what the user typed or picked back in
// Windows form.
QString ruta_visible(const QString& ruta_windows);
QString ruta_de_visible(const QString& texto);

// The base folder in Windows form with a trailing "\": TARNYX_BASE (a host
// folder: tests, the demo, a user's choice) when set; else the program's own
// folder when the program may write there and no installer put it there (a
// portable copy); else the user's data folder (an installed program), which
// the caller creates.
QString carpeta_programa();

// The file an installer leaves beside the program. A per-user install lives
// in a folder its user may write (%LOCALAPPDATA%\Programs\Tarnyx), and an
// elevated program may write to Program Files; the user's games and saves
// belong in the user's data folder all the same, where an uninstall or an
// update of the program does not reach them.
inline constexpr char marca_instalacion[] = "tarnyx-installed.txt";

// The same choice for a program whose own folder is the host folder given.
QString elegir_carpeta_base(const QString& carpeta_propia);

// The running program's own folder in Windows form with a trailing "\",
// whatever TARNYX_BASE says: where the libraries shipped with it are.
QString carpeta_ejecutable();

// The containment rule of platform/nombres_miembro.h for a name the program
// holds as text (a folder from the game list, a name from the settings).
bool nombre_contenido(const QString& nombre, const tipo_contencion& c);
