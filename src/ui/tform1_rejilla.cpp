// The game grid: how a row is painted, what the current row feeds, and the
// keyboard with its type-ahead search.
#include "ui/tform1.h"

#include "catalogue/juegos.h"
#include "platform/teclado.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "ui/escala.h"
#include "ui/imagenes.h"
#include "ui/lista_juegos.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <utility>

namespace {

// Catalogue index held in the hidden column of a row; -1 when the row holds
// no game, also for text that is no index of the catalogue (painting must
// never read outside the store).
int juego_de_fila(const QTableWidget* grid, int fila) {
    const int n = indice_de_fila(*grid, fila);
    return n >= 0 && n < total_juegos ? n : -1;
}

// Paints the current row in the colour of the game's state (missing, a
// ScummVM game, any other) and puts the CD icon before games on a CD-ROM image.
class TPintorCeldas : public QStyledItemDelegate {
public:
    explicit TPintorCeldas(TForm1* ventana) : QStyledItemDelegate(ventana), ventana_(ventana) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override {
        const int n = juego_de_fila(ventana_->StringGrid1, indice.row());
        if (n < 0) {
            QStyledItemDelegate::paint(p, opcion, indice);
            return;
        }
        const QRect r = opcion.rect;
        p->save();
        QColor texto = opcion.palette.color(QPalette::Text);
        if (opcion.state & QStyle::State_Selected) {
            QColor fondo(0xE8, 0xFF, 0xFF);
            if (juego_mal(n))
                fondo = QColor(0xE8, 0xE8, 0xE8);
            else if (games_final[static_cast<size_t>(n)].motor == motor_scummvm)
                fondo = QColor(0xE8, 0xE8, 0xFF);
            p->fillRect(r, fondo);
            texto = Qt::black;
        } else {
            p->fillRect(r, opcion.palette.color(QPalette::Base));
        }
        p->setFont(opcion.font);
        p->setPen(texto);
        p->setClipRect(r);
        const QString nombre = indice.data().toString();
        if (!games_final[static_cast<size_t>(n)].cdrom.isEmpty()) {
            const int lado = escalado(20, main_config.escala);
            const int y = r.top() + (r.height() - lado) / 2;
            dibujar(*p, QRectF(r.left() + 2, y, lado, lado), dibujo::cdrom);
            p->drawText(QRect(r.left() + lado + 4, r.top(), r.width() - lado - 4, r.height()),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, nombre);
        } else {
            p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        nombre);
        }
        p->restore();
    }

private:
    TForm1* ventana_;
};

} // namespace

void TForm1::StringGrid1Click() {
    opciones.juego_actual = juego_de_fila(StringGrid1, StringGrid1->currentRow());
    detalles_juego();
    actualizar_descarga();
}

void TForm1::actualizar_descarga() {
    const int n = opciones.juego_actual;
    Image8->setVisible(n >= 0 && juego_mal(n));
}

namespace {

bool es_enter(int tecla) {
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// The digit of a key of the number row, by the key and not by the symbol the
// layout puts on it; the keypad's digits are other keys, which take no part
// in the search. -1 for any other key.
int digito_tecleado(const QKeyEvent& k) {
    if (k.nativeScanCode() != 0 || k.nativeVirtualKey() != 0)
        return digito_de_tecla(k.nativeScanCode(), k.nativeVirtualKey());
    // An event the window system did not make has only the symbol.
    const int t = k.key();
    if (t < Qt::Key_0 || t > Qt::Key_9 || k.modifiers().testFlag(Qt::KeypadModifier))
        return -1;
    return t - Qt::Key_0;
}

} // namespace

bool TForm1::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == StringGrid1 && e->type() == QEvent::KeyPress) {
        if (es_enter(static_cast<QKeyEvent*>(e)->key()))
            enter_pulsado_ = true;
    } else if (objeto == StringGrid1 && e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!k->isAutoRepeat())
            StringGrid1KeyUp(k->key(), digito_tecleado(*k));
    } else if (objeto == StringGrid1 && e->type() == QEvent::FocusOut) {
        enter_pulsado_ = false;
    } else if (objeto == StringGrid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        // A new click: nothing of it has refreshed the details yet.
        refrescado_en_pulsacion_ = false;
    }
    return QWidget::eventFilter(objeto, e);
}

void TForm1::StringGrid1KeyUp(int tecla, int digito) {
    if (es_enter(tecla)) {
        // The release of the Enter that started the program, or that closed a
        // message during a launch, must not start a game: it only clears the
        // flag, so the user's next Enter launches.
        const bool pulsado_aqui = std::exchange(enter_pulsado_, false);
        if (estoy_ejecutando)
            estoy_ejecutando = false;
        // An Enter pressed elsewhere (in a dialog that closed on it) is
        // released here without a press: it never starts a game.
        else if (pulsado_aqui)
            ejecutar_juego();
        return;
    }
    if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
        estoy_ejecutando = false;
        return;
    }
    if (digito >= 0) {
        estoy_ejecutando = false;
        buscar_tecleado(QChar(u'0' + digito));
    } else if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
        estoy_ejecutando = false;
        buscar_tecleado(QChar(tecla).toLower());
    }
}

void TForm1::buscar_tecleado(QChar c) {
    search_text += c;
    Timer2->stop();
    Timer2->start();
    const QLocale local;
    for (int fila = 0; fila < StringGrid1->rowCount(); ++fila) {
        const QTableWidgetItem* it = StringGrid1->item(fila, 0);
        const QString nombre = it ? it->text() : QString();
        if (local.toLower(nombre.left(search_text.size())) != search_text)
            continue;
        const int antes = StringGrid1->currentRow();
        StringGrid1->setCurrentCell(fila, 0);
        StringGrid1->poner_fila_superior(fila - 10);
        if (antes == fila)
            StringGrid1Click();
        return;
    }
}

void TForm1::instalar_pintor() {
    StringGrid1->setItemDelegate(new TPintorCeldas(this));
}
