#include "ui/tform5.h"

#include "download/descargas.h"
#include "i18n/idiomas.h"
#include "settings/config.h"
#include "ui/escala.h"
#include "ui/idioma_ventanas.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TForm5* Form5 = nullptr;

namespace {
// The designed client area is 482 x 123, which cuts the buttons' lower
// 14 pixels off; the height is the buttons' bottom plus the same margin.
constexpr int ancho = 482;
constexpr int alto = 145;
constexpr int fuente = 12;
} // namespace

TForm5::TForm5(QWidget* padre) : QDialog(padre) {
    Form5 = this;
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Descargar Juego"));
    // A fixed single border and no title-bar buttons: only the two buttons
    // answer the offer.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    familia_de_diseno(this);

    Label1 =
        new QLabel(QString::fromUtf8("Este juego no esta disponible. ¿Deseas descargarlo?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Two lines and the whole width: the questions of some languages do
    // not fit the designed single line of 436 pixels.
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    colocar(Label1, 8, 8, 466, 66);
    fuente_propia(Label1, 19);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    colocar(Button1, 96, 80, 145, 57);
    fuente_propia(Button1, 20);
    Button1->setDefault(true);

    Button2 = new QPushButton(QStringLiteral("CANCEL"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    colocar(Button2, 312, 80, 145, 57);
    fuente_propia(Button2, 20);

    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    escalar_ventana(this, QSize(ancho, alto), fuente, 96);

    aplicar_idioma(this, tipo_ventana::descarga);
    crear_cliente_api();
}

TForm5::~TForm5() {
    liberar_cliente_api();
    if (Form5 == this)
        Form5 = nullptr;
}

void TForm5::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        escalar_ventana(this, QSize(ancho, alto), fuente, main_config.escala);
        centrar_en_pantalla(this, 1);
        if (tipo_descarga == 1)
            Label1->setText(list_descarga[mensaje_juego_no_disponible]);
        else if (tipo_descarga == 2)
            Label1->setText(list_descarga[mensaje_extra_no_encontrado]);
        else if (tipo_descarga == 3)
            Label1->setText(list_descarga[mensaje_juego_actualizado]);
    }
    QDialog::showEvent(e);
}

void TForm5::Button1Click() {
    // Runs to its end on this thread, with the dialog's answers out of reach
    // meanwhile (a second Accept or an Enter would run it again, nested); a
    // completed download closes it through dialogo_descarga_cerrar.
    if (trabajando_)
        return;
    trabajando_ = true;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    struct al_terminar {
        TForm5* f;
        ~al_terminar() {
            f->trabajando_ = false;
            f->Button1->setEnabled(true);
            f->Button2->setEnabled(true);
        }
    } fin{this};
    aceptar_descarga();
}

void TForm5::Button2Click() {
    reject();
}

void TForm5::reject() {
    // Escape, or the end of the session, while Accept runs: the workflow
    // ends first (the end of the session cancels its work and comes back).
    if (trabajando_)
        return;
    QDialog::reject();
}
