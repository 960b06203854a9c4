// The busy window: a small modeless window with one large label, shown while
// a download or an unpacking blocks the program. It takes no input.
#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* padre = nullptr);
    ~TForm2() override;

    // 0: downloading (the active language's text), 1: unpacking; any other
    // mode leaves the label as it is.
    int message_num = 0;
    // Bytes received and expected; total <= 0 means the size is not known
    // (no share and no bar then).
    void progreso(int64_t recibidos, int64_t total);
    // The figures the window shows under its label; empty before any progress.
    QString texto_progreso() const;

    QLabel* Label1;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int64_t recibidos_ = 0;
    int64_t total_ = 0;
};

extern TForm2* Form2;
