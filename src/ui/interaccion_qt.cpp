// What the core asks of the user, answered with Qt dialogs.
#include "ui/interaccion.h"

#include "download/tform5.h"
#include "i18n/idiomas.h"
#include "ui/tform1.h"
#include "ui/tform2.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <cstdlib>

namespace {

QWidget* padre() {
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (Form1 && Form1->isVisible())
        return Form1;
    return nullptr;
}

QString titulo() {
    return QApplication::applicationName();
}

void caja(QMessageBox::Icon icono, const QString& texto) {
    QMessageBox m(icono, titulo(), texto, QMessageBox::Ok, padre());
    m.exec();
}

// The busy window must be on screen before the blocking work starts: the
// window system gets the chance to map it, then it is painted at once.
void pintar_ya(QWidget* w) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    w->repaint();
}

} // namespace

void mostrar_info(const QString& texto) {
    caja(QMessageBox::Information, texto);
}

void mostrar_aviso(const QString& texto) {
    caja(QMessageBox::Warning, texto);
}

void mostrar_error(const QString& texto) {
    caja(QMessageBox::Critical, texto);
}

bool preguntar_si_no(const QString& texto) {
    QMessageBox m(QMessageBox::Question, titulo(), texto, QMessageBox::Yes | QMessageBox::No,
                  padre());
    m.setDefaultButton(QMessageBox::Yes);
    return m.exec() == QMessageBox::Yes;
}

void ocupado_mostrar(int message_num) {
    if (!Form2)
        return;
    Form2->message_num = message_num;
    if (Form2->isVisible())
        Form2->hide();
    Form2->show();
    Form2->raise();
    pintar_ya(Form2);
}

void ocupado_progreso(int64_t recibidos, int64_t total) {
    if (Form2 && Form2->isVisible())
        Form2->progreso(recibidos, total);
}

void ocupado_ocultar() {
    if (Form2)
        Form2->hide();
}

void procesar_eventos() {
    QCoreApplication::processEvents();
}

std::optional<QString> pedir_password(const QString& usuario) {
    // The prompt's words in the interface language; the account name is shown
    // so the user knows which password is meant.
    static const char16_t* const textos[num_idiomas] = {
        u"Contraseña de %1:", u"Password for %1:", u"Passwort für %1:", u"Mot de passe de %1 :",
        u"Password di %1:"};
    const int l = idioma_ind < num_idiomas ? int(idioma_ind) : int(idioma_ingles);
    QInputDialog d(padre());
    d.setWindowTitle(titulo());
    d.setLabelText(QString::fromUtf16(textos[l]).arg(usuario));
    d.setTextEchoMode(QLineEdit::Password);
    d.setInputMode(QInputDialog::TextInput);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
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
