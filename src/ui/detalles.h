// What the details panel shows for a game, worked out without the window:
// the items of the version selector, the preview file and the slideshow step,
// which extras buttons apply, and the opening of extra files. The main window
// (tform1_detalles.cpp) puts the results into its controls.
#pragma once

#include <QString>
#include <vector>

// Systems whose games offer a version selector: MS-DOS, ScummVM, Windows 98,
// SNES, N64.
bool sistema_con_versiones(int motor);

// The language byte (nref AND 0xFF0000) that marks a version in an interface
// language; 0 for English, which has none.
int bandera_idioma(int idioma);

// One item of the version selector and the slot it stands for (0 = the game
// itself, 1 ... 4 = its alternative slots). The accessors and the launch read
// the slot, never the item's position, so a skipped slot cannot shift them.
struct tipo_item_version {
    QString texto;
    int slot;
};

struct tipo_lista_versiones {
    std::vector<tipo_item_version> items; // empty: the game has no versions
    int elegido = 0;                      // item selected at first
    // Whether the selector is shown: at least one version was listed.
    bool visible() const { return items.size() > 1; }
};

// The version items of game n under system motor, with the item preselected
// for the interface language: item 0 the game itself (labelled with the
// original name of slot 1's record), then the filled slots in order, leaving
// out under ScummVM those flagged not to be offered there. The last version
// in the interface language is preselected; none in English.
tipo_lista_versiones lista_versiones(int n, int motor, int idioma);

// The three-digit screenshot number: 7 -> "007", 42 -> "042", 100 -> "100".
QString calc_image_num(int k);

// Screenshot k of game n: dir_imgs + image name + "_" + number + ".png".
QString ruta_captura(int n, int k);
// The one preview of a QMX machine: dir_qmx + "preview\" + dir + ".png".
QString ruta_preview_qmx(int n);

// The preview on selecting game n under system motor. An empty file means
// the black preview.
struct tipo_vista_previa {
    QString fichero;
    bool borrosa = false;
    bool diapositivas = false; // the slideshow runs from screenshot 0
};
tipo_vista_previa vista_previa(int n, int motor);

// One slideshow step from screenshot image_num: the next one, or back to the
// first when the next is missing. existe is false when even the first one is
// missing (the picture then stays as it is).
struct tipo_paso_diapositivas {
    int image_num;
    QString fichero;
    bool existe;
};
tipo_paso_diapositivas paso_diapositivas(int n, int image_num);

// The company, year and extras buttons of game n (manuals and guides of the
// chosen version; maps always the game's own).
struct tipo_extras {
    bool manual = false;
    bool guia = false;
    bool mapa = false;
    QString company;
    QString year;
};
tipo_extras extras_de(int n);

// Opens every "$"-separated file of names in folder with the desktop's
// registered program. For a missing file the extras download of the game on
// the grid's row is offered (descargar_juego kind 2) and the file is opened
// when it arrived; else it is skipped. A name that would leave the folder
// (absolute, or with a ".." part) is skipped.
void abrir_ficheros_separados(const QString& nombres, const QString& carpeta);
