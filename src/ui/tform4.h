// The advanced settings dialog: emulator settings files, the program's
// folders, the interface language and the display scale. Values reach
// main_config only when the dialog is confirmed (the language at once).
#pragma once

#include "settings/config.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* padre = nullptr);
    ~TForm4() override;

    // Copies main_config, idioma_sel and the scale into the controls.
    void config_show();
    // A folder picker starting at inicio (Windows form); the chosen folder in
    // Windows form without a trailing "\", or empty text when cancelled.
    QString seleccionar_directorio(const QString& inicio);

    // Which edit holds which main_config field.
    struct tipo_campo {
        QLineEdit* TForm4::*edit;
        QString tipo_config::*campo;
    };

    QTabWidget* PageControl1;
    std::array<QWidget*, 7> TabSheet;
    QLineEdit *LabeledEdit4, *LabeledEdit5, *LabeledEdit12, *LabeledEdit20, *LabeledEdit17,
        *LabeledEdit18, *LabeledEdit19, *LabeledEdit22;
    QPushButton *Button2, *Button3, *Button15, *Button23, *Button20, *Button21, *Button22,
        *Button25;
    QGroupBox* GroupBox3;
    QLineEdit *LabeledEdit6, *LabeledEdit7, *LabeledEdit8, *LabeledEdit9, *LabeledEdit10,
        *LabeledEdit11;
    QPushButton *Button8, *Button9, *Button10, *Button11, *Button12, *Button13;
    QPushButton* Button14;
    QGroupBox* GroupBox5;
    std::array<QRadioButton*, 6> idiomas; // RadioButton1 (Auto) ... RadioButton6
    QLabel* Label1;                       // "Scale"
    QSlider* TrackBar1;
    QPushButton *Button1, *Button7;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Each field's stored value and the text shown for it (the host path on
    // POSIX): an edit still showing its text stores the value unchanged.
    std::array<QString, 14> guardados, mostrados;

    void crear_controles();
    void conectar_eventos();
    void escalar();
    void elegir_fichero_de(QLineEdit* edit, const QString& actual, const QString& filtro);
    void elegir_carpeta_de(QLineEdit* edit, const QString& actual, bool barra);
    void Button14Click();
    void Button1Click();
};

extern TForm4* Form4;
