// The system buttons and the option controls of the main window.
#include "ventanas.h"

#include "catalogue/juegos.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// One row per system button: its object name, the value main_config.motor must take, and which
// controls are enabled or shown afterwards.
struct esperado {
    const char* boton;
    int motor;
    bool generos, info, avanzado, extras;
    bool combo_visible; // ComboBox1 after the click, when it was visible before
    const char* grupo;  // shown while CheckBox15 is checked
    // Whether Image9 is shown after the click.
    bool ayuda;
};

// What choosing each system does, row by row.
const esperado tabla[] = {
    {"RadioButton1", 0, true, true, true, true, true, "GroupBox9", false},
    {"RadioButton3", 1, false, false, true, true, false, nullptr, false},
    {"RadioButton5", 2, true, true, true, true, false, "GroupBox2", true},
    {"RadioButton6", 3, true, true, false, true, false, nullptr, true},
    {"RadioButton10", 4, true, true, true, true, false, "GroupBox10", true},
    {"RadioButton11", 5, true, true, false, true, false, nullptr, true},
    {"RadioButton12", 6, true, true, false, true, false, nullptr, false},
    {"RadioButton13", 7, true, true, false, true, false, nullptr, false},
    {"RadioButton14", 8, true, false, false, true, false, nullptr, true},
    {"RadioButton15", 9, true, false, false, true, false, nullptr, true},
    {"RadioButton16", 10, true, false, false, true, false, nullptr, true},
    {"RadioButton4", 255, false, false, false, false, false, nullptr, true},
};

// Looks the button up by object name among the children of GroupBox7; findChild gives nullptr when
// no child has that name.
QRadioButton* boton(TForm1& f, const char* nombre) {
    return f.GroupBox7->findChild<QRadioButton*>(QString::fromLatin1(nombre));
}

// Unchecks a system button by choosing another, so that its click runs its
// handler.
void soltar(TForm1& f, const char* nombre) {
    // RadioButton3 is the button clicked to uncheck any other; RadioButton3 itself is unchecked by
    // clicking RadioButton1.
    if (boton(f, nombre)->isChecked())
        boton(f, std::string_view(nombre) == "RadioButton3" ? "RadioButton1" : "RadioButton3")
            ->click();
}

// Unchecking first means the click below always changes the checked button.
void elegir(TForm1& f, const char* nombre) {
    soltar(f, nombre);
    boton(f, nombre)->click();
}

} // namespace

TEST_F(Ventanas, EverySystemButtonSetsItsControls) {
    crear();
    // Every row is checked twice, with CheckBox15 off and then on, because the advanced group
    // depends on both.
    for (bool avanzado : {false, true}) {
        f1->CheckBox15->setChecked(avanzado);
        for (const esperado& e : tabla) {
            SCOPED_TRACE(std::string(e.boton) + (avanzado ? " advanced" : ""));
            soltar(*f1, e.boton);
            // Showing ComboBox1 before each click lets combo_visible tell whether that click hides
            // it.
            f1->ComboBox1->show();
            boton(*f1, e.boton)->click();
            EXPECT_EQ(main_config.motor, e.motor);
            for (QCheckBox* g : f1->generos())
                EXPECT_EQ(g->isEnabled(), e.generos);
            EXPECT_EQ(f1->CheckBox2->isEnabled(), e.info);
            EXPECT_EQ(f1->CheckBox15->isEnabled(), e.avanzado);
            EXPECT_EQ(f1->CheckBox10->isEnabled(), e.extras);
            EXPECT_EQ(!f1->ComboBox1->isHidden(), e.combo_visible);
            for (QGroupBox* g : {f1->GroupBox9, f1->GroupBox2, f1->GroupBox10}) {
                // A group may show only if it is the row's own group and the advanced box is
                // checked.
                const bool propio = e.grupo && g->objectName() == QLatin1String(e.grupo);
                EXPECT_EQ(!g->isHidden(), propio && avanzado) << g->objectName().toStdString();
            }
            EXPECT_EQ(!f1->Image9->isHidden(), e.ayuda);
        }
    }
}

TEST_F(Ventanas, AdvancedBoxFollowsTheCurrentSystemOnly) {
    crear();
    f1->CheckBox15->setChecked(true);
    elegir(*f1, "RadioButton1");
    EXPECT_FALSE(f1->GroupBox9->isHidden());
    elegir(*f1, "RadioButton6"); // Atari 800 has no advanced group
    // GroupBox9 belongs to RadioButton1, so leaving that system hides it.
    EXPECT_TRUE(f1->GroupBox9->isHidden());
    f1->CheckBox15->setChecked(false); // changes nothing visible under Atari 800
    f1->CheckBox15->setChecked(true);
    // Re-checking the box under a system with no group brings back none of the three.
    for (QGroupBox* g : {f1->GroupBox9, f1->GroupBox2, f1->GroupBox10})
        EXPECT_TRUE(g->isHidden());
    elegir(*f1, "RadioButton10");
    EXPECT_FALSE(f1->GroupBox10->isHidden());
    // click, unlike setChecked, also clears opciones.avanzado along with hiding GroupBox10.
    f1->CheckBox15->click();
    EXPECT_TRUE(f1->GroupBox10->isHidden());
    EXPECT_FALSE(opciones.avanzado);
    elegir(*f1, "RadioButton5");
    // With advanced off, the new system's group stays hidden until the box is clicked again.
    EXPECT_TRUE(f1->GroupBox2->isHidden());
    f1->CheckBox15->click();
    EXPECT_FALSE(f1->GroupBox2->isHidden());
    EXPECT_TRUE(opciones.avanzado);
}

TEST_F(Ventanas, WithACatalogueASystemButtonListsThatSystem) {
    crear();
    // The second argument is the system, 0 for the MS-DOS entry and 4 for the two Amiga ones.
    const int dos = juego(QStringLiteral("Alpha"), 0);
    const int amiga1 = juego(QStringLiteral("Zeta"), 4);
    const int amiga2 = juego(QStringLiteral("Beta"), 4);
    // total_amiga is set to the two Amiga entries so the count line can read 2/2.
    total_amiga = 2;
    listar();
    // Only the single system-0 entry is listed before any button is clicked.
    EXPECT_EQ(f1->StringGrid1->rowCount(), 1);
    EXPECT_EQ(opciones.juego_actual, dos);
    f1->StringGrid1->setCurrentCell(0, 0);
    elegir(*f1, "RadioButton10");
    ASSERT_EQ(f1->StringGrid1->rowCount(), 2);
    // The Amiga list is sorted by name, so "Beta" comes before "Zeta" even though "Zeta" was added
    // first.
    EXPECT_EQ(fila_de(amiga2), 0);
    EXPECT_EQ(fila_de(amiga1), 1);
    EXPECT_EQ(f1->StringGrid1->currentRow(), 0);
    // Row 0 is selected after the switch, and opciones.juego_actual follows that row's game.
    EXPECT_EQ(opciones.juego_actual, amiga2);
    EXPECT_EQ(f1->Label5->text(), QStringLiteral("TOTAL: 2/2"));
}

TEST_F(Ventanas, OptionControlsKeepTheRecordsInStep) {
    crear();
    struct caso {
        QCheckBox* caja;
        bool* campo;
    };
    const caso casos[] = {
        {f1->CheckBox1, &opciones.pantalla_completa},
        {f1->CheckBox14, &opciones.sonido},
        {f1->CheckBox2, &opciones.mensaje_info},
        {f1->CheckBox15, &opciones.avanzado},
        {f1->CheckBox11, &opciones.comprobar_actualizaciones},
        {f1->CheckBox19, &opciones.centrar_vertical},
        {f1->CheckBox20, &opciones.centrar_horizontal},
        {f1->CheckBox9, &main_config.mostrar_funcionan},
        {f1->CheckBox10, &main_config.descargar_extra},
        {f1->CheckBox3, &opciones.generos[0]},
        {f1->CheckBox16, &opciones.generos[1]},
        {f1->CheckBox6, &opciones.generos[2]},
        {f1->CheckBox4, &opciones.generos[3]},
        {f1->CheckBox5, &opciones.generos[4]},
        {f1->CheckBox7, &opciones.generos[5]},
        {f1->CheckBox8, &opciones.generos[6]},
        {f1->CheckBox17, &opciones.generos[7]},
    };
    // Each box must match its record at the start and after each of two clicks, so both directions
    // of the toggle are written.
    for (const caso& c : casos) {
        SCOPED_TRACE(c.caja->objectName().toStdString());
        EXPECT_EQ(*c.campo, c.caja->isChecked());
        c.caja->click();
        EXPECT_EQ(*c.campo, c.caja->isChecked());
        c.caja->click();
        EXPECT_EQ(*c.campo, c.caja->isChecked());
    }
    // RadioButton7 and RadioButton8 set motor_msdos to 0 and 1.
    f1->RadioButton7->click();
    EXPECT_EQ(main_config.motor_msdos, 0);
    f1->RadioButton8->click();
    EXPECT_EQ(main_config.motor_msdos, 1);
}

TEST_F(Ventanas, StoredSettingsReachTheControlsAndComeBackAtClose) {
    // Each stored key has a control checked below: motor=4 gives RadioButton10, avanzado=1 shows
    // GroupBox10, amiga_vertical=1 checks CheckBox19, motor_msdos=0 gives RadioButton7, rpg=0
    // unchecks CheckBox8 and pantalla=0 unchecks CheckBox1.
    ajustes("[opciones]\nmotor=4\navanzado=1\nmotor_msdos=0\npantalla=0\namiga_vertical=1\n"
            "[filtros]\nrpg=0\n");
    crear();
    EXPECT_TRUE(f1->RadioButton10->isChecked());
    EXPECT_FALSE(f1->GroupBox10->isHidden());
    EXPECT_TRUE(f1->CheckBox19->isChecked());
    EXPECT_TRUE(f1->RadioButton7->isChecked());
    EXPECT_FALSE(f1->CheckBox8->isChecked());
    EXPECT_FALSE(f1->CheckBox1->isChecked());
    // Nothing counted as a joystick here: keyboard only.
    EXPECT_FALSE(f1->RadioButton9->isEnabled());
    EXPECT_TRUE(f1->RadioButton2->isChecked());

    f1->CheckBox1->click();
    // Per the table, RadioButton14 sets motor to 8, and CheckBox1 turns pantalla from 0 to 1.
    f1->RadioButton14->click();
    // Closing writes tarnyx.ini: the two changed values come back, and so do rpg=0 and
    // motor_msdos=0, which were never touched.
    f1->close();
    const QString ini = QString::fromLatin1(base->leer(QStringLiteral("tarnyx.ini")));
    EXPECT_TRUE(ini.contains(QLatin1String("pantalla=1")));
    EXPECT_TRUE(ini.contains(QLatin1String("motor=8")));
    EXPECT_TRUE(ini.contains(QLatin1String("rpg=0")));
    EXPECT_TRUE(ini.contains(QLatin1String("motor_msdos=0")));
    // Nothing named TEMP is left in the base folder after closing.
    EXPECT_FALSE(base->existe(QStringLiteral("TEMP")));
}

TEST_F(Ventanas, AStoredSystemWithoutAButtonSelectsNone) {
    // No row in the table has motor 11, so no button stands for it.
    ajustes("[opciones]\nmotor=11\n");
    crear();
    for (QRadioButton* b : f1->sistemas())
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    // The stored value is kept even though no button could show it.
    EXPECT_EQ(main_config.motor, 11);
}
