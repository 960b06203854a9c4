// The line of the details panel that tells whether the selected archived
// game has saved games ("Saved games: 3 files, 17/12/2026 20:14"), with a
// button that opens their folder in the system's file manager and one that
// deletes them after a question. Hidden for a game without saves.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

class TPartidasJuego : public QWidget {
    Q_OBJECT
public:
    explicit TPartidasJuego(QWidget* padre = nullptr);

    // Shows the saves of catalogue entry n as the version selector makes it
    // (-1: none), in the interface language.
    void mostrar(int n);

    QLabel* Label9;            // the summary
    QToolButton* SpeedButton2; // opens the saves folder
    QToolButton* SpeedButton3; // deletes the saves

private:
    void SpeedButton2Click();
    void SpeedButton3Click();

    int juego_ = -1;
    QString dir_; // the game's folder name, empty: no saves shown
};
