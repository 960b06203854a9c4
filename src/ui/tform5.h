// The download dialog: offers one download (a missing game, its missing
// extras, or a changed archive) with Accept and Cancel. Accept runs the
// workflow while the dialog stays open; a completed download closes it, a
// failed one leaves it open for another try.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    // FormCreate: the buttons in the active language, then the server client.
    explicit TForm5(QWidget* padre = nullptr);
    // FormDestroy: frees the server client.
    ~TForm5() override;

    QLabel* Label1;
    QPushButton* Button1; // Accept
    QPushButton* Button2; // Cancel

    void Button1Click();
    void Button2Click();
    // Cancel, Escape, the end of the session: refused while Accept runs.
    void reject() override;

protected:
    // FormShow: scaled, centred, and the question of the offer's kind.
    void showEvent(QShowEvent* e) override;

private:
    bool trabajando_ = false;
};

extern TForm5* Form5;
