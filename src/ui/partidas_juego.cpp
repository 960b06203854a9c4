/*
 * Shows, for the selected archived game, a line summarising its saved games with buttons to open
 * or delete them. mostrar(n) records the entry in juego_ and its folder in dir_, then shows the
 * line only when saves exist. Both click handlers do nothing while dir_ is empty. Deleting calls
 * mostrar again afterwards, so the line shows what is left or hides itself.
 */
#include "ui/partidas_juego.h"

#include "catalogue/juegos.h"
#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "launch/partidas.h"
#include "platform/arranque.h"
#include "platform/rutas.h"
#include "settings/config.h"
#include "ui/escala.h"

#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QToolButton>

namespace {

// An auto-raised tool button with an icon from the parent's style, reached by Tab but not by a
// click.
QToolButton* boton(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setIcon(padre->style()->standardIcon(icono));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// A count of exactly 1 uses the singular text; any other count, 0 included, fills the plural text
// with the count and then the date. With no valid date the date part is empty.
QString resumen(const tipo_resumen_partidas& r) {
    // The date as the players read it, the same in every language.
    const QString cuando =
        r.ultima.isValid() ? r.ultima.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
    if (r.ficheros == 1)
        return texto_propio(tipo_texto::partidas_resumen_uno).arg(cuando);
    return texto_propio(tipo_texto::partidas_resumen).arg(r.ficheros).arg(cuando);
}

} // namespace

TPartidasJuego::TPartidasJuego(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Panel2"));
    Label9 = new QLabel(this);
    Label9->setObjectName(QStringLiteral("Label9"));
    SpeedButton2 = boton(this, "SpeedButton2", QStyle::SP_DirOpenIcon);
    SpeedButton3 = boton(this, "SpeedButton3", QStyle::SP_TrashIcon);
    // Label from 0 to 306, then buttons at 310 and 336, each 22 wide, so the row ends at 358.
    colocar(Label9, 0, 0, 306, 22);
    // A size smaller than the window's: the line holds the longest language
    // beside its two buttons.
    fuente_propia(Label9, 13);
    colocar(SpeedButton2, 310, 0, 22, 22);
    colocar(SpeedButton3, 336, 0, 22, 22);
    connect(SpeedButton2, &QToolButton::clicked, this, &TPartidasJuego::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TPartidasJuego::SpeedButton3Click);
    // Hidden until mostrar finds saves.
    hide();
}

void TPartidasJuego::mostrar(int n) {
    // Cleared before any check, so every early return below leaves both buttons inert.
    juego_ = n;
    dir_.clear();
    // A game kept unpacked writes into its own folder: it has no saves here.
    if (n < 0 || juego_es_zip(n) == 0) {
        hide();
        return;
    }
    const QString d = juego_dir(n);
    const tipo_resumen_partidas r = resumen_partidas(main_config.dir_base, d);
    // No saves: the line stays hidden and dir_ stays empty.
    if (!r.hay) {
        hide();
        return;
    }
    dir_ = d;
    Label9->setText(resumen(r));
    Label9->setToolTip(ruta_visible(carpeta_partidas(main_config.dir_base, d)));
    // The texts are set on each showing, so they follow the interface language at the time of the
    // call.
    SpeedButton2->setToolTip(texto_propio(tipo_texto::partidas_abrir));
    SpeedButton2->setAccessibleName(texto_propio(tipo_texto::partidas_abrir));
    SpeedButton3->setToolTip(texto_propio(tipo_texto::partidas_quitar));
    SpeedButton3->setAccessibleName(texto_propio(tipo_texto::partidas_quitar));
    show();
}

void TPartidasJuego::SpeedButton2Click() {
    if (dir_.isEmpty())
        return;
    const QString carpeta = carpeta_partidas(main_config.dir_base, dir_);
    if (!abrir_documento(carpeta))
        mostrar_error(texto_propio(tipo_texto::carpeta_no_abre).arg(ruta_visible(carpeta)));
}

void TPartidasJuego::SpeedButton3Click() {
    if (dir_.isEmpty() || juego_ < 0)
        return;
    // The name goes into the question and into any error message.
    const QString nombre = games_final[size_t(juego_)].nombre;
    if (!preguntar_si_no(texto_propio(tipo_texto::partidas_borrar).arg(nombre)))
        return;
    if (!borrar_partidas(main_config.dir_base, dir_))
        mostrar_error(texto_propio(tipo_texto::partidas_no_borradas)
                          .arg(nombre, ruta_visible(carpeta_partidas(main_config.dir_base, dir_))));
    // Runs whether the deletion failed or not, so the summary is read again from disk.
    mostrar(juego_);
}
