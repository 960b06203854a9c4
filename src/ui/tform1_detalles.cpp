// The details panel of the main window: company and year, the preview and
// its slideshow, the version selector and the extras buttons of the game on
// the grid's current row. What to show is worked out in detalles.cpp.
#include "ui/tform1.h"

#include "catalogue/juegos.h"
#include "i18n/idiomas.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "ui/detalles.h"
#include "ui/imagenes.h"
#include "ui/partidas_juego.h"
#include "ui/vista_previa.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

// Connects the slideshow timer and the manual, guide and map pictures to their handlers;
// conectar_eventos calls it while wiring the rest of the window.
void TForm1::conectar_detalles() {
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Image4, &TImagen::clicked, this, &TForm1::Image4Click);
    connect(Image3, &TImagen::clicked, this, &TForm1::Image3Click);
    connect(Image5, &TImagen::clicked, this, &TForm1::Image5Click);
}

void TForm1::detalles_juego() {
    // The slideshow stops first, so a tick meant for the previous game cannot paint its picture
    // over the new preview.
    Timer1->stop();
    const int n = numero_juego();
    // With an empty catalogue or no game on the current row, the preview is blanked, the action
    // pictures are hidden and the saved-games panel gets -1.
    if (total_juegos == 0 || n == -1) {
        poner_en_blanco(Image1);
        for (TImagen* i : {Image3, Image4, Image5, Image7, Image8})
            i->hide();
        Panel2->mostrar(-1);
        return;
    }
    // Versions, the setup picture and extras are rebuilt only when the row holds a different game,
    // so a repeated click keeps the version the user chose.
    if (n != old_game) {
        Image7->hide();
        if (sistema_con_versiones(main_config.motor)) {
            ComboBox1->hide();
            poner_versiones(n);
            // Only on the MS-DOS system does the setup picture appear, and only when the game has
            // a setup entry.
            if (main_config.motor == motor_msdos_)
                Image7->setVisible(!juego_setup(n).isEmpty());
        } else {
            quitar_versiones();
        }
        comprobar_extras(n);
    }
    old_game = n;
    Panel2->mostrar(n);

    const tipo_vista_previa v = vista_previa(n, main_config.motor);
    if (v.fichero.isEmpty()) {
        poner_en_blanco(Image1);
        return;
    }
    mostrar_captura(Image1, v.fichero, v.borrosa);
    // A slideshow always starts again from image 0 on each refresh.
    if (v.diapositivas) {
        image_num = 0;
        Timer1->start();
    }
}

void TForm1::poner_versiones(int n) {
    const tipo_lista_versiones l = lista_versiones(n, main_config.motor, idioma_ind);
    if (l.items.empty()) {
        quitar_versiones();
        return;
    }
    // Filling the list is not the user's choice of a version.
    const QSignalBlocker bloqueo(ComboBox1);
    ComboBox1->clear();
    for (const tipo_item_version& item : l.items)
        ComboBox1->addItem(item.texto, item.slot);
    ComboBox1->setCurrentIndex(l.elegido);
    // The record keeps the slot of the chosen item, not its index; items is non-empty here, so
    // elegido indexes it.
    opciones.version = l.items[size_t(l.elegido)].slot;
    ComboBox1->setVisible(l.visible());
}

void TForm1::quitar_versiones() {
    // A game whose versions are not listed is played as itself, never in a
    // version left selected for the game shown before.
    const QSignalBlocker bloqueo(ComboBox1);
    ComboBox1->clear();
    opciones.version = -1;
}

void TForm1::detalles_version() {
    Timer1->stop();
    // The restart puts the next tick a full interval away from this immediate step, which starts
    // from image_num -1 for the new version.
    Timer1->start();
    image_num = -1;
    Timer1Timer();
    const int n = numero_juego();
    if (n < 0)
        return;
    Image7->setVisible(!juego_setup(n).isEmpty());
    // Focus goes to the system box, which keeps it, and only while the window is visible.
    if (isVisible())
        GroupBox7->setFocus();
    comprobar_extras(n);
    Panel2->mostrar(n);
}

void TForm1::Timer1Timer() {
    const int n = numero_juego();
    if (n < 0)
        return;
    // The step returns the next index even when that picture is missing; the previous picture then
    // stays up.
    const tipo_paso_diapositivas p = paso_diapositivas(n, image_num);
    image_num = p.image_num;
    if (p.existe)
        mostrar_captura(Image1, p.fichero, juego_mal(n));
}

void TForm1::comprobar_extras(int n) {
    const tipo_extras x = extras_de(n);
    Image4->setVisible(x.manual);
    Image3->setVisible(x.guia);
    Image5->setVisible(x.mapa);
    // Company and year are refreshed here too, so they change only when extras are checked.
    Label3->setText(x.company);
    Label4->setText(x.year);
}

void TForm1::abrir_extras(const QString& nombres, const QString& carpeta) {
    abrir_ficheros_separados(nombres, carpeta);
    // After the files are opened, the grid gets the keyboard back.
    enfocar_rejilla();
}

void TForm1::Image4Click() {
    const int n = numero_juego();
    if (n >= 0)
        abrir_extras(juego_manual(n), main_config.dir_manual);
}

void TForm1::Image3Click() {
    const int n = numero_juego();
    if (n >= 0)
        abrir_extras(juego_guia(n), main_config.dir_guias);
}

void TForm1::Image5Click() {
    const int n = numero_juego();
    // Map names come straight from the game record, unlike manual and guide.
    if (n >= 0)
        abrir_extras(games_final[size_t(n)].map, main_config.dir_mapas);
}
