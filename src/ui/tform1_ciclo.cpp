// The main window's life: the create handler, the first show, scaling and
// the close handler.
#include "ui/tform1.h"

#include "catalogue/carga.h"
#include "catalogue/juegos.h"
#include "catalogue/vista.h"
#include "inicio/parciales.h"
#include "inicio/principal.h"
#include "interaccion/trabajo.h"
#include "settings/ajustes.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "ui/cierre.h"
#include "ui/escala.h"
#include "ui/idioma_ventanas.h"
#include "ui/imagenes.h"
#include "ui/lista_juegos.h"
#include "ui/primera_pintura.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace {
constexpr int alto_fila = 24;
constexpr int ancho_rejilla = 434;
} // namespace

void TForm1::form_create() {
    old_game = -1;
    setWindowTitle(QStringLiteral("Tarnyx ") + QString::fromUtf16(version_programa));
    form_principal_create();
    cambiar_idioma_principal();
    poner_ajustes_en_controles();
    instalar_pintor();
    // Fires once after start-up and stops itself; afterwards only type-ahead
    // keys start it.
    Timer2->start();
}

// Puts main_config and the options record into the controls, in the order the
// settings file lists them. Each control's handler runs as if clicked, so the
// mirrored fields and the per-system controls follow; the catalogue is still
// empty, so no list is built.
void TForm1::poner_ajustes_en_controles() {
    const auto cajas = generos();
    for (size_t i = 0; i < cajas.size(); ++i)
        cajas[i]->setChecked(opciones.generos[i]);

    // A stored system with no button selects none. Clearing first makes the
    // stored one's handler run even when it was the design's choice.
    const auto botones = sistemas();
    for (QRadioButton* b : botones) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    for (size_t i = 0; i < botones.size(); ++i)
        if (tabla_sistemas[i].motor == main_config.motor)
            botones[i]->setChecked(true);

    CheckBox1->setChecked(opciones.pantalla_completa);
    CheckBox14->setChecked(opciones.sonido);
    CheckBox2->setChecked(opciones.mensaje_info);
    CheckBox15->setChecked(opciones.avanzado);
    CheckBox9->setChecked(main_config.mostrar_funcionan);
    CheckBox11->setChecked(opciones.comprobar_actualizaciones);
    CheckBox19->setChecked(opciones.centrar_vertical);
    CheckBox20->setChecked(opciones.centrar_horizontal);
    CheckBox10->setChecked(main_config.descargar_extra);

    // Without a joystick the keyboard is the only choice.
    RadioButton9->setEnabled(joysticks_conectados > 0);
    if (joysticks_conectados > 0 && main_config.apple2_joy)
        RadioButton9->setChecked(true);
    else
        RadioButton2->setChecked(true);

    StringGrid1->setColumnWidth(0, ancho_rejilla - 30);
    StringGrid1->setCurrentCell(0, 0);

    if (main_config.motor_msdos == 0)
        RadioButton7->setChecked(true);
    else
        RadioButton8->setChecked(true);
    leer_controles();
}

// The controls back into the records (they are kept in step at every click;
// this makes the close independent of that).
void TForm1::leer_controles() {
    const auto cajas = generos();
    for (size_t i = 0; i < cajas.size(); ++i)
        opciones.generos[i] = cajas[i]->isChecked();
    opciones.pantalla_completa = CheckBox1->isChecked();
    opciones.sonido = CheckBox14->isChecked();
    opciones.mensaje_info = CheckBox2->isChecked();
    opciones.avanzado = CheckBox15->isChecked();
    opciones.comprobar_actualizaciones = CheckBox11->isChecked();
    opciones.centrar_vertical = CheckBox19->isChecked();
    opciones.centrar_horizontal = CheckBox20->isChecked();
    main_config.mostrar_funcionan = CheckBox9->isChecked();
    main_config.descargar_extra = CheckBox10->isChecked();
    main_config.apple2_joy = RadioButton9->isChecked();
    main_config.motor_msdos = RadioButton7->isChecked() ? 0 : 1;
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!arrancado_) {
        arrancado_ = true;
        arrancar();
    }
}

void TForm1::arrancar() {
    escalar();
    pintura_ = preparar_primera_pintura(this);
    const tipo_resultado_carga carga = pillar_juegos();
    if (!carga.texto_label7.isEmpty())
        Label7->setText(carga.texto_label7);
    if (carga.ocultar_controles) {
        // Without a game list only the settings and the about box make sense.
        for (QWidget* w :
             std::initializer_list<QWidget*>{Image3, Image4, Image5, Image7, Image8, CheckBox9,
                                             CheckBox10, CheckBox11, CheckBox15})
            w->hide();
        GroupBox1->setEnabled(false);
        GroupBox3->setEnabled(false);
    }
    ordenar_juegos();
    mostrar_juegos();
    limpiar_descargas_parciales();
    Timer3->start();
    arranque_terminado_ = true;
}

void TForm1::escalar() {
    const int e = main_config.escala;
    escalar_ventana(this, QSize(form1_ancho, form1_alto), form1_fuente, e);
    StringGrid1->verticalHeader()->setDefaultSectionSize(escalado(alto_fila, e));
    StringGrid1->setColumnWidth(0, escalado(ancho_rejilla, e) - escalado(30, e));
    centrar_en_pantalla(this, 1);
}

void TForm1::mostrar_juegos() {
    poner_lista(calcular_lista_juegos());
}

void TForm1::poner_lista(const std::optional<tipo_lista_juegos>& lista) {
    Timer1->stop();
    poner_lista_en_rejilla(*StringGrid1, *Label5, lista);
    // An empty catalogue ends the list view after its first row: the
    // details of that empty row are not filled, nor the focus moved.
    if (!lista)
        return;
    StringGrid1Click();
    enfocar_rejilla();
}

void TForm1::closeEvent(QCloseEvent* e) {
    // A close while long work runs (in its first moments nothing else keeps
    // the window from closing) stops the work first and comes back once it
    // has stopped: the close sequence removes the folders the work writes to.
    if (!cerrado_ && trabajo_en_curso()) {
        e->ignore();
        cerrar_programa();
        return;
    }
    if (!cerrado_) {
        cerrado_ = true;
        Timer1->stop();
        Timer2->stop();
        Timer3->stop();
        leer_controles();
        form_principal_close();
    }
    e->accept();
}
