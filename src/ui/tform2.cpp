/*
 * Drives the busy window for one job at a time. empezar stores the job, resets the speed samples
 * and the clock, shows the window and starts a 50 ms timer whose ticks call actualizar. terminar
 * stops the timer, drops the job and hides the window. actualizar reads the job's atomic counters
 * (done, total, resumed, members) and turns them into text, a progress bar on a 0–1000 scale, and
 * a speed measured over a sliding window of samples. Cancelling only sets the job's cancelado
 * flag; the window stays until terminar, and a close is refused while a job is set.
 */
#include "ui/tform2.h"

#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "interaccion/trabajo.h"
#include "settings/config.h"
#include "ui/escala.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

// Points at the busy window while it exists; the constructor sets it and the destructor clears it
// only if it still points at that object.
TForm2* Form2 = nullptr;

namespace {

// Design size at 96 dpi; empezar rescales it to the configured scale each time a job starts.
constexpr int ancho = 300;
constexpr int alto = 164;
constexpr int fuente = 11;
// Samples older than this no longer count for the speed.
constexpr int64_t ventana_velocidad_ms = 3000;

QString tamano(int64_t bytes) {
    return tamano_legible(bytes);
}

// Shows whole units only and pads the smaller one to two digits: 3725 s gives "1 h 02 min", 75 s
// gives "1 min 15 s" and 59 s gives "59 s".
QString duracion(int64_t segundos) {
    if (segundos >= 3600)
        return QStringLiteral("%1 h %2 min")
            .arg(segundos / 3600)
            .arg(segundos % 3600 / 60, 2, 10, QLatin1Char('0'));
    if (segundos >= 60)
        return QStringLiteral("%1 min %2 s")
            .arg(segundos / 60)
            .arg(segundos % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 s").arg(segundos);
}

// Makes a centred label that spans the window's width less 8 pixels on each side, at row y, with
// its own pixel size and weight.
QLabel* etiqueta(QWidget* padre, const char* nombre, int y, int alto_, int pixeles, bool negrita) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignCenter);
    colocar(l, 8, y, ancho - 16, alto_);
    fuente_propia(l, pixeles, negrita);
    return l;
}

} // namespace

// Every control is placed at fixed design coordinates; the timer is created here, but empezar
// starts it.
TForm2::TForm2(QWidget* padre) : QWidget(padre) {
    Form2 = this;
    setObjectName(QStringLiteral("Form2"));
    // A title but no title-bar buttons: the work it waits for ends it, or
    // its Cancel button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Nothing else may start a second job while one runs.
    setWindowModality(Qt::ApplicationModal);
    familia_de_diseno(this);
    Label1 = etiqueta(this, "Label1", 2, 36, 20, true);
    Label1->setWordWrap(true);
    Label2 = etiqueta(this, "Label2", 40, 16, fuente, false);
    Label3 = etiqueta(this, "Label3", 58, 16, fuente, false);
    Label4 = etiqueta(this, "Label4", 76, 16, fuente, false);
    Label5 = etiqueta(this, "Label5", 94, 16, fuente, false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    colocar(ProgressBar1, 8, 114, ancho - 16, 10);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    colocar(Button1, (ancho - 100) / 2, 132, 100, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm2::cancelar);
    reloj_ = new QTimer(this);
    reloj_->setInterval(50);
    connect(reloj_, &QTimer::timeout, this, &TForm2::actualizar);
    escalar_ventana(this, QSize(ancho, alto), fuente, 96);
}

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::showEvent(QShowEvent* e) {
    // The title follows message_num, which empezar copies from the job's mode before it calls
    // show.
    if (message_num == modo_descarga)
        Label1->setText(list_descarga[mensaje_descargando]);
    else if (message_num == modo_descompresion)
        Label1->setText(QStringLiteral("Unzip..."));
    else if (message_num == modo_comprobacion)
        Label1->setText(texto_propio(tipo_texto::ocupado_comprobando));
    else if (message_num == modo_servidor)
        Label1->setText(texto_propio(tipo_texto::ocupado_conectando));
    // Qt's own word, in the language of its loaded translation.
    Button1->setText(QCoreApplication::translate("QPlatformTheme", "Cancel"));
    // With no job set there is nothing to cancel, so the button starts disabled.
    Button1->setEnabled(trabajo_ != nullptr);
    centrar_en_pantalla(this, 1);
    QWidget::showEvent(e);
}

void TForm2::empezar(tipo_trabajo* t) {
    trabajo_ = t;
    message_num = t->modo;
    muestras_.clear();
    desde_.start();
    for (QLabel* l : {Label2, Label3, Label4, Label5})
        l->clear();
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    escalar_ventana(this, QSize(ancho, alto), fuente, main_config.escala);
    // Hiding an already visible window makes the next show deliver a fresh show event, so
    // showEvent sets the new mode's title and recentres the window.
    if (isVisible())
        hide();
    show();
    raise();
    activateWindow();
    Button1->setFocus();
    // Runs one update at once so the labels are not blank until the first 50 ms tick.
    actualizar();
    reloj_->start();
}

void TForm2::terminar() {
    reloj_->stop();
    // The job is cleared before hiding; after this, timer ticks and cancels return early and
    // closeEvent lets a close through.
    trabajo_ = nullptr;
    hide();
}

void TForm2::actualizar() {
    if (!trabajo_)
        return;
    const tipo_trabajo& t = *trabajo_;
    // Relaxed loads of counters the worker writes: each is read on its own, so done and total can
    // come from slightly different moments, and the clamps below absorb that.
    const int64_t hechos = t.hechos.load(std::memory_order_relaxed);
    const int64_t total = t.total.load(std::memory_order_relaxed);
    const int64_t reanudado = t.reanudado.load(std::memory_order_relaxed);
    // Keeps only the last path component, splitting on both backslash and slash, and elides in the
    // middle so the start and the extension stay visible.
    const QString nombre = t.nombre().section('\\', -1).section('/', -1);
    Label2->setText(
        QFontMetrics(Label2->font()).elidedText(nombre, Qt::ElideMiddle, Label2->width()));

    QString cifras;
    // No figures appear until something is known, and the share is clamped: 600 bytes done of a
    // 400 total shows 100 %.
    if (hechos > 0 || total > 0) {
        cifras = tamano(hechos);
        if (total > 0)
            cifras +=
                QStringLiteral(" / ") + tamano(total) +
                QStringLiteral("  (%1 %)").arg(std::clamp<int64_t>(hechos * 100 / total, 0, 100));
    }
    Label3->setText(cifras);

    if (total > 0) {
        ProgressBar1->setRange(0, 1000);
        // The bar counts in tenths of a percent: 250 bytes of 1000 gives 250.
        ProgressBar1->setValue(int(std::clamp<int64_t>(hechos * 1000 / total, 0, 1000)));
    } else {
        ProgressBar1->setRange(0, 0); // moving to and fro: size not known
    }

    Label5->setText(
        reanudado > 0 && total > 0
            ? texto_propio(tipo_texto::ocupado_reanudando).arg(tamano(reanudado), tamano(total))
            : QString());

    // The speed is this transfer's: the bytes a resumed one had before came
    // at once.
    const int64_t ahora = desde_.elapsed();
    // Each tick adds a sample of (ms since empezar, bytes of this session); the resumed bytes are
    // subtracted, with a floor of zero.
    muestras_.emplace_back(ahora, std::max<int64_t>(hechos - reanudado, 0));
    // Samples older than 3 s are dropped, but two are kept once two exist, so the span below
    // always has two ends; at 50 ms ticks about 60 samples remain.
    while (muestras_.size() > 2 && ahora - muestras_.front().first > ventana_velocidad_ms)
        muestras_.pop_front();

    // A cancel takes precedence over the speed line and disables the button, so the button cannot
    // send the cancel again.
    if (t.cancelado) {
        Label4->setText(texto_propio(tipo_texto::ocupado_cancelando));
        Button1->setEnabled(false);
    } else if (t.modo == modo_descompresion) {
        // While unpacking, this line shows how many members are written instead of a speed.
        const int32_t n = t.miembros.load(std::memory_order_relaxed);
        Label4->setText(n > 0 ? texto_propio(tipo_texto::ocupado_ficheros).arg(n) : QString());
    } else {
        // Speed is measured over the kept samples: 3000 ms and 6 000 000 bytes gives 2 000 000
        // bytes per second.
        const int64_t ms = muestras_.back().first - muestras_.front().first;
        const int64_t bytes = muestras_.back().second - muestras_.front().second;
        // A second of samples before any figure: the first ones are noise.
        if (ms >= 1000 && bytes > 0) {
            const int64_t por_segundo = bytes * 1000 / ms;
            // Time left rounds up: 5 000 001 bytes at 2 000 000 per second gives (5 000 001 + 1
            // 999 999) / 2 000 000 = 3 s. When total is unknown or already reached, the line shows
            // "?".
            const QString resto = total > hechos
                                      ? duracion((total - hechos + por_segundo - 1) / por_segundo)
                                      : QStringLiteral("?");
            Label4->setText(
                texto_propio(tipo_texto::ocupado_velocidad).arg(tamano(por_segundo), resto));
        }
    }
}

void TForm2::cancelar() {
    if (!trabajo_)
        return;
    // Only the job's flag is set here; the window stays until terminar, and the update that
    // follows shows the cancelling text.
    trabajo_->cancelado = true;
    actualizar();
}

void TForm2::keyPressEvent(QKeyEvent* e) {
    // Escape goes to cancelar and is not passed on to QWidget.
    if (e->key() == Qt::Key_Escape) {
        cancelar();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm2::closeEvent(QCloseEvent* e) {
    // The window goes when the work has stopped, not before.
    if (trabajo_) {
        cancelar();
        // Ignoring the close keeps the window up while the cancelled job winds down; once terminar
        // clears the job, a close goes through.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
