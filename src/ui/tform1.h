// The main window: the game list of the chosen system, the genre filters, the
// system choice, the launch options and the action pictures of the selected
// game. Controls keep their designer names as object names. The window keeps
// main_config and the options record (settings/opciones.h) in step with its
// controls at every click, so the core never reads a widget.
//
// Pieces: tform1.cpp (controls and layout), tform1_eventos.cpp (click
// handlers, system switch), tform1_rejilla.cpp (grid painting, keyboard,
// type-ahead), tform1_ciclo.cpp (create, first show, scaling, close); the
// search over every system is a box of its own (busqueda.h).
#pragma once

#include "catalogue/vista.h"

#include <QGroupBox>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <thread>

class QCheckBox;
class TForm4;
class QComboBox;
class QLabel;
class QRadioButton;
class QTimer;
class TImagen;
class TPartidasJuego;

// StringGrid1: a plain grid of two columns whose own type-ahead is switched
// off, because the window runs its own on key release.
class TRejilla : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
    // First visible row (the grid scrolls by whole rows).
    int fila_superior() const;
    void poner_fila_superior(int fila);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// GroupBox7, the system box. Given the focus, it keeps it: a plain group box
// hands it on to its checked button, and the next arrow key would then
// switch the system.
class TCajaSistema : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void focusInEvent(QFocusEvent* e) override;
};

// One row of the system switch table: what choosing a system does to the
// other controls.
struct tipo_sistema_ui {
    const char* boton; // the system's radio button
    int motor;
    bool generos;            // genre boxes enabled
    bool info;               // CheckBox2 enabled
    bool avanzado;           // CheckBox15 enabled
    bool extras;             // CheckBox10 enabled
    bool oculta_combo;       // ComboBox1 hidden
    const char* grupo;       // advanced group shown while CheckBox15 is checked, or nullptr
    bool ayuda;              // Image9 shown
    bool comprobar_emulador; // comprobar_emu(motor) once the catalogue is loaded
};
// The twelve systems in the order of their buttons, top to bottom.
extern const std::array<tipo_sistema_ui, 12> tabla_sistemas;
const tipo_sistema_ui* sistema_de_motor(int motor);

// Design client size and font of the main window.
inline constexpr int form1_ancho = 1048;
inline constexpr int form1_alto = 674;
inline constexpr int form1_fuente = 15;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the create handler (start-up of the
    // settings, language, and the controls set from them).
    explicit TForm1(QWidget* padre = nullptr);
    ~TForm1() override;

    // The first-show sequence: scale, centre, load the game list, order and
    // list it, start the marquee. Runs from the first showEvent.
    void arrancar();
    // Scales to main_config.escala and centres on the screen.
    void escalar();
    // Rebuilds the list (the catalogue's view) and refreshes what hangs on
    // the current row.
    void mostrar_juegos();
    // Puts a computed list on screen (the core's list rebuilds arrive here).
    void poner_lista(const std::optional<tipo_lista_juegos>& lista);
    // The grid's click, also raised by every change of the current row.
    void StringGrid1Click();
    // Shows the download picture exactly while the selected game is missing.
    void actualizar_descarga();
    // Double click and Enter.
    void ejecutar_juego();
    // The advanced settings dialog, built the first time it is needed: most
    // sessions never open it, and building it costs part of every start.
    // The main window owns it.
    TForm4& ventana_avanzada();

    // Gives the grid the keyboard focus if the window is visible.
    void enfocar_rejilla();
    // Whether the close sequence has run.
    bool cerrado() const { return cerrado_; }
    // Whether the first-show sequence has run to its end (the list is in the
    // grid).
    bool arranque_terminado() const { return arranque_terminado_; }

    // Details panel (tform1_detalles.cpp).
    void Timer1Timer();
    void comprobar_extras(int n);

    // Window state.
    int old_game = -1;
    QString search_text;
    int image_num = 0;

    // Controls, by designer name.
    QGroupBox* GroupBox3;
    QCheckBox *CheckBox3, *CheckBox16, *CheckBox6, *CheckBox4, *CheckBox5, *CheckBox7, *CheckBox8,
        *CheckBox17;
    QGroupBox* GroupBox1;
    TCajaSistema* GroupBox7;
    QRadioButton *RadioButton1, *RadioButton13, *RadioButton12, *RadioButton3, *RadioButton4,
        *RadioButton5, *RadioButton6, *RadioButton11, *RadioButton10, *RadioButton14,
        *RadioButton15, *RadioButton16;
    QCheckBox *CheckBox1, *CheckBox14, *CheckBox2;
    QLabel* Label7;
    TRejilla* StringGrid1;
    QLabel* Label5;
    QGroupBox* GroupBox6;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLabel* Image1;
    TImagen *Image4, *Image3, *Image5, *Image9, *Image7, *Image8;
    QComboBox* ComboBox1;
    QCheckBox *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox15;
    QGroupBox *GroupBox9, *GroupBox2, *GroupBox10;
    QRadioButton *RadioButton7, *RadioButton8, *RadioButton2, *RadioButton9;
    QCheckBox *CheckBox19, *CheckBox20;
    TImagen *Image2, *Image6;
    QLabel* Label6;
    TPartidasJuego* Panel2; // the saved games of the selected game
    QTimer *Timer1, *Timer2, *Timer3;

    // The genre boxes in genre bit order (bits_genero).
    std::array<QCheckBox*, 8> generos() const;
    // The system radio buttons in table order.
    std::array<QRadioButton*, 12> sistemas() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void crear_controles();
    void conectar_eventos();
    void form_create();
    void poner_ajustes_en_controles();
    void leer_controles();
    void instalar_pintor();

    // Handlers.
    void cambiar_sistema(const tipo_sistema_ui& s);
    void mostrar_grupo_avanzado();
    void CheckBox15Click();
    void genero_click(size_t k, bool marcado);
    void opcion_click(QCheckBox* casilla, bool marcado);
    void CheckBox9Click();
    void CheckBox10Click();
    void ComboBox1Change();
    void Image2Click();
    void Image6Click();
    void Image7Click();
    void Image8Click();
    void Image9Click();
    void Timer2Timer();
    void Timer3Timer();
    // A key released in the grid; digito is the digit of a number row key,
    // else -1.
    void StringGrid1KeyUp(int tecla, int digito);
    void buscar_tecleado(QChar c);

    // Details panel (tform1_detalles.cpp).
    void conectar_detalles();
    void detalles_juego();
    void detalles_version();
    void poner_versiones(int n);
    void quitar_versiones();
    void abrir_extras(const QString& nombres, const QString& carpeta);
    void Image3Click();
    void Image4Click();
    void Image5Click();

    // Whether the grid saw the press of the Enter key whose release comes
    // next; a release alone belongs to a key pressed in a dialog now closed.
    bool enter_pulsado_ = false;
    // Whether the press of the click under way changed the row, which filled
    // the details already.
    bool refrescado_en_pulsacion_ = false;
    bool arrancado_ = false;
    bool arranque_terminado_ = false;
    // Maps the pages of the window's picture before its first paint.
    std::jthread pintura_;
    bool cerrado_ = false;
};

extern TForm1* Form1;
