// The main window's controls and their places at 96 pixels per inch.
#include "ui/tform1.h"

#include "catalogue/vista.h"
#include "ui/busqueda.h"
#include "ui/casilla.h"
#include "ui/escala.h"
#include "ui/imagenes.h"

#include "ui/partidas_juego.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <type_traits>
#include <variant>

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

// A control of class C kept in the window's member of type M*.
template <class C, class M = C> struct de_clase { M* TForm1::*miembro; };
using grupo = de_clase<QGroupBox>;
using caja_sistema = de_clase<TCajaSistema>;
using casilla = de_clase<QCheckBox>;
using casilla_ajustable = de_clase<TCasilla, QCheckBox>;
using boton = de_clase<QRadioButton>;
using etiqueta = de_clase<QLabel>;
using lista = de_clase<QComboBox>;
struct imagen {
    TImagen* TForm1::*miembro;
    dibujo que;
};
using tipo_clase =
    std::variant<grupo, caja_sistema, casilla, casilla_ajustable, boton, etiqueta, lista, imagen>;

enum class inicial { normal, marcado, oculto };

struct tipo_control {
    tipo_clase clase;
    const char* nombre;
    // The design caption; u"" for an empty one, nullptr for a control that
    // has none.
    const char16_t* rotulo;
    // Designer name of the parent, made further up; nullptr for the window.
    const char* padre;
    int x, y, ancho, alto;
    inicial estado = inicial::normal;
};

// Every control but the grid, in creation order: the tab order follows it,
// and the later of two overlapping siblings is drawn on top.
const tipo_control controles[] = {
    {grupo{&TForm1::GroupBox3}, "GroupBox3", u"Filtros del Juego", nullptr, 0, 0, 214, 203},
    {casilla{&TForm1::CheckBox3}, "CheckBox3", u"Aventura Gráfica", "GroupBox3", 16, 22, 190,
     alto_casilla, inicial::marcado},
    {casilla{&TForm1::CheckBox16}, "CheckBox16", u"Arcade", "GroupBox3", 16, 44, 190, alto_casilla,
     inicial::marcado},
    {casilla{&TForm1::CheckBox6}, "CheckBox6", u"3D", "GroupBox3", 16, 66, 190, alto_casilla,
     inicial::marcado},
    {casilla{&TForm1::CheckBox4}, "CheckBox4", u"Simulador", "GroupBox3", 16, 88, 190, alto_casilla,
     inicial::marcado},
    {casilla{&TForm1::CheckBox5}, "CheckBox5", u"Deportes", "GroupBox3", 16, 110, 190, alto_casilla,
     inicial::marcado},
    {casilla{&TForm1::CheckBox7}, "CheckBox7", u"Puzzles", "GroupBox3", 16, 132, 190, alto_casilla,
     inicial::marcado},
    {casilla{&TForm1::CheckBox8}, "CheckBox8", u"RPG", "GroupBox3", 16, 154, 190, alto_casilla,
     inicial::marcado},
    {casilla{&TForm1::CheckBox17}, "CheckBox17", u"Carreras", "GroupBox3", 16, 176, 190,
     alto_casilla, inicial::marcado},

    {grupo{&TForm1::GroupBox1}, "GroupBox1", u"Opciones Generales", nullptr, 0, 209, 214, 440},
    // Five pixels below its designed top of 17: the caption of GroupBox1
    // ("Opciones Generales" and its translations) is 19 pixels tall in the
    // toolkit's type at 100 %, 20 where the type's line spacing rounds up
    // (FreeType without fontconfig), and the box would cover its lower part.
    {caja_sistema{&TForm1::GroupBox7}, "GroupBox7", u"Sistema", "GroupBox1", 16, 22, 177, 272},
    // The systems in the order of tabla_sistemas.
    {boton{&TForm1::RadioButton1}, "RadioButton1", u"MS-DOS", "GroupBox7", 12, 22, 160, 20,
     inicial::marcado},
    {boton{&TForm1::RadioButton13}, "RadioButton13", u"Windows 3.1", "GroupBox7", 12, 42, 160, 20},
    {boton{&TForm1::RadioButton12}, "RadioButton12", u"Windows 98", "GroupBox7", 12, 62, 160, 20},
    {boton{&TForm1::RadioButton3}, "RadioButton3", u"ScummVM", "GroupBox7", 12, 82, 160, 20},
    {boton{&TForm1::RadioButton4}, "RadioButton4", u"QMX Emulator", "GroupBox7", 12, 102, 160, 20},
    {boton{&TForm1::RadioButton5}, "RadioButton5", u"Apple ][", "GroupBox7", 12, 122, 160, 20},
    {boton{&TForm1::RadioButton6}, "RadioButton6", u"Atari 800", "GroupBox7", 12, 142, 160, 20},
    {boton{&TForm1::RadioButton11}, "RadioButton11", u"Atari ST", "GroupBox7", 12, 162, 160, 20},
    {boton{&TForm1::RadioButton10}, "RadioButton10", u"Amiga", "GroupBox7", 12, 182, 160, 20},
    {boton{&TForm1::RadioButton14}, "RadioButton14", u"Sega Saturn", "GroupBox7", 12, 202, 160, 20},
    {boton{&TForm1::RadioButton15}, "RadioButton15", u"SNES", "GroupBox7", 12, 222, 160, 20},
    {boton{&TForm1::RadioButton16}, "RadioButton16", u"N64", "GroupBox7", 12, 242, 160, 20},
    {casilla{&TForm1::CheckBox1}, "CheckBox1", u"Pantalla Completa", "GroupBox1", 16, 300, 190,
     alto_casilla},
    {casilla{&TForm1::CheckBox14}, "CheckBox14", u"Sonido", "GroupBox1", 16, 323, 190, alto_casilla,
     inicial::marcado},
    {casilla{&TForm1::CheckBox2}, "CheckBox2", u"Mensaje info/ayuda", "GroupBox1", 16, 346, 190,
     alto_casilla, inicial::marcado},
    {etiqueta{&TForm1::Label7}, "Label7", u"", "GroupBox1", 16, 410, 190, alto_etiqueta},

    {etiqueta{&TForm1::Label5}, "Label5", u"Total: ---/---", nullptr, 392, 633, 260, alto_etiqueta},

    {grupo{&TForm1::GroupBox6}, "GroupBox6", u"Información del Juego", nullptr, 665, 9, 369, 282},
    {etiqueta{&TForm1::Label1}, "Label1", u"Compañía:", "GroupBox6", 16, 22, 96, alto_etiqueta},
    {etiqueta{&TForm1::Label3}, "Label3", u"", "GroupBox6", 114, 22, 245, alto_etiqueta},
    {etiqueta{&TForm1::Label2}, "Label2", u"Año:", "GroupBox6", 16, 43, 96, alto_etiqueta},
    {etiqueta{&TForm1::Label4}, "Label4", u"", "GroupBox6", 114, 43, 245, alto_etiqueta},
    {etiqueta{&TForm1::Image1}, "Image1", nullptr, "GroupBox6", 25, 66, 320, 200},

    {imagen{&TForm1::Image4, dibujo::manual}, "Image4", nullptr, nullptr, 682, 310, 100, 50},
    {imagen{&TForm1::Image3, dibujo::guia}, "Image3", nullptr, nullptr, 798, 310, 100, 50},
    {imagen{&TForm1::Image5, dibujo::mapa}, "Image5", nullptr, nullptr, 918, 310, 100, 50},
    {imagen{&TForm1::Image9, dibujo::mandos}, "Image9", nullptr, nullptr, 682, 377, 100, 50},
    {imagen{&TForm1::Image7, dibujo::instalar}, "Image7", nullptr, nullptr, 798, 377, 100, 50},
    {imagen{&TForm1::Image8, dibujo::descargar}, "Image8", nullptr, nullptr, 919, 377, 100, 50},

    {lista{&TForm1::ComboBox1}, "ComboBox1", nullptr, nullptr, 676, 452, 239, 24, inicial::oculto},

    {casilla_ajustable{&TForm1::CheckBox9}, "CheckBox9", u"Mostrar sólo los juegos disponibles",
     nullptr, 690, 480, 350, alto_casilla},
    {casilla_ajustable{&TForm1::CheckBox10}, "CheckBox10",
     u"Descargar contenido extra con el juego", nullptr, 690, 501, 350, alto_casilla,
     inicial::marcado},
    // These two end where the settings picture begins.
    {casilla_ajustable{&TForm1::CheckBox11}, "CheckBox11", u"Comprobar lista de juegos al iniciar",
     nullptr, 690, 522, 302, alto_casilla, inicial::marcado},
    {casilla_ajustable{&TForm1::CheckBox15}, "CheckBox15", u"Opciones Avanzadas", nullptr, 690, 544,
     302, alto_casilla},

    // The three advanced groups share one place; at most one is shown.
    {grupo{&TForm1::GroupBox9}, "GroupBox9", u"Motor MS-DOS", nullptr, 690, 566, 190, 65,
     inicial::oculto},
    {boton{&TForm1::RadioButton7}, "RadioButton7", u"DosBox", "GroupBox9", 10, 21, 170, 20},
    {boton{&TForm1::RadioButton8}, "RadioButton8", u"DosBox-X", "GroupBox9", 10, 41, 170, 20},
    {grupo{&TForm1::GroupBox2}, "GroupBox2", u"Emular Joystick", nullptr, 690, 566, 190, 65,
     inicial::oculto},
    {boton{&TForm1::RadioButton2}, "RadioButton2", u"Teclado", "GroupBox2", 10, 21, 170, 20},
    {boton{&TForm1::RadioButton9}, "RadioButton9", u"Joystick", "GroupBox2", 10, 41, 170, 20},
    {grupo{&TForm1::GroupBox10}, "GroupBox10", u"Video", nullptr, 690, 566, 190, 65,
     inicial::oculto},
    {casilla{&TForm1::CheckBox19}, "CheckBox19", u"Centrar Vertical", "GroupBox10", 10, 21, 170,
     20},
    {casilla{&TForm1::CheckBox20}, "CheckBox20", u"Centrar Horizontal", "GroupBox10", 10, 41, 170,
     20},

    // Just below CheckBox10, whose longer translations need the whole width.
    {imagen{&TForm1::Image2, dibujo::ajustes}, "Image2", nullptr, nullptr, 996, 523, 38, 40},
    {imagen{&TForm1::Image6, dibujo::acerca_de}, "Image6", nullptr, nullptr, 964, 579, 78, 78},
    {etiqueta{&TForm1::Label6}, "Label6", u"", nullptr, 799, 633, 159, alto_etiqueta},
};

template <class C, class M>
QWidget* construir(TForm1& f, const de_clase<C, M>& k, const char16_t* rotulo, QWidget* padre) {
    C* w;
    if constexpr (std::is_constructible_v<C, const QString&, QWidget*>) {
        if (rotulo)
            w = new C(QString::fromUtf16(rotulo), padre);
        else
            w = new C(padre);
    } else {
        w = new C(padre);
    }
    f.*k.miembro = w;
    return w;
}

QWidget* construir(TForm1& f, const imagen& k, const char16_t*, QWidget* padre) {
    auto* w = new TImagen(k.que, padre);
    f.*k.miembro = w;
    return w;
}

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
    // The window's font first: the controls take it as they are made, rather
    // than each being told of the change afterwards.
    escalar_ventana(this, QSize(form1_ancho, form1_alto), form1_fuente, 96);
    crear_controles();
    instalar_busqueda(*this);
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

    for (const tipo_control& c : controles) {
        QWidget* padre = this;
        if (c.padre) {
            padre = findChild<QWidget*>(QLatin1String(c.padre));
            // A misspelt parent, or one listed below its child: a slip in
            // the table that every window test runs into.
            if (!padre)
                qFatal("TForm1: the parent %s of %s is not made yet", c.padre, c.nombre);
        }
        QWidget* w = std::visit([&](const auto& k) { return construir(*this, k, c.rotulo, padre); },
                                c.clase);
        w->setObjectName(QLatin1String(c.nombre));
        colocar(w, c.x, c.y, c.ancho, c.alto);
        if (c.estado == inicial::marcado)
            static_cast<QAbstractButton*>(w)->setChecked(true);
        else if (c.estado == inicial::oculto)
            w->hide();
    }
    Image1->setScaledContents(true);
    // Between the action pictures and the version selector.
    Panel2 = new TPartidasJuego(this);
    colocar(Panel2, 676, 429, 358, 22);

    Timer1 = crear<QTimer>("Timer1", this);
    Timer1->setInterval(2000);
    Timer2 = crear<QTimer>("Timer2", this);
    Timer2->setInterval(500);
    Timer3 = crear<QTimer>("Timer3", this);
    Timer3->setInterval(100);
}
