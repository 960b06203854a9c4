// Relabelling the windows in the active language.
//
// Usage:
//  - Give each window its designer object name: "Form1" (main window), "Form4"
//    (advanced settings), "Form5" (download dialog), and every control its
//    designer name (setObjectName("CheckBox3"), ...).
//  - A labelled edit ("LabeledEdit6") is a QLineEdit with that name; its label is
//    the QLabel whose buddy() is that edit (QLabel::setBuddy).
//  - Main window, after form_principal_create: cambiar_idioma_principal().
//    Download dialog and advanced settings dialog, at the end of their
//    constructors: aplicar_idioma(this, tipo_ventana::descarga / ::avanzado)
//    (the window need not be shown, nor reachable by name yet).
//  - The language buttons of the advanced settings dialog: elegir_idioma(0 ... 4
//    or idioma_automatico); it relabels all three windows at once.
//  - The three cambiar_idioma_* find their window among the top-level widgets by
//    its object name; a window that does not exist (yet) is skipped.
//  - Captions of our own (rotulos_propios in i18n/textos.h) are written beside
//    the rows of the main table; cambiar_idioma_principal also switches Qt's
//    own translation (ui/traduccion_qt.h), so it runs at start-up and on every
//    change.
#pragma once

#include "i18n/idiomas.h"

#include <QStringList>
#include <cstdint>

class QWidget;

// Writes the texts of the active language into a window by object names.
// Returns the names the table lists but the window lacks (empty when all were
// found), so a window's tests can catch a misnamed control.
QStringList aplicar_idioma(QWidget* ventana, tipo_ventana tipo);

// The three apply operations. The main window's one also refills list_descarga.
void cambiar_idioma_principal();
void cambiar_idioma_avanzado();
void cambiar_idioma_descarga();

// A language button: stores the choice in idioma_sel, sets idioma_ind (from the
// user's language for idioma_automatico) and runs the three apply operations.
void elegir_idioma(int32_t seleccion);
