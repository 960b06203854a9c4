/*
 * Plays the user against the program's modal dialogs. A 10 ms timer looks at the active modal
 * widget, turns it into a tipo_dialogo through describir and compares it with the front of a queue
 * of expectations built by caja, password, oferta_descarga, ventana and their kin. A match is
 * answered on a later event-loop turn by actuar, which clicks the asked button, types the prompt's
 * text or runs the expectation's own action. A mismatch is written down as a fault, drops that
 * expectation and closes the dialog as Escape would. atendido_ and ocupados_ keep one appearance
 * of a dialog from being handled twice while its answer still runs.
 */
#include "usuario.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// Names used in failure messages; ninguno breaks out to the final return, so the switch lists
// every enumerator without a default.
const char* nombre_icono(tipo_icono i) {
    switch (i) {
    case tipo_icono::informacion:
        return "information";
    case tipo_icono::pregunta:
        return "question";
    case tipo_icono::aviso:
        return "warning";
    case tipo_icono::error:
        return "error";
    case tipo_icono::ninguno:
        break;
    }
    return "no icon";
}

// Any other Qt icon, NoIcon included, reads as ninguno, which is what caja_encabezado requires.
tipo_icono icono_de(QMessageBox::Icon i) {
    switch (i) {
    case QMessageBox::Information:
        return tipo_icono::informacion;
    case QMessageBox::Question:
        return tipo_icono::pregunta;
    case QMessageBox::Warning:
        return tipo_icono::aviso;
    case QMessageBox::Critical:
        return tipo_icono::error;
    default:
        return tipo_icono::ninguno;
    }
}

// The order here is the order describir writes a box's buttons, so lists compare equal: a box with
// Ok and Cancel gives {"OK", "Cancel"}, exactly what botones_de(aceptar_cancelar) returns.
const std::pair<QMessageBox::StandardButton, const char*> botones_caja[] = {
    {QMessageBox::Yes, "Yes"},
    {QMessageBox::No, "No"},
    {QMessageBox::Ok, "OK"},
    {QMessageBox::Cancel, "Cancel"},
};

QStringList botones_de(tipo_botones b) {
    switch (b) {
    case tipo_botones::si_no:
        return {"Yes", "No"};
    case tipo_botones::aceptar_cancelar:
        return {"OK", "Cancel"};
    case tipo_botones::aceptar:
        break;
    }
    return {"OK"};
}

// Within two pixels either way counts as centred: a difference of (2, -1) between frame centre and
// screen centre passes, (3, 0) fails. A widget with no screen falls back to the primary one, and
// with no screen at all nothing is centred.
bool centrado_en_pantalla(const QWidget* w) {
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return false;
    const QPoint d = w->frameGeometry().center() - s->geometry().center();
    return std::abs(d.x()) <= 2 && std::abs(d.y()) <= 2;
}

// What Escape would do: the dialog's cancel.
void cerrar(QWidget* w) {
    // A box without an escape button is rejected directly.
    if (auto* m = qobject_cast<QMessageBox*>(w)) {
        if (QAbstractButton* b = m->escapeButton())
            b->click();
        else
            m->reject();
    } else if (auto* d = qobject_cast<QDialog*>(w)) {
        // Program dialogs keep their cancel in Button2; a dialog without one is rejected instead.
        if (auto* cancelar = d->findChild<QPushButton*>(QStringLiteral("Button2")))
            cancelar->click();
        else
            d->reject();
    } else {
        w->close();
    }
}

} // namespace

// clases is indexed by clase, so its four strings must follow the order of clase_dialogo.
QString tipo_dialogo::resumen() const {
    const char* clases[] = {"message box", "password prompt", "download dialog", "window"};
    QString r = QStringLiteral("%1 \"%2\" titled \"%3\"").arg(clases[clase], texto, titulo);
    if (clase == caja)
        r += QStringLiteral(" (%1, buttons %2)").arg(nombre_icono(icono), botones.join('/'));
    if (!cuerpo.isEmpty())
        r += QStringLiteral(" body \"%1\"").arg(cuerpo);
    if (!centrado)
        r += QStringLiteral(" NOT centred on the screen");
    return r;
}

// Classifies by type first: a QMessageBox is a caja, a QInputDialog the password prompt, and only
// by object name a Form5 the download offer; anything else stays otro with just name, title and
// centring filled in.
tipo_dialogo describir(QWidget* w) {
    tipo_dialogo d;
    // An unnamed widget is known by its class name, which is what ventana can then match.
    d.objeto = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    d.titulo = w->windowTitle();
    d.centrado = centrado_en_pantalla(w);
    if (auto* m = qobject_cast<QMessageBox*>(w)) {
        d.clase = tipo_dialogo::caja;
        d.texto = m->text();
        d.cuerpo = m->informativeText();
        d.icono = icono_de(m->icon());
        for (const auto& [b, nombre] : botones_caja)
            if (m->standardButtons() & b)
                d.botones << QString::fromLatin1(nombre);
    } else if (auto* p = qobject_cast<QInputDialog*>(w)) {
        d.clase = tipo_dialogo::password;
        d.texto = p->labelText();
    } else if (w->objectName() == QLatin1String("Form5")) {
        d.clase = tipo_dialogo::oferta_descarga;
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("Label1")))
            d.texto = l->text();
    }
    return d;
}

// Matches exactly: besides icon, buttons, text and title, the box must have no informative text
// and be centred, so a box with a body never satisfies it.
tipo_espera caja(tipo_icono icono, tipo_botones botones, const QString& texto, tipo_accion accion,
                 const QString& titulo) {
    const QStringList b = botones_de(botones);
    tipo_espera e;
    e.descripcion = QStringLiteral("message box \"%1\" titled \"%2\" (%3, buttons %4)")
                        .arg(texto, titulo, nombre_icono(icono), b.join('/'));
    e.es = [=](const tipo_dialogo& d) {
        return d.clase == tipo_dialogo::caja && d.icono == icono && d.botones == b &&
               d.texto == texto && d.cuerpo.isEmpty() && d.titulo == titulo && d.centrado;
    };
    e.accion = accion;
    return e;
}

// No accion is set, so the default aceptar clicks OK.
tipo_espera caja_encabezado(const QString& encabezado, const QString& cuerpo) {
    tipo_espera e;
    e.descripcion = QStringLiteral("message box \"%1\" over \"%2\" (no icon, button OK)")
                        .arg(encabezado, cuerpo);
    e.es = [=](const tipo_dialogo& d) {
        return d.clase == tipo_dialogo::caja && d.icono == tipo_icono::ninguno &&
               d.botones == QStringList{"OK"} && d.texto == encabezado && d.cuerpo == cuerpo &&
               d.centrado;
    };
    return e;
}

// A loose match: only the class and the start of the text are checked, not icon, title, body or
// centring.
tipo_espera caja_que_empieza(const QString& inicio, tipo_accion accion) {
    tipo_espera e;
    e.descripcion = QStringLiteral("message box starting \"%1\"").arg(inicio);
    e.es = [=](const tipo_dialogo& d) {
        return d.clase == tipo_dialogo::caja && d.texto.startsWith(inicio);
    };
    e.accion = accion;
    return e;
}

// Matches any input dialog whatever its label; texto is what actuar types before accepting.
tipo_espera password(const QString& texto, tipo_accion accion) {
    tipo_espera e;
    e.descripcion = QStringLiteral("password prompt");
    e.es = [](const tipo_dialogo& d) { return d.clase == tipo_dialogo::password; };
    e.accion = accion;
    e.texto = texto;
    return e;
}

tipo_espera oferta_descarga(const QString& pregunta, tipo_accion accion) {
    tipo_espera e;
    e.descripcion = QStringLiteral("download dialog \"%1\"").arg(pregunta);
    e.es = [=](const tipo_dialogo& d) {
        return d.clase == tipo_dialogo::oferta_descarga && d.texto == pregunta && d.centrado;
    };
    e.accion = accion;
    return e;
}

TUsuario::TUsuario() {
    // Timers run inside every modal dialog's own event loop, so the user
    // sees each dialog while the program waits for it.
    reloj_.setInterval(10);
    connect(&reloj_, &QTimer::timeout, this, &TUsuario::mirar);
    reloj_.start();
}

TUsuario::~TUsuario() = default;

// Expectations are met strictly in queue order; each appearance seen by mirar consumes the front
// one, matched or not.
void TUsuario::esperar(tipo_espera espera) {
    esperas_.push_back(std::move(espera));
}

// Pending expectations are added only when asked, so a journey can check halfway without counting
// dialogs still to come.
QStringList TUsuario::faltas(bool pendientes) const {
    QStringList r = faltas_;
    if (pendientes)
        for (const tipo_espera& e : esperas_)
            r << QStringLiteral("never shown: ") + e.descripcion;
    return r;
}

// Viaje::sin_faltas calls this after each check, so a fault is reported once.
void TUsuario::olvidar() {
    esperas_.clear();
    vistos_.clear();
    faltas_.clear();
}

void TUsuario::mirar() {
    QWidget* w = QApplication::activeModalWidget();
    // A dialog already answered or being answered is skipped; once its answer has run, atendido_
    // is cleared, so a dialog still open is taken as a new appearance.
    if (!w || w == atendido_ || ocupados_.contains(w) || !w->isVisible())
        return;
    // The busy window is no question: the user watches it go.
    if (w->objectName() == QStringLiteral("Form2"))
        return;
    atendido_ = w;
    const tipo_dialogo d = describir(w);
    vistos_ << d;
    // Held weakly because the dialog may be destroyed before the deferred call runs; the callbacks
    // then do nothing.
    QPointer<QWidget> p(w);
    if (esperas_.empty() || !esperas_.front().es(d)) {
        faltas_ << QStringLiteral("unexpected %1%2")
                       .arg(d.resumen(), esperas_.empty() ? QString()
                                                          : QStringLiteral("; expected ") +
                                                                esperas_.front().descripcion);
        // A different dialog than expected: the expectation goes too, so one
        // wrong turn is not reported at every later step.
        if (!esperas_.empty())
            esperas_.pop_front();
        QTimer::singleShot(0, this, [this, p] {
            if (!p)
                return;
            // ocupados_ covers the close itself, since closing may run nested event loops in which
            // mirar fires again.
            ocupados_ << p.data();
            cerrar(p);
            ocupados_.removeAll(p.data());
            if (atendido_ == p)
                atendido_ = nullptr;
        });
        return;
    }
    // Copied because the front is popped before the deferred answer uses it.
    const tipo_espera e = esperas_.front();
    esperas_.pop_front();
    // The answer comes from a fresh call, so that this look returns and the
    // user keeps looking while the program works on the answer.
    QTimer::singleShot(0, this, [this, p, e] {
        if (!p)
            return;
        QWidget* dialogo = p.data();
        ocupados_ << dialogo;
        actuar(dialogo, e);
        ocupados_.removeAll(dialogo);
        if (atendido_ == p)
            atendido_ = nullptr;
    });
}

// Matches on object name alone; hacer replaces accion entirely.
tipo_espera ventana(const QString& objeto, std::function<void(QWidget*)> hacer) {
    tipo_espera e;
    e.descripcion = QStringLiteral("window %1").arg(objeto);
    e.es = [=](const tipo_dialogo& d) { return d.objeto == objeto; };
    e.hacer = std::move(hacer);
    return e;
}

void TUsuario::actuar(QWidget* w, const tipo_espera& e) {
    // hacer takes precedence over accion for any kind of widget.
    if (e.hacer) {
        e.hacer(w);
        return;
    }
    if (auto* m = qobject_cast<QMessageBox*>(w)) {
        // Any accion other than si, no and aceptar becomes Cancel; if the box lacks that button,
        // control falls through to the fault below.
        const QMessageBox::StandardButton b = e.accion == tipo_accion::si   ? QMessageBox::Yes
                                              : e.accion == tipo_accion::no ? QMessageBox::No
                                              : e.accion == tipo_accion::aceptar
                                                  ? QMessageBox::Ok
                                                  : QMessageBox::Cancel;
        if (QAbstractButton* boton = m->button(b)) {
            boton->click();
            return;
        }
    } else if (auto* p = qobject_cast<QInputDialog*>(w)) {
        // Only aceptar types the text; every other accion rejects the prompt.
        if (e.accion == tipo_accion::aceptar) {
            p->setTextValue(e.texto);
            p->accept();
        } else {
            p->reject();
        }
        return;
    } else if (w->objectName() == QLatin1String("Form5")) {
        const QString nombre = e.accion == tipo_accion::aceptar ? QStringLiteral("Button1")
                                                                : QStringLiteral("Button2");
        if (auto* b = w->findChild<QPushButton*>(nombre)) {
            b->click();
            return;
        }
    }
    // Reached when a box or Form5 lacks the asked button, or the widget is of no known kind:
    // recorded, then closed so the program can go on.
    faltas_ << QStringLiteral("cannot answer %1 as asked").arg(describir(w).resumen());
    cerrar(w);
}
