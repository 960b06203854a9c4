/*
 * Builds the about box with fixed design coordinates in the constructor and fills it in on each
 * show. Each show rescales the box to the configured scale, redraws both pictures at their label's
 * size and the screen's pixel ratio, sets the texts, and centres the box over the main window. The
 * pixel-art picture is painted from a character grid, one filled square for each 'X'. Form3 points
 * at the live box and is cleared when it is destroyed.
 */
#include "ui/tform3.h"

#include "settings/config.h"
#include "ui/escala.h"
#include "ui/imagenes.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Client size at 96 dpi; showEvent scales it to the configured scale.
const QSize cliente(243, 193);
constexpr int fuente_ventana = 12;

QLabel* etiqueta(QWidget* padre, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    return l;
}

// The small picture: a little pixel-art invader, drawn as squares so it stays
// crisp at every scale.
QPixmap dibujar_marciano(QSize tamano, qreal ratio) {
    // Each string is one row of 11 cells; 'X' cells are filled and '.' cells stay transparent.
    static const char* const filas[] = {
        "..X.....X..", "...X...X...", "..XXXXXXX..", ".XX.XXX.XX.",
        "XXXXXXXXXXX", "X.XXXXXXX.X", "X.X.....X.X", "...XX.XX...",
    };
    constexpr int columnas = 11, num_filas = 8;
    // The pixmap is sized in device pixels and tagged with the ratio, so the painter below works
    // in logical coordinates.
    QPixmap px(tamano * ratio);
    px.setDevicePixelRatio(ratio);
    px.fill(Qt::transparent);
    QPainter p(&px);
    // The square side fits both dimensions: a 44×32 label gives min(44/11, 32/8) = 4, and any
    // leftover space is split evenly to centre the art.
    const qreal lado =
        std::min(qreal(tamano.width()) / columnas, qreal(tamano.height()) / num_filas);
    const QPointF origen((tamano.width() - lado * columnas) / 2,
                         (tamano.height() - lado * num_filas) / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x8f, 0x5c));
    for (int f = 0; f < num_filas; ++f) {
        for (int c = 0; c < columnas; ++c) {
            if (filas[f][c] == 'X') {
                p.drawRect(QRectF(origen.x() + c * lado, origen.y() + f * lado, lado, lado));
            }
        }
    }
    return px;
}

} // namespace

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* principal) : QDialog(principal), principal_(principal) {
    Form3 = this;
    setObjectName("Form3");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Acerca de..."));

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    colocar(Panel1, 8, 8, 227, 145);

    ProgramIcon = etiqueta(Panel1, "ProgramIcon");
    colocar(ProgramIcon, 8, 8, 58, 58);
    ProductName = etiqueta(Panel1, "ProductName");
    colocar(ProductName, 74, 10, 145, 32);
    fuente_propia(ProductName, 20, true);
    Version = etiqueta(Panel1, "Version");
    colocar(Version, 74, 44, 145, 20);
    Image1 = etiqueta(Panel1, "Image1");
    colocar(Image1, 14, 76, 44, 32);
    Contacto = etiqueta(Panel1, "Contacto");
    colocar(Contacto, 8, 114, 211, 22);
    Contacto->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    colocar(Button1, 84, 160, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    escalar_ventana(this, cliente, fuente_ventana, 96);
}

TForm3::~TForm3() {
    if (Form3 == this) {
        Form3 = nullptr;
    }
}

void TForm3::showEvent(QShowEvent* e) {
    // A scale of zero or below falls back to 96, the design scale.
    const int escala = main_config.escala > 0 ? main_config.escala : 96;
    escalar_ventana(this, cliente, fuente_ventana, escala);
    // Pictures are drawn at the shown size (and the screen's pixel ratio), so
    // they stay sharp at every scale.
    const qreal ratio = devicePixelRatioF();
    // The icon is requested at device-pixel size and then tagged with the ratio: a 58-pixel label
    // on a ratio-2 screen gets a 116-pixel image, shown at 58.
    QPixmap icono = pixmap_de(dibujo::programa, ProgramIcon->size() * ratio);
    icono.setDevicePixelRatio(ratio);
    ProgramIcon->setPixmap(icono);
    Image1->setPixmap(dibujar_marciano(Image1->size(), ratio));
    ProductName->setText(nombre_producto);
    Contacto->setText(correo_soporte);

    // Over the main window, each coordinate only when positive.
    if (principal_ != nullptr) {
        const QRect p = principal_->frameGeometry();
        const QSize caja = frameGeometry().size();
        QPoint pos = this->pos();
        // The box is centred over the main window's frame: a main window 600 wide at x 100 and a
        // box 259 wide give left = 100 + 170 = 270. A result of zero or less keeps the box's
        // current coordinate on that axis.
        const int left = p.x() + (p.width() - caja.width()) / 2;
        const int top = p.y() + (p.height() - caja.height()) / 2;
        if (left > 0) {
            pos.setX(left);
        }
        if (top > 0) {
            pos.setY(top);
        }
        move(pos);
    }
    Version->setText(QStringLiteral("Version v0.98β"));
    QDialog::showEvent(e);
}
