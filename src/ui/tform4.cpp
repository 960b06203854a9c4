// The advanced settings dialog: controls, show, defaults, confirm.
#include "ui/tform4.h"

#include "i18n/textos.h"
#include "platform/rutas.h"
#include "settings/claves.h"
#include "settings/config.h"
#include "ui/escala.h"
#include "ui/idioma_ventanas.h"
#include "ui/tform1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>

// Points at the advanced settings dialog while it exists; the constructor sets it and the
// destructor clears it only if it still points at that dialog.
TForm4* Form4 = nullptr;

namespace {

// Design size at 96 dpi; escalar rescales it to main_config.escala on each program-driven show and
// after ACEPTAR.
constexpr int ancho = 834;
constexpr int alto = 513;
constexpr int fuente = 12;

// Constructs a widget from the given arguments and gives it an object name, so each control can be
// found by name.
template <class T, class... A> T* crear(const char* nombre, A&&... args) {
    auto* w = new T(std::forward<A>(args)...);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

// A labelled edit: the label above the field, tied to it as its buddy.
QLineEdit* campo(QWidget* padre, const char* nombre, const QString& rotulo, int x, int y, int w) {
    auto* e = crear<QLineEdit>(nombre, padre);
    // The field sits 17 pixels below its label's top, so each labelled edit takes 41 pixels down
    // from y.
    colocar(e, x, y + 17, w, 24);
    // The label's object name is the edit's name followed by "_EditLabel", e.g.
    // LabeledEdit4_EditLabel.
    auto* l = crear<QLabel>((QByteArray(nombre) + "_EditLabel").constData(), rotulo, padre);
    colocar(l, x, y, w, 16);
    l->setBuddy(e);
    return e;
}

// The button is placed 16 pixels down, so it lines up with the edit of a campo made at the same y.
QPushButton* abrir(QWidget* padre, const char* nombre, int x, int y) {
    auto* b = crear<QPushButton>(nombre, QStringLiteral("Abrir"), padre);
    colocar(b, x, y + 16, 90, 26);
    return b;
}

// The language buttons in the order of idioma_sel: Auto first.
constexpr std::array<int, 6> seleccion_idioma = {200, 0, 1, 2, 3, 4};

// Which edit holds which field.
const TForm4::tipo_campo campos[] = {
    {&TForm4::LabeledEdit4, &tipo_config::config_dosbox},
    {&TForm4::LabeledEdit5, &tipo_config::config_dosbox_x},
    {&TForm4::LabeledEdit12, &tipo_config::config_scummvm},
    {&TForm4::LabeledEdit20, &tipo_config::config_qmx},
    {&TForm4::LabeledEdit17, &tipo_config::config_apple},
    {&TForm4::LabeledEdit18, &tipo_config::config_atari800},
    {&TForm4::LabeledEdit19, &tipo_config::config_amiga},
    {&TForm4::LabeledEdit22, &tipo_config::config_atarise},
    {&TForm4::LabeledEdit6, &tipo_config::dir_manual},
    {&TForm4::LabeledEdit7, &tipo_config::dir_mapas},
    {&TForm4::LabeledEdit8, &tipo_config::dir_guias},
    {&TForm4::LabeledEdit9, &tipo_config::dir_zip},
    {&TForm4::LabeledEdit10, &tipo_config::dir_imgs},
    {&TForm4::LabeledEdit11, &tipo_config::dir_mt32},
};
} // namespace

TForm4::TForm4(QWidget* padre) : QDialog(padre) {
    Form4 = this;
    setObjectName(QStringLiteral("Form4"));
    // No close box: the dialog is left through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setWindowTitle(QString::fromUtf16(u"Configuración Avanzada"));
    // Controls are built before the dialog is scaled and before signals and language texts are
    // applied, since those steps use the widgets crear_controles creates.
    familia_de_diseno(this);
    crear_controles();
    // Built at the 96 dpi design scale; showEvent rescales it to the configured scale before each
    // program-driven show.
    escalar_ventana(this, QSize(ancho, alto), fuente, 96);
    conectar_eventos();
    aplicar_idioma(this, tipo_ventana::avanzado);
}

TForm4::~TForm4() {
    if (Form4 == this)
        Form4 = nullptr;
}

void TForm4::crear_controles() {
    PageControl1 = crear<QTabWidget>("PageControl1", this);
    colocar(PageControl1, 8, 8, 818, 142);
    const char* pestanas[] = {"MSDOS",     "ScummVM", "QMX Emulator", "Apple II",
                              "Atari 800", "Amiga",   "Atari ST"};
    // Makes one tab per name; pestanas must hold at least TabSheet.size() names.
    for (size_t i = 0; i < TabSheet.size(); ++i) {
        TabSheet[i] = crear<QWidget>(("TabSheet" + std::to_string(i + 1)).c_str());
        PageControl1->addTab(TabSheet[i], QString::fromLatin1(pestanas[i]));
    }
    // we is the edit width and xb the x of its Abrir button: 12 + 680 + 12 = 704.
    constexpr int we = 680, xb = 704;
    LabeledEdit4 = campo(TabSheet[0], "LabeledEdit4", QStringLiteral("DosBox config"), 12, 8, we);
    Button2 = abrir(TabSheet[0], "Button2", xb, 8);
    LabeledEdit5 =
        campo(TabSheet[0], "LabeledEdit5", QStringLiteral("DosBox-X config"), 12, 56, we);
    Button3 = abrir(TabSheet[0], "Button3", xb, 56);
    LabeledEdit12 =
        campo(TabSheet[1], "LabeledEdit12", QStringLiteral("ScummVM config"), 12, 8, we);
    Button15 = abrir(TabSheet[1], "Button15", xb, 8);
    LabeledEdit20 = campo(TabSheet[2], "LabeledEdit20", QStringLiteral("QMX config"), 12, 8, we);
    Button23 = abrir(TabSheet[2], "Button23", xb, 8);
    LabeledEdit17 =
        campo(TabSheet[3], "LabeledEdit17", QStringLiteral("AppleWin config"), 12, 8, we);
    Button20 = abrir(TabSheet[3], "Button20", xb, 8);
    LabeledEdit18 =
        campo(TabSheet[4], "LabeledEdit18", QStringLiteral("Altirra config"), 12, 8, we);
    Button21 = abrir(TabSheet[4], "Button21", xb, 8);
    LabeledEdit19 = campo(TabSheet[5], "LabeledEdit19", QStringLiteral("Winuae config"), 12, 8, we);
    Button22 = abrir(TabSheet[5], "Button22", xb, 8);
    LabeledEdit22 =
        campo(TabSheet[6], "LabeledEdit22", QStringLiteral("Atari ST config"), 12, 8, we);
    Button25 = abrir(TabSheet[6], "Button25", xb, 8);

    GroupBox3 = crear<QGroupBox>("GroupBox3", QStringLiteral("Directorios Principales"), this);
    colocar(GroupBox3, 8, 158, 818, 226);
    struct carpeta {
        QLineEdit** edit;
        const char* nombre;
        const char16_t* rotulo;
        QPushButton** boton;
        const char* nombre_boton;
    };
    const carpeta carpetas[] = {
        {&LabeledEdit6, "LabeledEdit6", u"Manual(es)", &Button8, "Button8"},
        {&LabeledEdit7, "LabeledEdit7", u"Mapa(s)", &Button9, "Button9"},
        {&LabeledEdit8, "LabeledEdit8", u"Guia(s)", &Button10, "Button10"},
        {&LabeledEdit9, "LabeledEdit9", u"ZIPs", &Button11, "Button11"},
        {&LabeledEdit10, "LabeledEdit10", u"Imagenes", &Button12, "Button12"},
        {&LabeledEdit11, "LabeledEdit11", u"MT32", &Button13, "Button13"},
    };
    // Places the folders in two columns of three rows: i = 3 goes to x 416, y 24 + 64 = 88. Each
    // button sits 296 pixels right of its edit, just past the edit's 290-pixel width.
    for (int i = 0; i < 6; ++i) {
        const int x = (i % 2) ? 416 : 12, y = 24 + (i / 2) * 64;
        QLineEdit* e =
            campo(GroupBox3, carpetas[i].nombre, QString::fromUtf16(carpetas[i].rotulo), x, y, 290);
        // Folders change only through their pickers.
        e->setReadOnly(true);
        *carpetas[i].edit = e;
        *carpetas[i].boton = abrir(GroupBox3, carpetas[i].nombre_boton, x + 296, y);
    }

    GroupBox5 = crear<QGroupBox>("GroupBox5", QStringLiteral("Idioma"), this);
    colocar(GroupBox5, 8, 392, 420, 78);
    const char16_t* nombres_idioma[] = {u"Auto",    u"Español",  u"English",
                                        u"Deutsch", u"Français", u"Italiano"};
    // Three buttons per row, 134 pixels apart; index i here is the same i used with
    // seleccion_idioma in conectar_eventos and config_show.
    for (int i = 0; i < 6; ++i) {
        idiomas[static_cast<size_t>(i)] =
            crear<QRadioButton>(("RadioButton" + std::to_string(i + 1)).c_str(),
                                QString::fromUtf16(nombres_idioma[i]), GroupBox5);
        colocar(idiomas[static_cast<size_t>(i)], 14 + (i % 3) * 134, 22 + (i / 3) * 26, 128, 22);
    }

    Label1 = crear<QLabel>("Label1", texto_propio(tipo_texto::escala), this);
    colocar(Label1, 452, 394, 200, 18);
    TrackBar1 = crear<QSlider>("TrackBar1", Qt::Horizontal, this);
    colocar(TrackBar1, 452, 412, 340, 28);
    // Five stops, 0 to 4, which escala_de_posicion and posicion_de_escala convert to and from a
    // scale; a page step of 1 moves one stop at a time.
    TrackBar1->setRange(0, 4);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setFocusPolicy(Qt::NoFocus);
    // The marks stand under the slider's five stops; the handle's travel is
    // its width less one handle.
    const char* marcas[] = {"100%", "125%", "150%", "200%", "300%"};
    constexpr int mango = 16;
    for (int i = 0; i < 5; ++i) {
        // Works out the centre of stop i as 452 + 8 + i·81; for example, stop 2 is at 622, and
        // each 52-pixel mark is centred under its stop.
        const int centro = 452 + mango / 2 + i * (340 - mango) / 4;
        auto* l = crear<QLabel>(("LabelEscala" + std::to_string(i)).c_str(),
                                QString::fromLatin1(marcas[i]), this);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        colocar(l, centro - 26, 442, 52, 18);
    }

    Button14 = crear<QPushButton>("Button14", QStringLiteral("VALORES POR DEFECTO"), this);
    colocar(Button14, 8, 478, 240, 28);
    Button1 = crear<QPushButton>("Button1", QStringLiteral("ACEPTAR"), this);
    colocar(Button1, 596, 478, 112, 28);
    Button7 = crear<QPushButton>("Button7", QStringLiteral("CANCELAR"), this);
    colocar(Button7, 714, 478, 112, 28);
    // With autoDefault off, no button becomes the default when it takes focus, so Enter typed in a
    // field presses no button.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

void TForm4::conectar_eventos() {
    for (size_t i = 0; i < idiomas.size(); ++i) {
        // seleccion_idioma[i] is the value that button i passes to elegir_idioma.
        const int sel = seleccion_idioma[i];
        connect(idiomas[i], &QRadioButton::toggled, this, [sel](bool marcado) {
            // The toggle that unchecks the previously chosen button is skipped here, so each
            // change of language makes one call.
            if (marcado)
                elegir_idioma(sel);
        });
    }
    connect(Button14, &QPushButton::clicked, this, &TForm4::Button14Click);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button7, &QPushButton::clicked, this, &QDialog::reject);
    const QString filtro_conf = QStringLiteral("Config file (*.conf)");
    const QString filtro_ini = QStringLiteral("Config file (*.ini)");
    const QString filtro_cfg = QStringLiteral("Config file (*.cfg)");
    // The file pickers start in the folder of the stored value, not of what
    // has been typed into the field since.
    const std::tuple<QPushButton*, QLineEdit*, QString tipo_config::*, QString> ficheros[] = {
        {Button2, LabeledEdit4, &tipo_config::config_dosbox, filtro_conf},
        {Button3, LabeledEdit5, &tipo_config::config_dosbox_x, filtro_conf},
        {Button15, LabeledEdit12, &tipo_config::config_scummvm, filtro_ini},
        {Button23, LabeledEdit20, &tipo_config::config_qmx, filtro_ini},
        {Button20, LabeledEdit17, &tipo_config::config_apple, filtro_ini},
        {Button21, LabeledEdit18, &tipo_config::config_atari800, filtro_ini},
        {Button22, LabeledEdit19, &tipo_config::config_amiga, filtro_ini},
        {Button25, LabeledEdit22, &tipo_config::config_atarise, filtro_cfg},
    };
    // Structured bindings cannot be captured directly by a C++17 lambda, hence the init-captures.
    // main_config.*campo is read at click time, so the picker starts from the value stored at that
    // moment.
    for (const auto& [boton, edit, campo, filtro] : ficheros)
        connect(boton, &QPushButton::clicked, this,
                [this, edit = edit, campo = campo, filtro = filtro] {
                    elegir_fichero_de(edit, main_config.*campo, filtro);
                });
    // MT-32 is the one folder stored without a trailing "\".
    const std::tuple<QPushButton*, QLineEdit*, QString tipo_config::*, bool> carpetas[] = {
        {Button8, LabeledEdit6, &tipo_config::dir_manual, true},
        {Button9, LabeledEdit7, &tipo_config::dir_mapas, true},
        {Button10, LabeledEdit8, &tipo_config::dir_guias, true},
        {Button11, LabeledEdit9, &tipo_config::dir_zip, true},
        {Button12, LabeledEdit10, &tipo_config::dir_imgs, true},
        {Button13, LabeledEdit11, &tipo_config::dir_mt32, false},
    };
    // Only the MT32 entry passes false as the third argument of elegir_carpeta_de.
    for (const auto& [boton, edit, campo, barra] : carpetas)
        connect(boton, &QPushButton::clicked, this,
                [this, edit = edit, campo = campo, barra = barra] {
                    elegir_carpeta_de(edit, main_config.*campo, barra);
                });
}

void TForm4::escalar() {
    escalar_ventana(this, QSize(ancho, alto), fuente, main_config.escala);
}

void TForm4::showEvent(QShowEvent* e) {
    // Only a show the program asks for reloads from main_config; a spontaneous show from the
    // window system, such as after restoring, leaves the edits as the user left them.
    if (!e->spontaneous()) {
        escalar();
        centrar_en_pantalla(this, 1);
        config_show();
    }
    QDialog::showEvent(e);
}

void TForm4::config_show() {
    // campos, guardados and mostrados share one index; the static_assert stops the build if a
    // field is added to campos without matching storage.
    static_assert(std::size(campos) == std::tuple_size_v<decltype(guardados)>);
    for (size_t k = 0; k < std::size(campos); ++k) {
        // Both the stored value and its displayed form are kept, so Button1Click can tell whether
        // the user changed a field.
        guardados[k] = main_config.*campos[k].campo;
        mostrados[k] = ruta_visible(guardados[k]);
        (this->*campos[k].edit)->setText(mostrados[k]);
    }
    // If idioma_sel matches no button, all buttons are cleared. Auto-exclusivity is lifted around
    // each setChecked(false), because an auto-exclusive radio button that is checked cannot be
    // unchecked directly.
    bool hay = false;
    for (size_t i = 0; i < idiomas.size(); ++i)
        if (seleccion_idioma[i] == idioma_sel) {
            idiomas[i]->setChecked(true);
            hay = true;
        }
    if (!hay)
        for (QRadioButton* r : idiomas) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    // A scale with no slider stop gives a negative position, and then the slider stays where it
    // was.
    const int p = posicion_de_escala(main_config.escala);
    if (p >= 0)
        TrackBar1->setValue(p);
}

void TForm4::Button14Click() {
    // A first run's paths; the language and the scale stay as they are.
    const tipo_config d = config_inicial(main_config.dir_base);
    // Only the edits change here; nothing reaches main_config until ACEPTAR, and CANCELAR discards
    // these defaults as well.
    for (const tipo_campo& c : campos)
        (this->*c.edit)->setText(ruta_visible(d.*c.campo));
}

void TForm4::Button1Click() {
    // Paths are stored as typed or picked; the part that uses one reports it.
    // What the user typed or picked goes back to Windows form.
    for (size_t k = 0; k < std::size(campos); ++k) {
        // An unchanged field keeps its exact stored string, so untouched values are not put
        // through the display-and-back conversion; only changed text goes through ruta_de_visible.
        const QString texto = (this->*campos[k].edit)->text();
        main_config.*campos[k].campo =
            texto == mostrados[k] ? guardados[k] : ruta_de_visible(texto);
    }
    // The scale comes from the slider stop; both the main window and this dialog rescale right
    // away, before the dialog closes.
    main_config.escala = escala_de_posicion(TrackBar1->value());
    if (Form1)
        Form1->escalar();
    escalar();
    accept();
}
