/*
 * Prepares the application object and owns the windows made at start. preparar_aplicacion sets the
 * name and icon before the style, since a style failure shows a message box. tipo_ventanas creates
 * its four windows in a fixed order and resets them explicitly in reverse.
 */
#include "ui/programa.h"

#include "i18n/textos.h"
#include "platform/arranque.h"
#include "platform/sistema.h"
#include "ui/estilo.h"
#include "ui/imagenes.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "ui/tform3.h"
#include "ui/tform5.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <cstdint>

namespace {

// A null style means none could be made. The message lists the preferred styles, quoted and
// separated by slashes, and the program keeps the toolkit's default style.
void poner_estilo(QApplication& app) {
    if (QStyle* estilo = nuevo_estilo()) {
        app.setStyle(estilo);
        return;
    }
    // The settings (and the chosen language) are not read yet: the user's
    // own language speaks here.
    QMessageBox::critical(
        nullptr, QApplication::applicationName(),
        texto_propio(tipo_texto::estilo_no_aplicado, idioma_de_lenguaje(idioma_usuario()))
            .arg(estilos_preferidos().join(QStringLiteral("\" / \""))));
}

} // namespace

void preparar_aplicacion(QApplication& app) {
    // Set first: the style failure message uses this name as its title.
    QApplication::setApplicationName(QStringLiteral("Tarnyx"));
    QApplication::setWindowIcon(icono_programa());
    poner_estilo(app);
}

tipo_ventanas::tipo_ventanas() {
    form1 = std::make_unique<TForm1>();
    form5 = std::make_unique<TForm5>();
    form2 = std::make_unique<TForm2>();
    // Only the about box gets a parent, the main window.
    form3 = std::make_unique<TForm3>(form1.get());
}

tipo_ventanas::~tipo_ventanas() {
    // The about box goes first, before the main window it was given as its parent.
    form3.reset();
    form2.reset();
    form5.reset();
    form1.reset();
}
