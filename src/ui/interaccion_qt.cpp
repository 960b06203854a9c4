// What the core asks of the user, answered with Qt dialogs.
#include "interaccion/interaccion.h"

#include "download/descargas.h"
#include "i18n/idiomas.h"
#include "i18n/saltos.h"
#include "i18n/textos.h"
#include "interaccion/trabajo.h"
#include "settings/config.h"
#include "ui/escala.h"
#include "ui/tform1.h"
#include "ui/tform5.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <cstdlib>
#include <optional>
#include <type_traits>

namespace {

QWidget* padre() {
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (Form1 && Form1->isVisible())
        return Form1;
    return nullptr;
}

QString titulo(const QString& propio = QString()) {
    return propio.isEmpty() ? QApplication::applicationName() : propio;
}

QMessageBox::Icon icono_qt(tipo_icono icono) {
    switch (icono) {
    case tipo_icono::informacion:
        return QMessageBox::Information;
    case tipo_icono::pregunta:
        return QMessageBox::Question;
    case tipo_icono::aviso:
        return QMessageBox::Warning;
    case tipo_icono::error:
        return QMessageBox::Critical;
    case tipo_icono::ninguno:
        break;
    }
    return QMessageBox::NoIcon;
}

// A message box centred on the screen rather than on the window below it;
// it still belongs to that window, so it stays on top of it. Its size is
// known only once it is shown.
class TCaja : public QMessageBox {
public:
    TCaja(tipo_icono icono, const QString& titulo_caja, const QString& texto,
          QMessageBox::StandardButtons botones)
        : QMessageBox(icono_qt(icono), titulo(titulo_caja), texto, botones, padre()) {
        setObjectName(QStringLiteral("caja_mensaje"));
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        centrar_en_pantalla(this, 1);
    }
};

// The list's texts end lines with LF CR (or still hold the "[RET]" marker);
// a Qt label would draw the CR and the marker.
QString sin_retornos(const QString& texto) {
    return saltos_para_mostrar(texto);
}

// A question from the worker of a long job is answered on the window
// thread, which waits for the job meanwhile; elsewhere it simply runs. Once
// the program is quitting it is not asked: the answer is the empty one
// (No, Cancel, no password, no file), and a message is not shown.
template <class F> auto en_ventana(F f) -> decltype(f()) {
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
        en_hilo_ventana(f);
    } else {
        std::optional<R> r;
        if (!en_hilo_ventana([&] { r.emplace(f()); }))
            return R{};
        return std::move(*r);
    }
}

} // namespace

void mostrar_info(const QString& texto) {
    mostrar_caja(tipo_icono::informacion, QString(), texto);
}

void mostrar_aviso(const QString& texto) {
    mostrar_caja(tipo_icono::aviso, QString(), texto);
}

void mostrar_error(const QString& texto) {
    mostrar_caja(tipo_icono::error, QString(), texto);
}

void mostrar_caja(tipo_icono icono, const QString& titulo_caja, const QString& texto) {
    en_ventana([&] {
        TCaja m(icono, titulo_caja, sin_retornos(texto), QMessageBox::Ok);
        m.exec();
    });
}

void mostrar_encabezado(tipo_icono icono, const QString& encabezado, const QString& cuerpo) {
    en_ventana([&] {
        TCaja m(icono, QString(), sin_retornos(encabezado), QMessageBox::Ok);
        m.setInformativeText(sin_retornos(cuerpo));
        m.exec();
    });
}

bool preguntar_si_no(const QString& texto) {
    return preguntar(tipo_icono::pregunta, tipo_botones::si_no, texto);
}

bool preguntar(tipo_icono icono, tipo_botones botones, const QString& texto) {
    const bool si_no = botones == tipo_botones::si_no;
    const QMessageBox::StandardButton si = si_no ? QMessageBox::Yes : QMessageBox::Ok;
    const QMessageBox::StandardButton no = si_no ? QMessageBox::No : QMessageBox::Cancel;
    if (botones == tipo_botones::aceptar) {
        mostrar_caja(icono, QString(), texto);
        return true;
    }
    return en_ventana([&] {
        TCaja m(icono, QString(), sin_retornos(texto), si | no);
        m.setDefaultButton(si);
        m.setEscapeButton(no);
        return m.exec() == si;
    });
}

std::optional<QString> pedir_password(const QString& cuenta) {
    // The account and the server's host are shown so the user knows which
    // password is meant, and where it will be kept.
    const QString host = QUrl(url_base).host();
    const QString rotulo =
        texto_propio(tipo_texto::password_en_almacen) + u'\n' +
        texto_propio(tipo_texto::password_de).arg(cuenta, host.isEmpty() ? url_base : host);
    return en_ventana([&]() -> std::optional<QString> {
        QInputDialog d(padre());
        d.setObjectName(QStringLiteral("pedir_password"));
        d.setWindowTitle(titulo());
        d.setLabelText(rotulo);
        d.setTextEchoMode(QLineEdit::Password);
        d.setInputMode(QInputDialog::TextInput);
        // Of a fixed size, as a message box: a window manager draws the
        // resize handle of a resizable window as a stray frame under the
        // buttons. The size hint builds the dialog's layout.
        d.sizeHint();
        if (QLayout* l = d.layout())
            l->setSizeConstraint(QLayout::SetFixedSize);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return d.textValue();
    });
}

void dialogo_descarga_mostrar(int) {
    // The dialog reads the kind itself when it is shown.
    if (Form5)
        Form5->exec();
}

void dialogo_descarga_cerrar() {
    if (Form5 && Form5->isVisible())
        Form5->accept();
}

void terminar_programa(int codigo) {
    std::exit(codigo);
}

QString elegir_fichero(const QString& carpeta, const QString& filtro) {
    return en_ventana(
        [&] { return QFileDialog::getOpenFileName(padre(), QString(), carpeta, filtro); });
}

QString elegir_carpeta(const QString& carpeta) {
    return en_ventana(
        [&] { return QFileDialog::getExistingDirectory(padre(), QString(), carpeta); });
}

QString version_lista_servidor() {
    return comprobar_version_lista();
}

void descargar_lista_servidor() {
    descargar_juego(-1, 0);
}

void mostrar_lista_juegos(const std::optional<tipo_lista_juegos>& lista) {
    if (Form1)
        Form1->poner_lista(lista);
}

std::uintptr_t ventana_principal() {
    return Form1 ? std::uintptr_t(Form1->winId()) : 0;
}
