// The advanced settings dialog: scale, defaults, pickers, languages.
#include "ventanas.h"

#include "guion.h"

#include "i18n/idiomas.h"
#include "platform/rutas.h"
#include "settings/config.h"
#include "ui/idioma_ventanas.h"
#include "ui/imagenes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

namespace {

// Opens the dialog modally, lets the test act on it, then presses a button.
void con_dialogo(TForm4& d, const std::function<void()>& accion, QPushButton* boton) {
    // d is the timer's context, so the lambda runs inside exec's loop. The test's checks run while
    // the dialog is open, then the button click ends exec; a button that did not close the dialog
    // would leave exec blocked.
    QTimer::singleShot(0, &d, [&] {
        accion();
        boton->click();
    });
    d.exec();
}

} // namespace

// What a field shows for a path: on POSIX the host path, with the names
// found on disk; on Windows the path itself, as stored.
static QString se_ve(const QString& en_posix, const QString& en_windows) {
#ifdef _WIN32
    Q_UNUSED(en_posix);
    return en_windows;
#else
    Q_UNUSED(en_windows);
    return en_posix;
#endif
}

// The scale factor is escala / 96: 144 gives 1.5 × 1048 = 1572, and bar position 2. Moving the bar
// to 4 and accepting with Button1 stores 288, three times the base.
TEST_F(Ventanas, ScaleTrackBarShowsTheStoredScaleAndConfirmScalesTheMainWindow) {
    crear();
    main_config.escala = 144;
    f1->escalar();
    EXPECT_EQ(f1->width(), 1572);
    con_dialogo(
        *f4,
        [&] {
            EXPECT_EQ(f4->TrackBar1->value(), 2);
            f4->TrackBar1->setValue(4);
        },
        f4->Button1);
    EXPECT_EQ(main_config.escala, 288);
    EXPECT_EQ(f1->width(), 3 * form1_ancho);
    EXPECT_EQ(f1->height(), 3 * form1_alto);
    // The grid's base geometry (225, 10, 434, 622) and font 15 px, each multiplied by 3.
    EXPECT_EQ(f1->StringGrid1->geometry(), QRect(3 * 225, 3 * 10, 3 * 434, 3 * 622));
    EXPECT_EQ(f1->StringGrid1->font().pixelSize(), 45);
    EXPECT_EQ(f4->width(), 3 * 834);
    // A scale that is none of the five leaves the bar where it was.
    main_config.escala = 100;
    con_dialogo(
        *f4, [&] { EXPECT_EQ(f4->TrackBar1->value(), 4); }, f4->Button7);
    EXPECT_EQ(main_config.escala, 100);
}

TEST_F(Ventanas, DefaultsThenCancelKeepsSettingsAndDefaultsThenAcceptStoresThem) {
    crear();
    main_config.dir_manual = QStringLiteral("C:\\manuales\\");
    main_config.config_dosbox = QStringLiteral("C:\\dos\\dosbox.conf");
    main_config.dir_mt32 = QStringLiteral("C:\\roms");
    // Every other path field gets the same non-default text, so each default that is stored later
    // shows up as a change.
    for (QString tipo_config::*c :
         {&tipo_config::dir_mapas, &tipo_config::dir_guias, &tipo_config::dir_imgs,
          &tipo_config::dir_zip, &tipo_config::config_dosbox_x, &tipo_config::config_scummvm,
          &tipo_config::config_apple, &tipo_config::config_atari800, &tipo_config::config_amiga,
          &tipo_config::config_atarise, &tipo_config::config_qmx})
        main_config.*c = QStringLiteral("C:\\otro\\");
    // Defaults (Button14) followed by cancel (Button7) stores nothing.
    con_dialogo(
        *f4, [&] { f4->Button14->click(); }, f4->Button7);
    EXPECT_EQ(main_config.dir_manual, QStringLiteral("C:\\manuales\\"));
    EXPECT_EQ(main_config.config_dosbox, QStringLiteral("C:\\dos\\dosbox.conf"));
    // The same defaults followed by accept (Button1) store every path under dir_base.
    con_dialogo(
        *f4, [&] { f4->Button14->click(); }, f4->Button1);
    const QString b = main_config.dir_base;
    EXPECT_EQ(main_config.dir_manual, b + "extras\\manual\\");
    EXPECT_EQ(main_config.dir_mapas, b + "extras\\maps\\");
    EXPECT_EQ(main_config.dir_guias, b + "extras\\walk\\");
    EXPECT_EQ(main_config.dir_imgs, b + "extras\\imgs\\");
    // The MT-32 folder default has no trailing separator, unlike the other folders.
    EXPECT_EQ(main_config.dir_mt32, b + "extras\\mt32");
    EXPECT_EQ(main_config.dir_zip, b + "zip_games\\");
    EXPECT_EQ(main_config.config_dosbox, b + "extras\\config\\dosbox.conf");
    EXPECT_EQ(main_config.config_dosbox_x, b + "extras\\config\\dosbox-x.conf");
    EXPECT_EQ(main_config.config_scummvm, b + "extras\\config\\scummvm.ini");
    EXPECT_EQ(main_config.config_apple, b + "extras\\config\\apple2.ini");
    EXPECT_EQ(main_config.config_atari800, b + "extras\\config\\altirra.ini");
    EXPECT_EQ(main_config.config_amiga, b + "extras\\winuae\\winuae.ini");
    EXPECT_EQ(main_config.config_atarise, b + "extras\\config\\hatari.cfg");
    EXPECT_EQ(main_config.config_qmx, b + "qmx\\qmx.ini");
}

TEST_F(Ventanas, FolderPickersAppendTheSeparatorExceptForMt32) {
    crear();
    QStringList inicios;
    QString respuesta = base->host + "carpeta";
    // The fake picker records each start folder and returns respuesta. An empty answer means a
    // cancelled picker.
    guion.elegir_carpeta = [&](const QString& inicio) {
        inicios << inicio;
        return respuesta;
    };
    // The Windows form of the chosen host folder. The assert confirms it has no trailing
    // backslash, so the + "\\" checks below prove the dialog adds one.
    const QString elegida = ruta_windows(base->host + "carpeta");
    ASSERT_FALSE(elegida.endsWith('\\'));
    con_dialogo(
        *f4,
        [&] {
            // Six picker clicks give six starts. The seventh start comes from Button8 again after
            // respuesta is cleared, and that cancelled pick leaves dir_manual as the first pick
            // set it.
            for (QPushButton* b :
                 {f4->Button8, f4->Button9, f4->Button10, f4->Button11, f4->Button12, f4->Button13})
                b->click();
            respuesta.clear(); // a cancelled picker changes nothing
            f4->Button8->click();
        },
        f4->Button1);
    EXPECT_EQ(main_config.dir_manual, elegida + "\\");
    EXPECT_EQ(main_config.dir_mapas, elegida + "\\");
    EXPECT_EQ(main_config.dir_guias, elegida + "\\");
    EXPECT_EQ(main_config.dir_zip, elegida + "\\");
    EXPECT_EQ(main_config.dir_imgs, elegida + "\\");
    EXPECT_EQ(main_config.dir_mt32, elegida);
    ASSERT_EQ(inicios.size(), 7);
    // Each picker starts at the field's stored folder.
    EXPECT_EQ(inicios[0], se_ve(base->host + "extras/manual/", base->windows + "extras\\manual\\"));
}

TEST_F(Ventanas, FilePickerStartsInTheStoredFileFolderWithItsFilter) {
    crear();
    base->escribir(QStringLiteral("dos/dosbox.conf"), "x");
    base->escribir(QStringLiteral("otro/elegido.conf"), "x");
    main_config.config_dosbox = base->windows + "dos\\dosbox.conf";
    QStringList vistos;
    QString respuesta;
    // Each picker call adds two entries, folder then filter. Four clicks give 8 entries: 0–1 and
    // 2–3 for Button2, 4–5 for Button15 and 6–7 for Button25.
    guion.elegir_fichero = [&](const QString& carpeta, const QString& filtro) {
        vistos << carpeta << filtro;
        return respuesta;
    };
    con_dialogo(
        *f4,
        [&] {
            // A path typed into the field before a cancelled pick. The second pick still starts in
            // dos/ (vistos[2]), not in the typed text's folder.
            f4->LabeledEdit4->setText(QStringLiteral("C:\\escrito\\a mano.conf"));
            f4->Button2->click(); // cancelled: the typed text stays
            EXPECT_EQ(f4->LabeledEdit4->text(), QStringLiteral("C:\\escrito\\a mano.conf"));
            respuesta = base->host + "otro/elegido.conf";
            f4->Button2->click();
            f4->Button15->click();
            f4->Button25->click();
            respuesta.clear();
            // Text typed into LabeledEdit12 after the picks is what config_scummvm stores, so
            // typed text takes the place of an earlier pick.
            f4->LabeledEdit12->setText(QStringLiteral("D:\\typed.ini"));
        },
        f4->Button1);
    ASSERT_EQ(vistos.size(), 8);
    EXPECT_EQ(vistos[0], se_ve(base->host + "dos/", base->windows + "dos\\"));
    EXPECT_EQ(vistos[1], QStringLiteral("Config file (*.conf)"));
    EXPECT_EQ(vistos[2], se_ve(base->host + "dos/", base->windows + "dos\\"));
    EXPECT_EQ(vistos[5], QStringLiteral("Config file (*.ini)"));
    EXPECT_EQ(vistos[7], QStringLiteral("Config file (*.cfg)"));
    // The host path returned by the picker is stored in Windows form under base->windows.
    EXPECT_EQ(main_config.config_dosbox, base->windows + "otro\\elegido.conf");
    // A path typed into a field is stored as typed.
    EXPECT_EQ(main_config.config_scummvm, QStringLiteral("D:\\typed.ini"));
}

TEST_F(Ventanas, ALanguageButtonRelabelsTheWindowsAtOnceAndSurvivesCancel) {
    // idioma=0 labels the windows in Spanish. Here the checked button's index is one above the
    // stored language: language 0 is idiomas[1], and clicking idiomas[3] stores 2.
    ajustes("[opciones]\nidioma=0\n");
    crear();
    EXPECT_EQ(f1->CheckBox3->text(), QString::fromUtf16(u"Aventura Gráfica"));
    EXPECT_EQ(f4->windowTitle(), QString::fromUtf16(u"Configuración Avanzada"));
    con_dialogo(
        *f4,
        [&] {
            EXPECT_TRUE(f4->idiomas[1]->isChecked());
            // Both windows are relabelled at the click, before any Accept.
            f4->idiomas[3]->click(); // Deutsch
            EXPECT_EQ(f1->CheckBox3->text(), QStringLiteral("Grafik-Adventure"));
            EXPECT_EQ(f4->Button1->text(), QStringLiteral("AKZEPTIEREN"));
        },
        f4->Button7);
    // Cancelling with Button7 does not undo the language chosen inside the dialog. Both idioma_sel
    // and idioma_ind keep 2, and the download texts are switched as well.
    EXPECT_EQ(idioma_sel, 2);
    EXPECT_EQ(idioma_ind, 2);
    EXPECT_EQ(f4->windowTitle(), QStringLiteral("Erweiterte Konfiguration"));
    EXPECT_EQ(f1->GroupBox3->title(), QStringLiteral("Spielfilter"));
    EXPECT_EQ(f1->Image2->toolTip(), QStringLiteral("Erweiterte Konfiguration"));
    EXPECT_EQ(f4->findChild<QLabel*>("LabeledEdit6_EditLabel")->text(),
              QStringLiteral("Handbuch(e)"));
    EXPECT_EQ(list_descarga[mensaje_descargando], QStringLiteral("HERUNTERLADEN"));
    EXPECT_EQ(f1->CheckBox16->text(), QStringLiteral("Arcade"));
    // The next show checks the stored language's button.
    con_dialogo(
        *f4, [&] { EXPECT_TRUE(f4->idiomas[3]->isChecked()); }, f4->Button7);
}

TEST_F(Ventanas, EveryTranslatedControlExistsUnderItsDesignerName) {
    crear();
    // aplicar_idioma returns the names it could not find; joining an empty list gives an empty
    // string.
    EXPECT_EQ(aplicar_idioma(f1.get(), tipo_ventana::principal).join(' '), QString());
    EXPECT_EQ(aplicar_idioma(f4.get(), tipo_ventana::avanzado).join(' '), QString());
}

TEST_F(Ventanas, PathsAreShownAsHostPathsAndStoredInWindowsForm) {
    crear();
    const QString b = main_config.dir_base;
    // The file on disk is "Extras/Config/dosbox.conf", while the stored path is in capitals. On
    // POSIX the field shows the casing found on disk.
    base->escribir(QStringLiteral("Extras/Config/dosbox.conf"), "x");
    main_config.config_dosbox = b + "EXTRAS\\CONFIG\\DOSBOX.CONF"; // as a list would write it
    main_config.config_scummvm = QStringLiteral("C:\\Juegos\\scummvm.ini");
    main_config.dir_manual = b + "extras\\manual\\";
    main_config.dir_mt32 = b + "extras\\mt32";
    QString shown_dosbox, shown_manual, shown_mt32;
    con_dialogo(
        *f4,
        [&] {
            shown_dosbox = f4->LabeledEdit4->text();
            shown_manual = f4->LabeledEdit6->text();
            shown_mt32 = f4->LabeledEdit11->text();
            // A host path typed by the user.
            f4->LabeledEdit22->setText(base->host + "st/mi hatari.cfg");
        },
        f4->Button1);
    EXPECT_EQ(shown_dosbox,
              se_ve(base->host + "Extras/Config/dosbox.conf", b + "EXTRAS\\CONFIG\\DOSBOX.CONF"));
    // The folder on disk is "Extras": the shown path is the one found.
    EXPECT_EQ(shown_manual, se_ve(base->host + "Extras/manual/", b + "extras\\manual\\"));
    EXPECT_EQ(shown_mt32, se_ve(base->host + "Extras/mt32", b + "extras\\mt32"));
    // Untouched fields keep their stored text, whatever case or drive it has.
    EXPECT_EQ(main_config.config_dosbox, b + "EXTRAS\\CONFIG\\DOSBOX.CONF");
    EXPECT_EQ(main_config.config_scummvm, QStringLiteral("C:\\Juegos\\scummvm.ini"));
    EXPECT_EQ(main_config.dir_manual, b + "extras\\manual\\");
    EXPECT_EQ(main_config.dir_mt32, b + "extras\\mt32");
    EXPECT_EQ(main_config.config_atarise, b + "st\\mi hatari.cfg");

    // Defaults and pickers show host paths too, and store Windows ones.
    guion.elegir_fichero = [&](const QString&, const QString&) {
        return base->host + "Extras/Config/dosbox.conf";
    };
    QString shown_default, shown_picked;
    con_dialogo(
        *f4,
        [&] {
            // Button14 fills defaults (LabeledEdit9 gets zip_games) and Button3 runs the file
            // picker into LabeledEdit5. Both show host paths on POSIX.
            f4->Button14->click();
            shown_default = f4->LabeledEdit9->text();
            f4->Button3->click();
            shown_picked = f4->LabeledEdit5->text();
        },
        f4->Button1);
    EXPECT_EQ(shown_default, se_ve(base->host + "zip_games/", b + "zip_games\\"));
    EXPECT_EQ(shown_picked,
              se_ve(base->host + "Extras/Config/dosbox.conf", b + "Extras\\Config\\dosbox.conf"));
    EXPECT_EQ(main_config.dir_zip, b + "zip_games\\");
    // The stored Windows path keeps the casing the picker returned ("Extras\\Config"), not the
    // default's lower case.
    EXPECT_EQ(main_config.config_dosbox_x, b + "Extras\\Config\\dosbox.conf");
}
