// Loading the game list "games.json" of the base folder into the catalogue
// store, once per run, when the main window is first shown. The window then
// sorts the display order (ordenar_juegos) and fills the list (mostrar_juegos).
#pragma once

#include <QByteArray>
#include <QString>

struct tipo_lista_leida;

// Set by the load, with ficheros_clean and dirs_clean (settings/ajustes.h).
extern QString list_version; // the list header's "version"

// The game list file of a base folder (Windows form, ending with "\").
QString ruta_lista_juegos(const QString& dir_base);

// What the main window does with its controls after the load.
struct tipo_resultado_carga {
    // The user declined to download a missing list: hide Image3, Image4, Image5,
    // Image7, Image8, CheckBox9, CheckBox10, CheckBox11, CheckBox15 and disable
    // GroupBox1 and GroupBox3.
    bool ocultar_controles = false;
    // The text for Label7 ("List v" + version); empty: leave Label7 as it is.
    QString texto_label7;
};

// The whole load: update check (when opciones.comprobar_actualizaciones),
// download of a missing list, news, minimum program version, clean-up lists,
// the games, the QMX machines and the availability check. A malformed list is
// reported and leaves the catalogue empty. More games than the store holds end
// the program.
tipo_resultado_carga pillar_juegos();

// The part of the load that needs no base folder and no server, for a list
// document held in memory: read it whole (false, with the fault in words for
// the user, when it is malformed) ...
bool leer_documento_lista(const QByteArray& datos, tipo_lista_leida& lista, QString& error);
// ... and put it into the store, counters and version slots, followed by the
// QMX machines. False, with the store untouched, when it holds more games
// than the store has room for. The availability check is the caller's.
bool poner_lista_en_catalogo(tipo_lista_leida& lista);

// The program's own version and its number for the minimum-version test.
inline constexpr const char16_t* version_programa = u"v0.98β";
int numero_version_programa();
