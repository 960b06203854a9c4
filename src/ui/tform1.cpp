// The main window's controls and their places at 96 pixels per inch.
#include "ui/tform1.h"

#include "catalogue/vista.h"
#include "ui/casilla.h"
#include "ui/escala.h"
#include "ui/imagenes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

TForm1* Form1 = nullptr;

namespace {

template <class T, class... A> T* crear(const char* nombre, A&&... args) {
    auto* w = new T(std::forward<A>(args)...);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

// Heights of the one-line controls; the design gives only their tops.
constexpr int alto_casilla = 21;
constexpr int alto_etiqueta = 20;

} // namespace

int TRejilla::fila_superior() const {
    return verticalScrollBar()->value();
}

void TRejilla::poner_fila_superior(int fila) {
    // Rows filled a moment ago are laid out lazily; the scroll range must be
    // right before it is used.
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(std::max(0, fila));
}

void TRejilla::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    const bool tecleado = (k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z);
    if (tecleado && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // The window searches on key release; the view's own search would
        // move the selection on its own rules.
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void TCajaSistema::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
}

TForm1::TForm1(QWidget* padre) : QWidget(padre) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setWindowIcon(icono_programa());
    familia_de_diseno(this);
    crear_controles();
    escalar_ventana(this, QSize(form1_ancho, form1_alto), form1_fuente, 96);
    conectar_eventos();
    form_create();
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

std::array<QCheckBox*, 8> TForm1::generos() const {
    return {CheckBox3, CheckBox16, CheckBox6, CheckBox4,
            CheckBox5, CheckBox7,  CheckBox8, CheckBox17};
}

std::array<QRadioButton*, 12> TForm1::sistemas() const {
    return {RadioButton1,  RadioButton13, RadioButton12, RadioButton3,
            RadioButton4,  RadioButton5,  RadioButton6,  RadioButton11,
            RadioButton10, RadioButton14, RadioButton15, RadioButton16};
}

void TForm1::crear_controles() {
    // The grid is made first: it is first in the tab order.
    StringGrid1 = crear<TRejilla>("StringGrid1", 1, 2, this);
    colocar(StringGrid1, 225, 10, 434, 622);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->setWordWrap(false);
    StringGrid1->setShowGrid(true);
    StringGrid1->setGridStyle(Qt::SolidLine);
    StringGrid1->setColumnHidden(1, true);
    StringGrid1->setItem(0, 0, new QTableWidgetItem(QString()));
    StringGrid1->setItem(0, 1, new QTableWidgetItem(QStringLiteral("-1")));

    GroupBox3 = crear<QGroupBox>("GroupBox3", QStringLiteral("Filtros del Juego"), this);
    colocar(GroupBox3, 0, 0, 214, 203);
    const std::pair<QCheckBox**, const char16_t*> generos_diseno[] = {
        {&CheckBox3, u"Aventura Gráfica"},
        {&CheckBox16, u"Arcade"},
        {&CheckBox6, u"3D"},
        {&CheckBox4, u"Simulador"},
        {&CheckBox5, u"Deportes"},
        {&CheckBox7, u"Puzzles"},
        {&CheckBox8, u"RPG"},
        {&CheckBox17, u"Carreras"},
    };
    const char* nombres_genero[] = {"CheckBox3", "CheckBox16", "CheckBox6", "CheckBox4",
                                    "CheckBox5", "CheckBox7",  "CheckBox8", "CheckBox17"};
    for (int i = 0; i < 8; ++i) {
        auto* c = crear<QCheckBox>(nombres_genero[i], QString::fromUtf16(generos_diseno[i].second),
                                   GroupBox3);
        c->setChecked(true);
        colocar(c, 16, 22 + i * 22, 190, alto_casilla);
        *generos_diseno[i].first = c;
    }

    GroupBox1 = crear<QGroupBox>("GroupBox1", QStringLiteral("Opciones Generales"), this);
    colocar(GroupBox1, 0, 209, 214, 440);
    GroupBox7 = crear<TCajaSistema>("GroupBox7", QStringLiteral("Sistema"), GroupBox1);
    // Three pixels below its designed top of 17: the caption of GroupBox1
    // ("Opciones Generales" and its translations) is 19 pixels tall in the
    // toolkit's type at 100 %, and the box would cover its lower part.
    colocar(GroupBox7, 16, 20, 177, 272);
    const std::pair<QRadioButton**, const char*> botones[] = {
        {&RadioButton1, "MS-DOS"},       {&RadioButton13, "Windows 3.1"},
        {&RadioButton12, "Windows 98"},  {&RadioButton3, "ScummVM"},
        {&RadioButton4, "QMX Emulator"}, {&RadioButton5, "Apple ]["},
        {&RadioButton6, "Atari 800"},    {&RadioButton11, "Atari ST"},
        {&RadioButton10, "Amiga"},       {&RadioButton14, "Sega Saturn"},
        {&RadioButton15, "SNES"},        {&RadioButton16, "N64"},
    };
    for (size_t i = 0; i < tabla_sistemas.size(); ++i) {
        auto* r = crear<QRadioButton>(tabla_sistemas[i].boton,
                                      QString::fromLatin1(botones[i].second), GroupBox7);
        colocar(r, 12, 22 + static_cast<int>(i) * 20, 160, 20);
        *botones[i].first = r;
    }
    RadioButton1->setChecked(true);
    CheckBox1 = crear<QCheckBox>("CheckBox1", QStringLiteral("Pantalla Completa"), GroupBox1);
    colocar(CheckBox1, 16, 300, 190, alto_casilla);
    CheckBox14 = crear<QCheckBox>("CheckBox14", QStringLiteral("Sonido"), GroupBox1);
    colocar(CheckBox14, 16, 323, 190, alto_casilla);
    CheckBox14->setChecked(true);
    CheckBox2 = crear<QCheckBox>("CheckBox2", QStringLiteral("Mensaje info/ayuda"), GroupBox1);
    colocar(CheckBox2, 16, 346, 190, alto_casilla);
    CheckBox2->setChecked(true);
    Label7 = crear<QLabel>("Label7", QString(), GroupBox1);
    colocar(Label7, 16, 410, 190, alto_etiqueta);

    Label5 = crear<QLabel>("Label5", QStringLiteral("Total: ---/---"), this);
    colocar(Label5, 392, 633, 260, alto_etiqueta);

    GroupBox6 = crear<QGroupBox>("GroupBox6", QString::fromUtf16(u"Información del Juego"), this);
    colocar(GroupBox6, 665, 9, 369, 282);
    Label1 = crear<QLabel>("Label1", QString::fromUtf16(u"Compañía:"), GroupBox6);
    colocar(Label1, 16, 22, 96, alto_etiqueta);
    Label3 = crear<QLabel>("Label3", QString(), GroupBox6);
    colocar(Label3, 114, 22, 245, alto_etiqueta);
    Label2 = crear<QLabel>("Label2", QString::fromUtf16(u"Año:"), GroupBox6);
    colocar(Label2, 16, 43, 96, alto_etiqueta);
    Label4 = crear<QLabel>("Label4", QString(), GroupBox6);
    colocar(Label4, 114, 43, 245, alto_etiqueta);
    Image1 = crear<QLabel>("Image1", GroupBox6);
    colocar(Image1, 25, 66, 320, 200);
    Image1->setScaledContents(true);

    Image4 = crear<TImagen>("Image4", dibujo::manual, this);
    colocar(Image4, 682, 310, 100, 50);
    Image3 = crear<TImagen>("Image3", dibujo::guia, this);
    colocar(Image3, 798, 310, 100, 50);
    Image5 = crear<TImagen>("Image5", dibujo::mapa, this);
    colocar(Image5, 918, 310, 100, 50);
    Image9 = crear<TImagen>("Image9", dibujo::mandos, this);
    colocar(Image9, 682, 377, 100, 50);
    Image7 = crear<TImagen>("Image7", dibujo::instalar, this);
    colocar(Image7, 798, 377, 100, 50);
    Image8 = crear<TImagen>("Image8", dibujo::descargar, this);
    colocar(Image8, 919, 377, 100, 50);

    ComboBox1 = crear<QComboBox>("ComboBox1", this);
    colocar(ComboBox1, 676, 452, 239, 24);
    ComboBox1->hide();

    CheckBox9 = crear<TCasilla>("CheckBox9",
                                QString::fromUtf16(u"Mostrar sólo los juegos disponibles"), this);
    colocar(CheckBox9, 690, 480, 350, alto_casilla);
    CheckBox10 = crear<TCasilla>("CheckBox10",
                                 QStringLiteral("Descargar contenido extra con el juego"), this);
    colocar(CheckBox10, 690, 501, 350, alto_casilla);
    CheckBox10->setChecked(true);
    CheckBox11 =
        crear<TCasilla>("CheckBox11", QStringLiteral("Comprobar lista de juegos al iniciar"), this);
    // These two end where the settings picture begins.
    colocar(CheckBox11, 690, 522, 302, alto_casilla);
    CheckBox11->setChecked(true);
    CheckBox15 = crear<TCasilla>("CheckBox15", QStringLiteral("Opciones Avanzadas"), this);
    colocar(CheckBox15, 690, 544, 302, alto_casilla);

    GroupBox9 = crear<QGroupBox>("GroupBox9", QStringLiteral("Motor MS-DOS"), this);
    colocar(GroupBox9, 690, 566, 190, 65);
    RadioButton7 = crear<QRadioButton>("RadioButton7", QStringLiteral("DosBox"), GroupBox9);
    colocar(RadioButton7, 10, 21, 170, 20);
    RadioButton8 = crear<QRadioButton>("RadioButton8", QStringLiteral("DosBox-X"), GroupBox9);
    colocar(RadioButton8, 10, 41, 170, 20);
    GroupBox2 = crear<QGroupBox>("GroupBox2", QStringLiteral("Emular Joystick"), this);
    colocar(GroupBox2, 690, 566, 190, 65);
    RadioButton2 = crear<QRadioButton>("RadioButton2", QStringLiteral("Teclado"), GroupBox2);
    colocar(RadioButton2, 10, 21, 170, 20);
    RadioButton9 = crear<QRadioButton>("RadioButton9", QStringLiteral("Joystick"), GroupBox2);
    colocar(RadioButton9, 10, 41, 170, 20);
    GroupBox10 = crear<QGroupBox>("GroupBox10", QStringLiteral("Video"), this);
    colocar(GroupBox10, 690, 566, 190, 65);
    CheckBox19 = crear<QCheckBox>("CheckBox19", QStringLiteral("Centrar Vertical"), GroupBox10);
    colocar(CheckBox19, 10, 21, 170, 20);
    CheckBox20 = crear<QCheckBox>("CheckBox20", QStringLiteral("Centrar Horizontal"), GroupBox10);
    colocar(CheckBox20, 10, 41, 170, 20);
    GroupBox9->hide();
    GroupBox2->hide();
    GroupBox10->hide();

    Image2 = crear<TImagen>("Image2", dibujo::ajustes, this);
    // Just below CheckBox10, whose longer translations need the whole width.
    colocar(Image2, 996, 523, 38, 40);
    Image6 = crear<TImagen>("Image6", dibujo::acerca_de, this);
    colocar(Image6, 964, 579, 78, 78);
    Label6 = crear<QLabel>("Label6", QString(), this);
    colocar(Label6, 799, 633, 159, alto_etiqueta);

    Timer1 = crear<QTimer>("Timer1", this);
    Timer1->setInterval(2000);
    Timer2 = crear<QTimer>("Timer2", this);
    Timer2->setInterval(500);
    Timer3 = crear<QTimer>("Timer3", this);
    Timer3->setInterval(100);
}
