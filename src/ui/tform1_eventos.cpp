// The main window's click handlers: system switch, advanced groups, option
// check boxes and the action pictures.
#include "ui/tform1.h"

#include "catalogue/juegos.h"
#include "download/descargas.h"
#include "launch/comprobar_emu.h"
#include "launch/ejecutar.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "ui/ayuda.h"
#include "ui/imagenes.h"
#include "ui/partidas_juego.h"
#include "ui/tform3.h"
#include "ui/tform4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>
#include <utility>

// Choosing a system: which controls it enables, hides or shows.
//                      button           motor  genres info   adv.   extras combo  group        help
//                      emu check
const std::array<tipo_sistema_ui, 12> tabla_sistemas = {{
    {"RadioButton1", 0, true, true, true, true, false, "GroupBox9", false, true},
    {"RadioButton13", 7, true, true, false, true, true, nullptr, false, true},
    {"RadioButton12", 6, true, true, false, true, true, nullptr, false, true},
    {"RadioButton3", 1, false, false, true, true, true, nullptr, false, true},
    {"RadioButton4", 255, false, false, false, false, true, nullptr, true, false},
    {"RadioButton5", 2, true, true, true, true, true, "GroupBox2", true, true},
    {"RadioButton6", 3, true, true, false, true, true, nullptr, true, true},
    {"RadioButton11", 5, true, true, false, true, true, nullptr, true, true},
    {"RadioButton10", 4, true, true, true, true, true, "GroupBox10", true, true},
    {"RadioButton14", 8, true, false, false, true, true, nullptr, true, true},
    {"RadioButton15", 9, true, false, false, true, true, nullptr, true, true},
    {"RadioButton16", 10, true, false, false, true, true, nullptr, true, true},
}};

const tipo_sistema_ui* sistema_de_motor(int motor) {
    for (const auto& s : tabla_sistemas)
        if (s.motor == motor)
            return &s;
    return nullptr;
}

void TForm1::conectar_eventos() {
    const auto botones = sistemas();
    for (size_t i = 0; i < botones.size(); ++i) {
        const tipo_sistema_ui* s = &tabla_sistemas[i];
        connect(botones[i], &QRadioButton::toggled, this, [this, s](bool marcado) {
            if (marcado)
                cambiar_sistema(*s);
        });
    }
    const auto cajas = generos();
    for (size_t k = 0; k < cajas.size(); ++k)
        connect(cajas[k], &QCheckBox::toggled, this, [this, k](bool m) { genero_click(k, m); });
    for (QCheckBox* c : {CheckBox1, CheckBox14, CheckBox2, CheckBox11, CheckBox19, CheckBox20})
        connect(c, &QCheckBox::toggled, this, [this, c](bool m) { opcion_click(c, m); });
    connect(CheckBox9, &QCheckBox::toggled, this, &TForm1::CheckBox9Click);
    connect(CheckBox10, &QCheckBox::toggled, this, &TForm1::CheckBox10Click);
    connect(CheckBox15, &QCheckBox::toggled, this, &TForm1::CheckBox15Click);
    connect(RadioButton7, &QRadioButton::toggled, this, [this](bool m) {
        if (m) {
            main_config.motor_msdos = 0;
            enfocar_rejilla();
        }
    });
    connect(RadioButton8, &QRadioButton::toggled, this, [this](bool m) {
        if (m) {
            main_config.motor_msdos = 1;
            enfocar_rejilla();
        }
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [](bool m) {
        if (m)
            main_config.apple2_joy = false;
    });
    connect(RadioButton9, &QRadioButton::toggled, this, [](bool m) {
        if (m)
            main_config.apple2_joy = true;
    });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int fila, int, int fila_antes, int) {
                if (fila != fila_antes) {
                    StringGrid1Click();
                    refrescado_en_pulsacion_ = true;
                }
            });
    // A press on another row has filled the details through the change of
    // row; its release would decode and blur the preview again. A click on
    // the current row still refreshes, which restarts the slideshow.
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this] {
        if (!std::exchange(refrescado_en_pulsacion_, false))
            StringGrid1Click();
    });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this] { ejecutar_juego(); });
    StringGrid1->installEventFilter(this);
    StringGrid1->viewport()->installEventFilter(this);
    connect(Image2, &TImagen::clicked, this, &TForm1::Image2Click);
    connect(Image6, &TImagen::clicked, this, &TForm1::Image6Click);
    connect(Image7, &TImagen::clicked, this, &TForm1::Image7Click);
    connect(Image8, &TImagen::clicked, this, &TForm1::Image8Click);
    connect(Image9, &TImagen::clicked, this, &TForm1::Image9Click);
    conectar_detalles();
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
}

void TForm1::enfocar_rejilla() {
    if (isVisible())
        StringGrid1->setFocus();
}

void TForm1::cambiar_sistema(const tipo_sistema_ui& s) {
    main_config.motor = s.motor;
    for (QCheckBox* c : generos())
        c->setEnabled(s.generos);
    CheckBox2->setEnabled(s.info);
    CheckBox15->setEnabled(s.avanzado);
    CheckBox10->setEnabled(s.extras);
    if (s.oculta_combo)
        ComboBox1->hide();
    mostrar_grupo_avanzado();
    Image9->setVisible(s.ayuda);
    if (total_juegos == 0)
        return;
    StringGrid1->setCurrentCell(0, 0);
    mostrar_juegos();
    if (s.comprobar_emulador)
        comprobar_emu(s.motor);
}

// At most one advanced group is visible: the current system's own, while
// CheckBox15 is checked.
void TForm1::mostrar_grupo_avanzado() {
    const tipo_sistema_ui* s = sistema_de_motor(main_config.motor);
    const QString propio = s && s->grupo ? QString::fromLatin1(s->grupo) : QString();
    for (QGroupBox* g : {GroupBox9, GroupBox2, GroupBox10})
        g->setVisible(g->objectName() == propio && CheckBox15->isChecked());
}

void TForm1::CheckBox15Click() {
    opciones.avanzado = CheckBox15->isChecked();
    const tipo_sistema_ui* s = sistema_de_motor(main_config.motor);
    if (s && s->grupo)
        mostrar_grupo_avanzado();
    enfocar_rejilla();
}

// Each box writes only its own field: while the stored settings are put
// into the boxes one by one, a sibling not yet set still shows its design
// state, and copying it would overwrite the stored value.
void TForm1::genero_click(size_t k, bool marcado) {
    opciones.generos[k] = marcado;
    mostrar_juegos();
}

void TForm1::opcion_click(QCheckBox* casilla, bool marcado) {
    const std::pair<QCheckBox*, bool*> campos[] = {
        {CheckBox1, &opciones.pantalla_completa}, {CheckBox14, &opciones.sonido},
        {CheckBox2, &opciones.mensaje_info},      {CheckBox11, &opciones.comprobar_actualizaciones},
        {CheckBox19, &opciones.centrar_vertical}, {CheckBox20, &opciones.centrar_horizontal},
    };
    for (const auto& [c, campo] : campos)
        if (c == casilla)
            *campo = marcado;
    if (casilla == CheckBox1 || casilla == CheckBox14 || casilla == CheckBox2)
        enfocar_rejilla();
}

void TForm1::CheckBox9Click() {
    main_config.mostrar_funcionan = CheckBox9->isChecked();
    mostrar_juegos();
}

void TForm1::CheckBox10Click() {
    main_config.descargar_extra = CheckBox10->isChecked();
}

void TForm1::ComboBox1Change() {
    // Each item carries the version slot it stands for, so an item list that
    // skips a slot still selects the version shown.
    const QVariant slot = ComboBox1->currentData();
    opciones.version = slot.isValid() ? slot.toInt() : -1;
    detalles_version();
    actualizar_descarga();
    StringGrid1->viewport()->update();
}

TForm4& TForm1::ventana_avanzada() {
    if (!Form4)
        new TForm4(this);
    return *Form4;
}

void TForm1::Image2Click() {
    ventana_avanzada().exec();
    mostrar_juegos();
}

void TForm1::Image6Click() {
    if (Form3)
        Form3->exec();
    enfocar_rejilla();
}

void TForm1::Image7Click() {
    ejecutar_setup = true;
    form_principal_execute();
    ejecutar_setup = false;
    Panel2->mostrar(numero_juego());
    if (isVisible())
        GroupBox7->setFocus();
}

void TForm1::Image8Click() {
    const int n = numero_juego();
    if (n != -1)
        descargar_juego(n, 0);
}

void TForm1::Image9Click() {
    mostrar_ayuda_controles();
}

void TForm1::Timer2Timer() {
    Timer2->stop();
    search_text.clear();
}

void TForm1::Timer3Timer() {
    paso_marquesina(Label6, Timer3);
}

void TForm1::ejecutar_juego() {
    form_principal_execute();
    // The launch kept what the game wrote at its last run.
    Panel2->mostrar(numero_juego());
    enfocar_rejilla();
}
