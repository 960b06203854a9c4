/*
 * Writes the active language's texts into the three windows from the tables of i18n/textos.h.
 * aplicar_idioma walks rotulos and rotulos_propios and finds each control by object name within
 * that window alone. It then sets a button, group box, label or window title, a tooltip, or a
 * field's buddy label, and collects every name it could not serve. The cambiar_idioma_* wrappers
 * first look for their window among the top-level widgets and do nothing when it is absent.
 */
#include "ui/idioma_ventanas.h"

#include "i18n/textos.h"
#include "settings/config.h"
#include "ui/traduccion_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace {

// Returns the first top-level widget with that object name, or null when that window has not been
// built.
QWidget* buscar_ventana(tipo_ventana tipo) {
    const QString nombre = QString::fromLatin1(nombre_ventana(tipo));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == nombre) {
            return w;
        }
    }
    return nullptr;
}

// Buttons are tried before the window case, so the widget's kind decides which property is set;
// any other widget returns false and is reported as missing.
bool poner_titulo(QWidget* w, const QString& texto) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(texto);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(texto);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(texto);
    } else if (w->isWindow()) {
        w->setWindowTitle(texto);
    } else {
        return false;
    }
    return true;
}

// A control of this window only: a dialog owned by the window holds controls
// of the same designer names (both have a RadioButton2 and a GroupBox3).
QWidget* control_de(QWidget* ventana, const QString& nombre) {
    for (QWidget* w : ventana->findChildren<QWidget*>(nombre)) {
        if (w->window() == ventana) {
            return w;
        }
    }
    return nullptr;
}

// The label is matched by buddy, not by name; the first such label in this window wins.
QLabel* etiqueta_de(QWidget* ventana, QWidget* campo) {
    for (QLabel* l : ventana->findChildren<QLabel*>()) {
        if (l->buddy() == campo && l->window() == ventana) {
            return l;
        }
    }
    return nullptr;
}

void aplicar_si_existe(tipo_ventana tipo) {
    if (QWidget* w = buscar_ventana(tipo)) {
        aplicar_idioma(w, tipo);
    }
}

} // namespace

QStringList aplicar_idioma(QWidget* ventana, tipo_ventana tipo) {
    QStringList faltan;
    const QString propio = QString::fromLatin1(nombre_ventana(tipo));
    for (const tipo_rotulo& r : rotulos(tipo)) {
        const QString nombre = QString::fromLatin1(r.control);
        // A row that names the window itself targets the window, whose title poner_titulo then
        // sets.
        QWidget* w = nombre == propio ? ventana : control_de(ventana, nombre);
        if (w == nullptr) {
            faltan << nombre;
            continue;
        }
        const QString texto = texto_idioma(r.fila);
        bool hecho = true;
        switch (r.propiedad) {
        case tipo_propiedad::titulo:
            hecho = poner_titulo(w, texto);
            break;
        case tipo_propiedad::consejo:
            // A tooltip fits any widget, so this kind never fails.
            w->setToolTip(texto);
            break;
        case tipo_propiedad::etiqueta:
            if (QLabel* l = etiqueta_de(ventana, w)) {
                l->setText(texto);
            } else {
                hecho = false;
            }
            break;
        }
        if (!hecho) {
            faltan << nombre;
        }
    }
    for (const tipo_rotulo_propio& r : rotulos_propios(tipo)) {
        const QString nombre = QString::fromLatin1(r.control);
        QWidget* w = control_de(ventana, nombre);
        if (w == nullptr || !poner_titulo(w, texto_propio(r.texto))) {
            faltan << nombre;
        }
    }
    return faltan;
}

void cambiar_idioma_principal() {
    aplicar_si_existe(tipo_ventana::principal);
    rellenar_list_descarga();
    // Qt's own texts (standard buttons, pickers, context menus) follow too;
    // this runs at start-up and on every change of language.
    cargar_traduccion_qt(idioma_ind);
}

void cambiar_idioma_avanzado() {
    aplicar_si_existe(tipo_ventana::avanzado);
}

void cambiar_idioma_descarga() {
    aplicar_si_existe(tipo_ventana::descarga);
}

void elegir_idioma(int32_t seleccion) {
    // The choice is stored first, so seleccionar_idioma and the relabelling after it use the new
    // choice.
    idioma_sel = seleccion;
    seleccionar_idioma();
    cambiar_idioma_principal();
    cambiar_idioma_avanzado();
    cambiar_idioma_descarga();
}
