#include "ui/tform2.h"

#include "i18n/idiomas.h"
#include "ui/escala.h"

#include <QLabel>
#include <QPainter>

TForm2* Form2 = nullptr;

namespace {
constexpr int ancho = 246;
constexpr int alto = 71;
} // namespace

TForm2::TForm2(QWidget* padre) : QWidget(padre) {
    Form2 = this;
    setObjectName(QStringLiteral("Form2"));
    // A title but no title-bar buttons: the work it waits for ends it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ancho, alto);
    familia_de_diseno(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    colocar(Label1, 8, 4, ancho - 16, alto - 14);
    fuente_propia(Label1, 20, true);
}

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::showEvent(QShowEvent* e) {
    if (message_num == 0)
        Label1->setText(list_descarga[mensaje_descargando]);
    else if (message_num == 1)
        Label1->setText(QStringLiteral("Unzip..."));
    recibidos_ = 0;
    total_ = 0;
    centrar_en_pantalla(this, 1);
    QWidget::showEvent(e);
}

void TForm2::progreso(int64_t recibidos, int64_t total) {
    recibidos_ = recibidos;
    total_ = total;
    repaint();
}

void TForm2::paintEvent(QPaintEvent*) {
    if (total_ <= 0)
        return;
    // A thin bar along the bottom edge; the label stays readable above it.
    QPainter p(this);
    const double parte =
        std::clamp(static_cast<double>(recibidos_) / static_cast<double>(total_), 0.0, 1.0);
    const QRect barra(8, height() - 8, width() - 16, 5);
    p.fillRect(barra, palette().color(QPalette::Mid));
    p.fillRect(
        QRect(barra.left(), barra.top(), static_cast<int>(barra.width() * parte), barra.height()),
        palette().color(QPalette::Highlight));
}
