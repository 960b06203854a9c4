// The user at the screen: answers every modal dialog the program shows, the
// way a person would (a button of a message box, the password typed into its
// prompt, Accept or Cancel in the download dialog), in the order the journey
// expects them. Every dialog is written down as it was seen; one that was not
// expected, or that does not look as expected, is a fault of the journey and
// is closed as with Escape so that the program can go on.
#pragma once

#include "interaccion/interaccion.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

// A dialog as the user saw it.
struct tipo_dialogo {
    enum clase_dialogo { caja, password, oferta_descarga, otro };
    clase_dialogo clase = otro;
    QString objeto; // the window's object name or class
    QString titulo;
    QString texto;  // the message, the prompt, or the download dialog's question
    QString cuerpo; // a message box's text under its heading
    tipo_icono icono = tipo_icono::ninguno;
    QStringList botones;   // "Yes", "No", "OK", "Cancel" (message boxes)
    bool centrado = false; // centred on the screen
    // One line for failure messages.
    QString resumen() const;
};

// What the user does with a dialog.
enum class tipo_accion { si, no, aceptar, cancelar };

struct tipo_espera {
    QString descripcion;                         // for failure messages
    std::function<bool(const tipo_dialogo&)> es; // whether the dialog is this one
    tipo_accion accion = tipo_accion::aceptar;
    QString texto; // typed into a prompt before accepting
    // What the user does in a window of the program's own (instead of accion).
    std::function<void(QWidget*)> hacer;
};

// The expected dialogs, described by what the user sees.
// A message box of this icon, buttons and text (title: the program's name
// unless given).
tipo_espera caja(tipo_icono icono, tipo_botones botones, const QString& texto,
                 tipo_accion accion = tipo_accion::aceptar, const QString& titulo = "Tarnyx");
// A message box with a heading over a body and no icon.
tipo_espera caja_encabezado(const QString& encabezado, const QString& cuerpo);
// A message box whose text starts with the given words (any icon and title).
tipo_espera caja_que_empieza(const QString& inicio, tipo_accion accion = tipo_accion::aceptar);
// The password prompt, answered with this text (or cancelled).
tipo_espera password(const QString& texto, tipo_accion accion = tipo_accion::aceptar);
// The download dialog with this question, accepted or cancelled.
tipo_espera oferta_descarga(const QString& pregunta, tipo_accion accion);
// A window of the program's own, by object name, and what the user does in it.
tipo_espera ventana(const QString& objeto, std::function<void(QWidget*)> hacer);

class TUsuario : public QObject {
public:
    TUsuario();
    ~TUsuario() override;

    // The next dialog the user expects and what they do with it.
    void esperar(tipo_espera espera);
    // Everything the journey got wrong so far: dialogs that were not
    // expected or not as expected, and (with pendientes) expected dialogs
    // that never came. Empty when all went as the journey says.
    QStringList faltas(bool pendientes = true) const;
    const QList<tipo_dialogo>& vistos() const { return vistos_; }
    // Forgets what was seen and expected.
    void olvidar();

private:
    void mirar();
    void actuar(QWidget* w, const tipo_espera& e);

    QTimer reloj_;
    std::deque<tipo_espera> esperas_;
    QList<tipo_dialogo> vistos_;
    QStringList faltas_;
    // The dialog being answered (from the moment it is seen until the
    // button press has run to its end); a dialog still open afterwards is
    // seen again as a new appearance.
    QPointer<QWidget> atendido_;
    QList<QWidget*> ocupados_;
};

// The dialog as a user sees it (tests of the dialogs themselves).
tipo_dialogo describir(QWidget* w);
