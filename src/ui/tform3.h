// The about box: program icon, product name, version, a small picture and the
// support contact. Created once at start, shown modally from the main window's
// Image6 any number of times.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    // principal: the main window the box centres itself over.
    explicit TForm3(QWidget* principal = nullptr);
    ~TForm3() override;

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Image1;
    QLabel* Contacto;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* principal_;
};

// The one about box while it exists.
extern TForm3* Form3;
