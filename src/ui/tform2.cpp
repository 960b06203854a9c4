#include "ui/tform2.h"

#include "i18n/idiomas.h"
#include "ui/escala.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>

#include <algorithm>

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
    // The upper part holds the mode's word; the lower one the progress of a
    // download (bytes received, and the share when the size is known).
    colocar(Label1, 8, 2, ancho - 16, 44);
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
    // Painted at once: the transfer holds the thread, no event loop runs.
    repaint();
}

QString TForm2::texto_progreso() const {
    if (recibidos_ <= 0 && total_ <= 0)
        return QString();
    const QLocale local;
    QString t = local.formattedDataSize(recibidos_, 1, QLocale::DataSizeTraditionalFormat);
    if (total_ > 0) {
        const int64_t por_ciento = std::clamp<int64_t>(recibidos_ * 100 / total_, 0, 100);
        t += QStringLiteral(" / ") +
             local.formattedDataSize(total_, 1, QLocale::DataSizeTraditionalFormat) +
             QStringLiteral("  (%1 %)").arg(por_ciento);
    }
    return t;
}

void TForm2::paintEvent(QPaintEvent*) {
    const QString texto = texto_progreso();
    if (texto.isEmpty())
        return;
    QPainter p(this);
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(8, 46, width() - 16, 14), Qt::AlignCenter, texto);
    if (total_ <= 0)
        return;
    // A thin bar along the bottom edge, under the figures.
    const double parte =
        std::clamp(static_cast<double>(recibidos_) / static_cast<double>(total_), 0.0, 1.0);
    const QRect barra(8, height() - 8, width() - 16, 5);
    p.fillRect(barra, palette().color(QPalette::Mid));
    p.fillRect(
        QRect(barra.left(), barra.top(), static_cast<int>(barra.width() * parte), barra.height()),
        palette().color(QPalette::Highlight));
}
