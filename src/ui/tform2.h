// The busy window: a small modal window with one large label, shown while
// long work runs on a worker (a download, an unpacking, a checksum). It
// paints the work's progress several times a second and lets the user
// cancel it (its Cancel button, Escape, or closing it).
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <utility>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class tipo_trabajo;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* padre = nullptr);
    ~TForm2() override;

    // 0: downloading (the active language's text), 1: unpacking, 2: checking
    // a file, 3: talking to the server; any other mode leaves the label as
    // it is.
    int message_num = 0;

    // Shows the window for a job (in the job's mode) and follows it until
    // terminar; the job must outlive the showing.
    void empezar(tipo_trabajo* t);
    void terminar();
    // Reads the job's progress into the labels (the window's timer does so
    // every 50 ms).
    void actualizar();
    // The user's cancel: the job is told, the button says it is heard.
    void cancelar();

    QLabel* Label1; // the mode
    QLabel* Label2; // the file or member
    QLabel* Label3; // bytes done and expected, the share
    QLabel* Label4; // speed and time left, or the members written
    QLabel* Label5; // where a resumed download went on from
    QProgressBar* ProgressBar1;
    QPushButton* Button1; // Cancel

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    tipo_trabajo* trabajo_ = nullptr;
    QTimer* reloj_;
    QElapsedTimer desde_;
    // Recent (milliseconds, bytes) samples for the speed.
    std::deque<std::pair<int64_t, int64_t>> muestras_;
};

extern TForm2* Form2;
