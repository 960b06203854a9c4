/*
 * TBusqueda is a framed search box over the main window, holding a text field, a results table
 * backed by TModeloBusqueda, a notice label and a button. Each change of the text reruns
 * buscar_juegos against an index built when the box opens. Keys typed in the field move through
 * the list, and Enter or a double click accepts the current row. A visible game is then shown in
 * the grid, switching system and version as needed. A game hidden by the filters first gets an
 * explanation, and a second acceptance turns those filters off. ofrecido_ holds the game that was
 * offered and is reset on every row change, search or close. instalar_busqueda adds the magnifier
 * button and Ctrl+F, both of which open the box.
 */
#include "ui/busqueda.h"

#include "catalogue/juegos.h"
#include "i18n/textos.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "ui/escala.h"
#include "ui/lista_juegos.h"
#include "ui/tform1.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTableView>
#include <QToolTip>

namespace {

// Design places, at 96 pixels per inch: the box over the upper middle of
// the window, its controls inside it, and the button just below the list.
constexpr QRect rect_caja(224, 36, 600, 440);
// Positions of the field and the list inside the box, in the same design pixels as rect_caja.
constexpr QRect rect_edit(8, 8, 584, 26);
constexpr QRect rect_lista(8, 40, 584, 272);
// Room for six lines: the longest notice, in German, with the offer.
constexpr QRect rect_aviso(8, 318, 474, 114);
// The reveal button sits to the right of the notice, next to the notice's first lines.
constexpr QRect rect_mostrar(488, 326, 104, 28);
constexpr QRect rect_boton(225, 635, 22, 22);
// Row height and the fixed widths of columns 1 to 3, later scaled by ajustar_columnas. Column 0
// stretches over the remaining width.
constexpr int alto_fila = 22;
constexpr int ancho_sistema = 110, ancho_anio = 50, ancho_estado = 130;

// The :: selects the global five-argument colocar, which this local overload would otherwise hide.
void colocar(QWidget* w, const QRect& r) {
    ::colocar(w, r.x(), r.y(), r.width(), r.height());
}

// Pairs tabla_sistemas with the window's system buttons by position k and returns that button's
// label. Returns an empty string when no entry has this motor.
QString nombre_de_sistema(const TForm1& v, int motor) {
    const auto botones = v.sistemas();
    for (size_t k = 0; k < tabla_sistemas.size(); ++k)
        if (tabla_sistemas[k].motor == motor)
            return botones[k]->text();
    return QString();
}

// Only slots 1 to 4 have names of their own. A ref of 0, or one past the end of games_final_ref,
// gives an empty name, so column 0 then shows just the game.
QString nombre_de_version(int32_t i, int version) {
    if (version < 1 || version > 4)
        return QString();
    const auto ref =
        static_cast<size_t>(games_final[static_cast<size_t>(i)].ref[version].nref & nref_indice);
    return ref > 0 && ref < games_final_ref.size() ? games_final_ref[ref].nombre : QString();
}

} // namespace

// The results as the box lists them; the texts are read when painted, so
// they follow the language and the state on disk.
class TModeloBusqueda : public QAbstractTableModel {
public:
    // Keeps a reference to the window so that column 1 can read the system buttons' labels.
    TModeloBusqueda(const TForm1& ventana, QObject* padre)
        : QAbstractTableModel(padre), ventana_(ventana) {}

    // A full reset, so the view drops its old rows and current index before the new results
    // appear.
    void poner(std::vector<tipo_resultado_busqueda> r) {
        beginResetModel();
        r_ = std::move(r);
        endResetModel();
    }
    // Null for -1, which is the row of an invalid index, and for any row outside the results.
    const tipo_resultado_busqueda* en(int fila) const {
        return fila >= 0 && fila < static_cast<int>(r_.size()) ? &r_[static_cast<size_t>(fila)]
                                                               : nullptr;
    }
    // Makes the view re-read the column titles after a change of language.
    void textos_cambiados() { emit headerDataChanged(Qt::Horizontal, 0, columnas - 1); }

    int rowCount(const QModelIndex& padre) const override {
        return padre.isValid() ? 0 : static_cast<int>(r_.size());
    }
    int columnCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : 4; }

    // Hidden games are greyed in every column. The tooltip gives the same text as the cell, so a
    // cut-off name can still be read. Column 0 shows "Name (Version)" unless the version name is
    // empty or equals the game's name.
    QVariant data(const QModelIndex& i, int rol) const override {
        const tipo_resultado_busqueda* r = en(i.row());
        if (!r || r->indice < 0 || r->indice >= total_juegos)
            return {};
        const tipo_final& g = games_final[static_cast<size_t>(r->indice)];
        if (rol == Qt::ForegroundRole && motivo_oculto(r->indice) != tipo_oculto::visible)
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        if (rol != Qt::DisplayRole && rol != Qt::ToolTipRole)
            return {};
        switch (i.column()) {
        case 0: {
            const QString v = nombre_de_version(r->indice, r->version);
            return v.isEmpty() || v == g.nombre
                       ? g.nombre
                       : g.nombre + QStringLiteral(" (") + v + QLatin1Char(')');
        }
        case 1:
            return nombre_de_sistema(ventana_, sistema_de_juego(r->indice));
        case 2:
            return g.year;
        case 3:
            return texto_propio(juego_en_disco(r->indice) ? tipo_texto::busqueda_en_disco
                                                          : tipo_texto::busqueda_sin_descargar);
        default:
            return {};
        }
    }

    QVariant headerData(int seccion, Qt::Orientation o, int rol) const override {
        if (o != Qt::Horizontal || rol != Qt::DisplayRole)
            return {};
        static constexpr tipo_texto titulos[columnas] = {
            tipo_texto::busqueda_col_juego, tipo_texto::busqueda_col_sistema,
            tipo_texto::busqueda_col_anio, tipo_texto::busqueda_col_estado};
        // Column titles come from texto_propio on each call, so they follow the current language.
        return seccion >= 0 && seccion < columnas ? texto_propio(titulos[seccion]) : QVariant();
    }

private:
    static constexpr int columnas = 4;
    const TForm1& ventana_;
    std::vector<tipo_resultado_busqueda> r_;
};

// The button is a child of the window, not of the box, so it stays visible while the box is
// hidden.
TBotonBuscar::TBotonBuscar(QWidget* padre) : QToolButton(padre) {
    setObjectName(QStringLiteral("SpeedButton1"));
    // The focus stays where it was (the grid), for the box to give it back.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

// Draws the magnifier in a 100 by 100 unit space, scaled to 72% of the shorter side and centred.
// Example: on a 22 by 22 button, lado is 15.84 and the offset is 3.08.
void TBotonBuscar::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionToolButton o;
    initStyleOption(&o);
    p.drawComplexControl(QStyle::CC_ToolButton, o);
    // A magnifying glass in a 100 x 100 box, in the ink of the window's
    // other pictures.
    p.setRenderHint(QPainter::Antialiasing);
    const double lado = std::min(width(), height()) * 0.72;
    p.translate((width() - lado) / 2, (height() - lado) / 2);
    p.scale(lado / 100.0, lado / 100.0);
    const QColor tinta = isEnabled() ? QColor(0x2b, 0x3a, 0x55)
                                     : palette().color(QPalette::Disabled, QPalette::ButtonText);
    QPen lente(tinta, 11);
    p.setPen(lente);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(40, 40), 27, 27);
    QPen mango(tinta, 16);
    mango.setCapStyle(Qt::RoundCap);
    p.setPen(mango);
    p.drawLine(QPointF(62, 62), QPointF(88, 88));
}

// The tooltip text is fetched when shown, so it follows the language.
bool TBotonBuscar::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(),
                           texto_propio(tipo_texto::busqueda_boton), this);
        return true;
    }
    return QToolButton::event(e);
}

// Keyboard input stays in Edit1. Its key presses are filtered to move the list, and the list's
// double clicks are filtered on the viewport. Button1 stays hidden until a hidden game becomes
// current, and the box itself starts hidden.
TBusqueda::TBusqueda(TForm1& ventana) : QFrame(&ventana), ventana_(ventana) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    colocar(this, rect_caja);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setClearButtonEnabled(true);
    colocar(Edit1, rect_edit);

    modelo_ = new TModeloBusqueda(ventana, this);
    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setModel(modelo_);
    // The typing stays in the field; the list is moved with the arrows
    // from there, or with the mouse.
    ListView1->setFocusPolicy(Qt::NoFocus);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setShowGrid(false);
    ListView1->setWordWrap(false);
    ListView1->setAlternatingRowColors(true);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ListView1->horizontalHeader()->setHighlightSections(false);
    ListView1->horizontalHeader()->setSectionsClickable(false);
    colocar(ListView1, rect_lista);

    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setWordWrap(true);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colocar(Label8, rect_aviso);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->hide();
    colocar(Button1, rect_mostrar);

    connect(Edit1, &QLineEdit::textChanged, this, &TBusqueda::buscar);
    Edit1->installEventFilter(this);
    // Moving to another row withdraws an earlier offer to reveal a hidden game.
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        ofrecido_ = -1;
        actualizar_aviso();
    });
    ListView1->viewport()->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &TBusqueda::mostrar_oculto);
    // Watches focus across the whole application so that a click elsewhere closes the box.
    connect(qApp, &QApplication::focusChanged, this, &TBusqueda::al_cambiar_foco);
    hide();
}

// -1 when no row is current.
int TBusqueda::juego_actual() const {
    const tipo_resultado_busqueda* r = modelo_->en(ListView1->currentIndex().row());
    return r ? r->indice : -1;
}

void TBusqueda::abrir() {
    // Remembered only on a real open, so pressing Ctrl+F again while the box is open keeps the
    // original focus target.
    if (!isVisible())
        foco_anterior_ = QApplication::focusWidget();
    // The names do not change during a run, but the catalogue is loaded
    // after the window is made; building the index is a few milliseconds.
    indice_ = indice_busqueda();
    Edit1->setPlaceholderText(texto_propio(tipo_texto::busqueda_pista));
    Button1->setText(texto_propio(tipo_texto::busqueda_mostrar));
    modelo_->textos_cambiados();
    ajustar_columnas();
    show();
    raise();
    Edit1->setFocus(Qt::ShortcutFocusReason);
    // The last search stays, chosen, so typing replaces it.
    Edit1->selectAll();
    // Reruns the search on the kept text, since the catalogue or the filters may have changed
    // since the last open.
    buscar();
}

void TBusqueda::cerrar() {
    ofrecido_ = -1;
    // Copied and cleared before hiding. The QPointer becomes null if that widget is gone, and then
    // the grid takes the focus.
    const QPointer<QWidget> volver = foco_anterior_;
    foco_anterior_ = nullptr;
    hide();
    if (volver && volver->isVisible() && volver->isEnabled())
        volver->setFocus();
    else
        ventana_.enfocar_rejilla();
}

void TBusqueda::al_cambiar_foco(QWidget*, QWidget* ahora) {
    // A click on another control of the window moves on; the box goes
    // without taking the focus back. A window switch (no focus) keeps it.
    if (!isVisible() || !ahora || ahora == this || isAncestorOf(ahora))
        return;
    ofrecido_ = -1;
    foco_anterior_ = nullptr;
    hide();
}

void TBusqueda::buscar() {
    // The top hit becomes current, so a plain Enter takes the best match.
    modelo_->poner(buscar_juegos(indice_, Edit1->text()));
    ofrecido_ = -1;
    if (modelo_->rowCount(QModelIndex()) > 0) {
        ListView1->setCurrentIndex(modelo_->index(0, 0));
        ListView1->scrollToTop();
    }
    // Also covers an empty result, where no row becomes current to trigger the row-change handler.
    actualizar_aviso();
}

// Clamps to the list. Example: with 5 rows, current row 3 and a page of 12, the new row is 4. With
// no current row, either direction lands on row 0.
void TBusqueda::mover(int filas) {
    const int n = modelo_->rowCount(QModelIndex());
    if (n == 0)
        return;
    const int actual = ListView1->currentIndex().row();
    const int nueva = std::clamp(actual < 0 ? 0 : actual + filas, 0, n - 1);
    ListView1->setCurrentIndex(modelo_->index(nueva, 0));
    ListView1->scrollTo(modelo_->index(nueva, 0));
}

void TBusqueda::actualizar_aviso() {
    const tipo_resultado_busqueda* r = modelo_->en(ListView1->currentIndex().row());
    const tipo_oculto m = r ? motivo_oculto(r->indice) : tipo_oculto::visible;
    if (!r || m == tipo_oculto::visible) {
        Button1->hide();
        // "No match" is shown only when something was typed and no row is current; an empty field
        // shows the help text.
        const bool nada = !Edit1->text().trimmed().isEmpty() && !r;
        Label8->setText(
            texto_propio(nada ? tipo_texto::busqueda_ninguno : tipo_texto::busqueda_ayuda));
        return;
    }
    const QString nombre = games_final[static_cast<size_t>(r->indice)].nombre;
    // The notice names the availability filter by CheckBox9's own label, so it matches the
    // window's wording.
    const QString casilla = ventana_.CheckBox9->text();
    QString t;
    switch (m) {
    case tipo_oculto::generos:
        t = texto_propio(tipo_texto::busqueda_oculto_generos).arg(nombre);
        break;
    case tipo_oculto::disponibles:
        t = texto_propio(tipo_texto::busqueda_oculto_disponibles).arg(nombre, casilla);
        break;
    default:
        t = texto_propio(tipo_texto::busqueda_oculto_ambos).arg(nombre, casilla);
        break;
    }
    // After a first acceptance, a confirm line is added and Button1 becomes the default button.
    if (ofrecido_ == r->indice)
        t += u'\n' + texto_propio(tipo_texto::busqueda_confirmar).arg(Button1->text());
    Label8->setText(t);
    Button1->setDefault(ofrecido_ == r->indice);
    Button1->show();
}

// Two steps for a hidden game: the first call explains and offers, the second, on the same game,
// reveals it.
void TBusqueda::aceptar() {
    const tipo_resultado_busqueda* r = modelo_->en(ListView1->currentIndex().row());
    if (!r)
        return;
    if (motivo_oculto(r->indice) == tipo_oculto::visible) {
        ir_al_juego(*r);
        return;
    }
    // The filters are the user's own choice: say what hides the game and
    // turn them off only when asked again.
    if (ofrecido_ == r->indice) {
        mostrar_oculto();
        return;
    }
    ofrecido_ = r->indice;
    actualizar_aviso();
}

void TBusqueda::mostrar_oculto() {
    const tipo_resultado_busqueda* actual = modelo_->en(ListView1->currentIndex().row());
    if (!actual)
        return;
    // Copied, so the steps below work on their own copy rather than on the model's storage.
    const tipo_resultado_busqueda r = *actual;
    const tipo_oculto m = motivo_oculto(r.indice);
    hide();
    // Each box's own handler rebuilds the list, as the user's click would.
    if (m == tipo_oculto::generos || m == tipo_oculto::ambos) {
        const auto cajas = ventana_.generos();
        const int32_t tipo = games_final[static_cast<size_t>(r.indice)].tipo;
        // Turns on every genre box whose bit is set in the game's tipo, and never turns any off.
        // Example: tipo 5 sets bits 1 and 4, which checks boxes 0 and 2.
        for (size_t k = 0; k < cajas.size(); ++k)
            if (tipo & bits_genero[k])
                cajas[k]->setChecked(true);
    }
    // Unchecking CheckBox9 lifts the availability filter that hid the game.
    if (m == tipo_oculto::disponibles || m == tipo_oculto::ambos)
        ventana_.CheckBox9->setChecked(false);
    ir_al_juego(r);
}

void TBusqueda::ir_al_juego(const tipo_resultado_busqueda& r) {
    // Hidden first: the system switch may ask about the emulator package.
    ofrecido_ = -1;
    foco_anterior_ = nullptr;
    hide();
    const int motor = sistema_de_juego(r.indice);
    const auto botones = ventana_.sistemas();
    for (size_t k = 0; k < tabla_sistemas.size(); ++k)
        if (tabla_sistemas[k].motor == motor && !botones[k]->isChecked())
            botones[k]->setChecked(true); // runs the system switch
    TRejilla* grid = ventana_.StringGrid1;
    int fila = -1;
    // Finds the grid row showing this catalogue index; -1 if the grid does not list it.
    for (int f = 0; f < grid->rowCount() && fila < 0; ++f)
        if (indice_de_fila(*grid, f) == r.indice)
            fila = f;
    if (fila >= 0) {
        const int antes = grid->currentRow();
        grid->setCurrentCell(fila, 0);
        // Where the type-ahead puts a row it finds.
        grid->poner_fila_superior(fila - 10);
        // setCurrentCell onto the row that is already current signals no change, so the row's
        // click handler is run here by hand.
        if (antes == fila)
            ventana_.StringGrid1Click();
        // The version whose name was found, when the selector offers it.
        if (r.version > 0) {
            // The selector's item data is the version slot, 1 to 4, as stored in the result.
            const int item = ventana_.ComboBox1->findData(r.version);
            if (item >= 0 && item != ventana_.ComboBox1->currentIndex())
                ventana_.ComboBox1->setCurrentIndex(item);
        }
    }
    // Choosing a game here is the user's own act, as an arrow key in the
    // grid is: the next Enter in the grid starts it.
    estoy_ejecutando = false;
    ventana_.enfocar_rejilla();
}

bool TBusqueda::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == ListView1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = ListView1->indexAt(m->position().toPoint());
        if (m->button() != Qt::LeftButton || !i.isValid())
            return false;
        ListView1->setCurrentIndex(i);
        aceptar();
        return true;
    }
    if (objeto != Edit1 || e->type() != QEvent::KeyPress)
        return QFrame::eventFilter(objeto, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    // Page step is the number of rows that fit in the viewport, at least 1. Example: 264 / 22
    // gives 12.
    const int pagina =
        std::max(1, ListView1->viewport()->height() /
                        std::max(1, ListView1->verticalHeader()->defaultSectionSize()));
    switch (k->key()) {
    case Qt::Key_Up:
        mover(-1);
        return true;
    case Qt::Key_Down:
        mover(1);
        return true;
    case Qt::Key_PageUp:
        mover(-pagina);
        return true;
    case Qt::Key_PageDown:
        mover(pagina);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        aceptar();
        return true;
    case Qt::Key_Escape:
        cerrar();
        return true;
    // Any other key goes to the field as typed text.
    default:
        return QFrame::eventFilter(objeto, e);
    }
}

void TBusqueda::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    ajustar_columnas();
}

// Each width is passed through escalado with main_config.escala. Column 0 is left out because it
// stretches.
void TBusqueda::ajustar_columnas() {
    const int e = main_config.escala;
    ListView1->verticalHeader()->setDefaultSectionSize(escalado(alto_fila, e));
    ListView1->horizontalHeader()->resizeSection(1, escalado(ancho_sistema, e));
    ListView1->horizontalHeader()->resizeSection(2, escalado(ancho_anio, e));
    ListView1->horizontalHeader()->resizeSection(3, escalado(ancho_estado, e));
}

// Ctrl+F is bound to the window, so it works wherever the focus is in it. Returns the box for the
// caller to keep.
TBusqueda* instalar_busqueda(TForm1& ventana) {
    auto* caja = new TBusqueda(ventana);
    auto* boton = new TBotonBuscar(&ventana);
    colocar(boton, rect_boton);
    QObject::connect(boton, &QToolButton::clicked, caja, &TBusqueda::abrir);
    auto* atajo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &ventana);
    QObject::connect(atajo, &QShortcut::activated, caja, &TBusqueda::abrir);
    return caja;
}
