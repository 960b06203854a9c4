#include "ui/ayuda.h"

#include "i18n/ayuda_controles.h"
#include "i18n/marquesina.h"
#include "i18n/saltos.h"
#include "settings/config.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

void mostrar_ayuda_controles() {
    const tipo_ayuda ayuda = ayuda_controles(main_config.motor);
    if (ayuda.titulo.isEmpty() && ayuda.cuerpo.isEmpty()) {
        return;
    }
    // No parent: the box centres itself on the screen, not on the window.
    QMessageBox caja(QMessageBox::NoIcon, nombre_producto, ayuda.titulo, QMessageBox::Ok);
    caja.setObjectName(QStringLiteral("ayuda_controles"));
    caja.setTextFormat(Qt::PlainText);
    // The lines are separated by LF CR; a Qt label would draw the CR.
    caja.setInformativeText(saltos_para_mostrar(ayuda.cuerpo));
    caja.setWindowModality(Qt::ApplicationModal);
    caja.exec();
}

void paso_marquesina(QLabel* Label6, QTimer* Timer3) {
    bool seguir = true;
    Label6->setText(paso_contacto(seguir));
    if (!seguir) {
        Timer3->stop();
    }
}
