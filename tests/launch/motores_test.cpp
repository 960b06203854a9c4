// Whole parameter strings and settings-file edits of every engine but MS-DOS.
#include "comun.h"

#include "i18n/idiomas.h"
#include "support/base_temporal.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One engine case: its test name, a function that sets up the game and returns the launch, then
// the expected parameter string, executable and edits other than the batch file.
struct caso {
    const char* nombre;
    std::function<tipo_lanzamiento()> lanzar;
    QString parametros;
    QString ejecutable;
    QStringList ediciones;
};

class Motor : public ::testing::TestWithParam<caso> {
protected:
    void SetUp() override {
        config_fija();
        un_juego(0);
    }
};

// lanzar runs here, after SetUp, so everything it sets applies to the fresh state. The three
// results are checked independently, so one mismatch does not hide the others.
TEST_P(Motor, CadenaYEdiciones) {
    const tipo_lanzamiento l = GetParam().lanzar();
    EXPECT_EQ(l.parametros, GetParam().parametros);
    EXPECT_EQ(l.ejecutable, GetParam().ejecutable);
    EXPECT_EQ(ediciones(l), GetParam().ediciones);
}

// The case name becomes the last part of the test name, so each one must be made of letters,
// digits and underscores and be unique in its suite.
std::string nombre_caso(const ::testing::TestParamInfo<caso>& i) {
    return i.param.nombre;
}

// The single game un_juego put at index 0, which every case edits.
tipo_final& g() {
    return games_final[0];
}

// --- Windows 98 and 3.1 -------------------------------------------------------

const QStringList imagen98 = {
    R"(imagen C:\T\extras\win98\win98.img de C:\T\extras\win98\win98.zip en C:\T\extras\win98)"};
// Each Windows case expects exactly one edit: the system disk image, its zip and its folder under
// extras.
const QStringList imagen3 = {
    R"(imagen C:\T\extras\win3\win3.img de C:\T\extras\win3\win3.zip en C:\T\extras\win3)"};
const QString exe_x = R"(C:\T\extras\dosbox_x\dosbox-x.exe)";

// mas runs after the name and exec are set and before the launch is built, so a case can add
// fields or override these. The game image is mounted from C:\T\QUAKE as d:.
tipo_lanzamiento quake(std::function<void()> mas = [] {}) {
    g().nombre = "Quake";
    g().exec = "QUAKE.IMG";
    mas();
    return lanzamiento_win98(entrada_motor(0, "QUAKE"));
}

// For Windows 3.1 the game folder itself is mounted as d:, and the last -c runs the exec from d:
// under c:\windows\win.
tipo_lanzamiento tetris(std::function<void()> mas = [] {}) {
    g().nombre = "Tetris";
    g().exec = "TETRIS.EXE";
    mas();
    return lanzamiento_win3(entrada_motor(0, "TETRIS"));
}

// Strings are compared whole, doubled blanks included: an empty optional part still leaves its
// blanks, as before --conf and at the end. The configuration-folder case shows that only the
// folder of config_dosbox_x is used; the file name stays dosbox-x_win98.conf.
const caso casos_windows[] = {
    {"win98", [] { return quake(); },
     R"(-c "imgmount c: C:\T\extras\win98\win98.img" -c "imgmount d: C:\T\QUAKE\QUAKE.IMG"  -c "boot c:"  --conf "C:\T\extras\config\dosbox-x_win98.conf" -set windowresolution=900x676 -set titlebar="Quake"  -set fullscreen=false  -set nosound=false  )",
     exe_x, imagen98},
    {"win98_cd_y_comandos",
     [] {
         // The CD image becomes drive e:, exec_pre becomes one more -c command before boot c:, and
         // extra_param is appended last.
         return quake([] {
             g().cdrom = "QUAKE.ISO";
             g().exec_pre = "mount f C:\\";
             g().extra_param = "-set vsync=true";
             opciones.pantalla_completa = true;
             opciones.sonido = false;
         });
     },
     R"(-c "imgmount c: C:\T\extras\win98\win98.img" -c "imgmount d: C:\T\QUAKE\QUAKE.IMG"  -c "imgmount e: C:\T\QUAKE\QUAKE.ISO" -c "mount f C:\" -c "boot c:"  --conf "C:\T\extras\config\dosbox-x_win98.conf" -set windowresolution=900x676 -set titlebar="Quake"  -set fullscreen=true  -set nosound=true  -set vsync=true)",
     exe_x, imagen98},
    {"win98_configuracion_en_otra_carpeta",
     [] { return quake([] { main_config.config_dosbox_x = R"(D:\otros\dx.conf)"; }); },
     R"(-c "imgmount c: C:\T\extras\win98\win98.img" -c "imgmount d: C:\T\QUAKE\QUAKE.IMG"  -c "boot c:"  --conf "D:\otros\dosbox-x_win98.conf" -set windowresolution=900x676 -set titlebar="Quake"  -set fullscreen=false  -set nosound=false  )",
     exe_x, imagen98},
    {"win3",
     [] {
         // The Windows 3.1 string carries a fixed run of -set options before fullscreen and
         // nosound, with extra_param again at the very end.
         return tetris([] {
             g().extra_param = "-set x=1";
             opciones.pantalla_completa = true;
             opciones.sonido = false;
         });
     },
     R"(-c "imgmount c: C:\T\extras\win3\win3.img" -c "mount d: C:\T\TETRIS"  -c "c:\windows\win d:\TETRIS.EXE"  --conf "C:\T\extras\config\dosbox-x.conf" -set cycles=max -set windowresolution=900x676 -set titlebar="Tetris" -set showmenu=true -set "quit warning"=false -set autolock=true -set showbasic=false -set fastbioslogo=true -set "disable graphical splash"=true -set startbanner=false -set memsize= -set mididevice=mt32 -set gustype=max -set ultradir=C:\extras\ULTRASND -set disney=true -set mouse_emulation=always  -set fullscreen=true  -set nosound=true  -set x=1)",
     exe_x, imagen3},
    {"win3_cd", [] { return tetris([] { g().cdrom = "CD.ISO"; }); },
     R"(-c "imgmount c: C:\T\extras\win3\win3.img" -c "mount d: C:\T\TETRIS"  -c "imgmount e: C:\T\TETRIS\CD.ISO" -c "c:\windows\win d:\TETRIS.EXE"  --conf "C:\T\extras\config\dosbox-x.conf" -set cycles=max -set windowresolution=900x676 -set titlebar="Tetris" -set showmenu=true -set "quit warning"=false -set autolock=true -set showbasic=false -set fastbioslogo=true -set "disable graphical splash"=true -set startbanner=false -set memsize= -set mididevice=mt32 -set gustype=max -set ultradir=C:\extras\ULTRASND -set disney=true -set mouse_emulation=always  -set fullscreen=false  -set nosound=false  )",
     exe_x, imagen3},
};
// Each table becomes one instantiation of CadenaYEdiciones under its prefix, one test per case.
INSTANTIATE_TEST_SUITE_P(Windows, Motor, ::testing::ValuesIn(casos_windows), nombre_caso);

// --- ScummVM and QMX --------------------------------------------------------------

// A game with versions in slots 1 to 4 whose language bytes are given.
tipo_lanzamiento monkey(
    const QString& params, int idioma, int version, std::function<void()> mas = [] {}) {
    // The params text; in the cases below, [MULTI] makes the language follow idioma_ind rather
    // than the chosen version.
    g().params = params;
    // Language values of versions 1 to 4, in that order. One reference entry is appended per
    // version alongside.
    const int32_t lenguas[] = {0x40001, 0x10002, 0x800003, 0x20004};
    for (int v = 1; v <= 4; ++v) {
        games_final_ref.push_back(tipo_games_ref{});
        g().ref[v].nref = lenguas[v - 1];
    }
    // Narrowed to the byte idioma_ind holds; the cases use 0 to 4.
    idioma_ind = uint8_t(idioma);
    // Version 0 is the game itself, and a game without [MULTI] then gets English whatever
    // idioma_ind says. Versions 1 and 2 give de and es, as version_alemana and version_espanola
    // show. Versions 3 and 4 fall back to en, unless slot 4 is changed as in version_francesa.
    opciones.version = version;
    mas();
    return lanzamiento_scummvm(entrada_motor(0, "MONKEY"));
}

// The fixed head of every ScummVM string. final_ is appended directly after its trailing blank, so
// windowed cases start with a blank and show two, while the full-screen case starts with
// --fullscreen.
QString scummvm(const QString& final_) {
    return R"(--no-console --config="C:\T\extras\config\scummvm.ini" --path="C:\T\MONKEY" --auto-detect --native-mt32 )" +
           final_;
}
const QString exe_scummvm = R"(C:\T\extras\scummvm\scummvm.exe)";
// ScummVM's only edit is mute in section [scummvm] of settings file 1: false while sound is on.
const QStringList con_sonido = {"ini 1 [scummvm] mute=false"};

const caso casos_scummvm[] = {
    {"multi_aleman", [] { return monkey("[MULTI]", 2, 0); }, scummvm(" --language=de"), exe_scummvm,
     con_sonido},
    {"multi_espanol_pantalla_sin_sonido",
     [] {
         // With [MULTI], version 1, which gives de in version_alemana, does not decide the
         // language: idioma 0 gives es here.
         return monkey("[MULTI]", 0, 1, [] {
             opciones.pantalla_completa = true;
             opciones.sonido = false;
         });
     },
     scummvm("--fullscreen --language=es"),
     exe_scummvm,
     {"ini 1 [scummvm] mute=true"}},
    {"multi_italiano", [] { return monkey("[MULTI]", 4, 0); }, scummvm(" --language=it"),
     exe_scummvm, con_sonido},
    {"juego_propio_siempre_ingles", [] { return monkey("", 2, 0); }, scummvm(" --language=en"),
     exe_scummvm, con_sonido},
    {"version_alemana", [] { return monkey("", 0, 1); }, scummvm(" --language=de"), exe_scummvm,
     con_sonido},
    {"version_espanola", [] { return monkey("", 1, 2); }, scummvm(" --language=es"), exe_scummvm,
     con_sonido},
    {"version_marcada_sin_idioma", [] { return monkey("", 3, 3); }, scummvm(" --language=en"),
     exe_scummvm, con_sonido},
    {"version_idioma_desconocido", [] { return monkey("", 3, 4); }, scummvm(" --language=en"),
     exe_scummvm, con_sonido},
    {"version_francesa", [] { return monkey("", 0, 4, [] { g().ref[4].nref = 0x80004; }); },
     scummvm(" --language=fr"), exe_scummvm, con_sonido},
    {"qmx",
     [] {
         // QMX gets an empty parameter string; everything goes into section [qmx] of settings 255.
         // There maquina is taken from ciclos, sonido_ena is 0 or 1, and video is 6 in full screen
         // against 2 in a window.
         g().ciclos = 0;
         opciones.sonido = false;
         opciones.pantalla_completa = true;
         return lanzamiento_qmx(entrada_motor(0, QString()));
     },
     "",
     R"(C:\T\qmx\qmx.exe)",
     {"ini 255 [qmx] maquina=0", "ini 255 [qmx] sonido_ena=0", "ini 255 [qmx] video=6"}},
    {"qmx_con_sonido_en_ventana",
     [] {
         // A nonzero ciclos is written as maquina unchanged, and default options give sound on and
         // a window.
         g().ciclos = 317;
         return lanzamiento_qmx(entrada_motor(0, QString()));
     },
     "",
     R"(C:\T\qmx\qmx.exe)",
     {"ini 255 [qmx] maquina=317", "ini 255 [qmx] sonido_ena=1", "ini 255 [qmx] video=2"}},
};
INSTANTIATE_TEST_SUITE_P(ScummQmx, Motor, ::testing::ValuesIn(casos_scummvm), nombre_caso);

// --- AppleWin, WinUAE, Hatari --------------------------------------------------------

QStringList claves_apple(const QString& volumen, const QString& tipo, const QString& video,
                         const QString& joystick) {
    // The AppleWin edits, in this order: both volumes, the two slot 6 disk images cleared, then
    // machine type, video mode and joystick type. The cases give the values: volume 0 with sound
    // and 59 without; type 17 only for extra_param e; video 4 by default, 2 for rgb and 1 for
    // ideal; joystick 1 with apple2_joy, else 2.
    return {"ini 2 [Configuration] Speaker Volume=" + volumen,
            "ini 2 [Configuration] Mockingboard Volume=" + volumen,
            "ini 2 [Configuration\\Slot 6] Last Disk Image 1=",
            "ini 2 [Configuration\\Slot 6] Last Disk Image 2=",
            "ini 2 [Configuration] Apple2 Type=" + tipo,
            "ini 2 [Configuration] Video Emulation=" + video,
            "ini 2 [Configuration] Joystick0 Emu Type v3=" + joystick};
}
const QString exe_apple = R"(C:\T\extras\apple2\AppleWin.exe)";
const QString exe_uae = R"(C:\T\extras\winuae\winuae.exe)";
const QString exe_hatari = R"(C:\T\extras\hatari\hatari.exe)";

const caso casos_ordenadores[] = {
    {"apple",
     [] {
         g().exec = "KARATEKA.DSK";
         return lanzamiento_apple2(entrada_motor(0, "KARA"));
     },
     R"(-d1 "C:\T\KARA\KARATEKA.DSK" -d2-disconnected -conf "C:\T\extras\config\apple2.ini")",
     exe_apple, claves_apple("0", "16", "4", "2")},
    {"apple_e_rgb_joystick_dos_discos",
     [] {
         // A second disk replaces -d2-disconnected, and full screen appends -f after the settings
         // file.
         g().exec = "KARATEKA.DSK";
         g().segundo_disco = "B.DSK";
         g().extra_param = "e";
         g().grafica = "rgb";
         main_config.apple2_joy = true;
         opciones.pantalla_completa = true;
         opciones.sonido = false;
         // A folder containing a backslash is joined as given, giving C:\T\TEMP\KARA.
         return lanzamiento_apple2(entrada_motor(0, "TEMP\\KARA"));
     },
     R"(-d1 "C:\T\TEMP\KARA\KARATEKA.DSK" -d2 "C:\T\TEMP\KARA\B.DSK" -conf "C:\T\extras\config\apple2.ini" -f)",
     exe_apple, claves_apple("59", "17", "2", "1")},
    {"apple_E_mayuscula_ideal",
     [] {
         g().exec = "A.DSK";
         // Uppercase E keeps type 16, so only lowercase e selects 17.
         g().extra_param = "E";
         g().grafica = "ideal";
         return lanzamiento_apple2(entrada_motor(0, "KARA"));
     },
     R"(-d1 "C:\T\KARA\A.DSK" -d2-disconnected -conf "C:\T\extras\config\apple2.ini")", exe_apple,
     claves_apple("0", "16", "1", "2")},
    {"amiga_discos_0_1_3",
     [] {
         // Disks 1, 2 and 4 go to -0, -1 and -3. nr_floppies and the floppyNtype entry follow the
         // highest slot used: 4 and floppy3 here, 3 and floppy2 with three disks, 1 and
         // floppy1type=-1 with one.
         g().exec = "D1.ADF";
         g().segundo_disco = "D2.ADF";
         g().cuarto_disco = "D4.ADF";
         return lanzamiento_amiga(entrada_motor(0, "AMI"));
     },
     R"(-G -f "C:\T\extras\config\tarnyx.uae" -0 "C:\T\AMI\D1.ADF" -1 "C:\T\AMI\D2.ADF" -3 "C:\T\AMI\D4.ADF" -s floppy3type=0 -s nr_floppies=4  -s floppy_speed=400 )",
     exe_uae,
     {R"(ini 4 [WinUAE] FloppyPath=..\..\AMI)"}},
    {"amiga_tres_discos",
     [] {
         g().exec = "D1.ADF";
         g().segundo_disco = "D2.ADF";
         g().tercer_disco = "D3.ADF";
         return lanzamiento_amiga(entrada_motor(0, "AMI"));
     },
     R"(-G -f "C:\T\extras\config\tarnyx.uae" -0 "C:\T\AMI\D1.ADF" -1 "C:\T\AMI\D2.ADF" -2 "C:\T\AMI\D3.ADF" -s floppy2type=0 -s nr_floppies=3  -s floppy_speed=400 )",
     exe_uae,
     {R"(ini 4 [WinUAE] FloppyPath=..\..\AMI)"}},
    {"amiga_un_disco_y_todas_las_opciones",
     [] {
         // aga selects tarnyx_aga.uae and ciclos 800 replaces the default floppy_speed of 400.
         // Full screen, no sound, loadfix, exec_pre mouse and the two centre options each add
         // their own -s setting.
         g().exec = "D1.ADF";
         g().grafica = "aga";
         g().ciclos = 800;
         g().loadfix = true;
         g().exec_pre = "mouse";
         opciones.pantalla_completa = true;
         opciones.sonido = false;
         opciones.centrar_vertical = true;
         opciones.centrar_horizontal = true;
         return lanzamiento_amiga(entrada_motor(0, "TEMP\\AMI"));
     },
     R"(-G -f "C:\T\extras\config\tarnyx_aga.uae" -0 "C:\T\TEMP\AMI\D1.ADF" -s floppy1type=-1 -s nr_floppies=1  -s gfx_fullscreen_amiga=true -s sound_output=interrupts -s floppy_speed=800 -s gfx_atari_palette_fix=3to8bit -s joyport1=mouse -s gfx_center_vertical=smart -s gfx_center_horizontal=smart )",
     exe_uae,
     {R"(ini 4 [WinUAE] FloppyPath=..\..\TEMP\AMI)"}},
    {"amiga_disco_duro_con_disquete",
     [] {
         // A .VHD exec is mounted read-write as DH0 with params appended after its path, and the
         // second disk becomes floppy -0.
         g().exec = "Game.VHD";
         g().params = "32,1,2,512,10";
         g().segundo_disco = "BOOT.ADF";
         return lanzamiento_amiga(entrada_motor(0, "AMI"));
     },
     R"(-G -f "C:\T\extras\config\tarnyx.uae" -s hardfile2=rw,DH0:C:\T\AMI\Game.VHD,32,1,2,512,10 -0 "C:\T\AMI\BOOT.ADF" -s floppy1type=-1  -s floppy_speed=400 )",
     exe_uae,
     {R"(ini 4 [WinUAE] FloppyPath=..\..\AMI)"}},
    {"hatari_ste",
     [] {
         // With one disk and default options: drive B off, the tos162uk image, machine ste and the
         // joystick on keys.
         g().exec = "A.ST";
         return lanzamiento_atarist(entrada_motor(0, "ST"));
     },
     R"(-c "C:\T\extras\config\hatari.cfg" --disk-a "C:\T\ST\A.ST"  --confirm-quit false --drive-b false --tos "C:\T\extras\hatari\TOS\tos162uk.img"  --machine ste -j 1 --joy1 keys )",
     exe_hatari,
     {}},
    {"hatari_st_todo",
     [] {
         // grafica st selects tos104uk and machine st. params HD adds C:\T\ST\HD as -d, exec_post
         // goes to --auto, and the second disk turns drive B on with --disk-b. The joystick
         // options are absent from this string.
         g().exec = "A.ST";
         g().segundo_disco = "B.ST";
         g().grafica = "st";
         g().loadfix = true;
         g().params = "HD";
         g().exec_post = "GAME.PRG";
         opciones.pantalla_completa = true;
         opciones.sonido = false;
         return lanzamiento_atarist(entrada_motor(0, "ST"));
     },
     R"(-c "C:\T\extras\config\hatari.cfg" --disk-a "C:\T\ST\A.ST" -d "C:\T\ST\HD" --auto GAME.PRG -f  --confirm-quit false --drive-b true --disk-b "C:\T\ST\B.ST" --tos "C:\T\extras\hatari\TOS\tos104uk.img" --machine st --sound off )",
     exe_hatari,
     {}},
    {"hatari_st_102_sin_disco_a",
     [] {
         // Without an exec there is no --disk-a at all, and st_102 selects tos102uk.
         g().grafica = "st_102";
         g().params = "HD";
         return lanzamiento_atarist(entrada_motor(0, "ST"));
     },
     R"(-c "C:\T\extras\config\hatari.cfg" -d "C:\T\ST\HD"  --confirm-quit false --drive-b false --tos "C:\T\extras\hatari\TOS\tos102uk.img" --machine st -j 1 --joy1 keys )",
     exe_hatari,
     {}},
};
INSTANTIATE_TEST_SUITE_P(Ordenadores, Motor, ::testing::ValuesIn(casos_ordenadores), nombre_caso);

// --- Consoles --------------------------------------------------------------------

const QString exe_ymir = R"(C:\T\extras\ymir\ymir-sdl3.exe)";
const QString exe_ares = R"(C:\T\extras\ares\ares.exe)";
const QString exe_rmg = R"(C:\T\extras\rmg\rmg.exe)";

const caso casos_consolas[] = {
    {"ymir_sin_sonido_ni_pantalla",
     [] {
         // Without sound and in a window Ymir gets only the disc path; the sound option leaves no
         // trace in its string.
         g().exec = "NIGHTS.CUE";
         opciones.sonido = false;
         return lanzamiento_saturn(entrada_motor(0, "SAT"));
     },
     R"(--disc "C:\T\SAT\NIGHTS.CUE")",
     exe_ymir,
     {}},
    {"ymir_pantalla_completa",
     [] {
         // Full screen puts " --fullscreen", blank first, before --disc.
         g().exec = "NIGHTS.CUE";
         opciones.pantalla_completa = true;
         return lanzamiento_saturn(entrada_motor(0, "TEMP\\SAT"));
     },
     R"( --fullscreen --disc "C:\T\TEMP\SAT\NIGHTS.CUE")",
     exe_ymir,
     {}},
    {"ares",
     [] {
         // ares gets the ROM path first, then its settings file. Its one edit replaces the line
         // matched by '  Mute:'.
         g().exec = "MARIO.SFC";
         return lanzamiento_snes(entrada_motor(0, "SNES"));
     },
     R"("C:\T\SNES\MARIO.SFC" --settings-file C:\T\extras\config\ares.bml)",
     exe_ares,
     {"ares '  Mute:' -> '  Mute: false'"}},
    {"ares_version_pantalla_sin_sonido",
     [] {
         g().exec = "MARIO.SFC";
         // ref[1].nref is 1, the index the appended entry takes after un_juego's single one, so
         // version 1 runs MARIO_E.SFC instead of MARIO.SFC.
         tipo_games_ref v;
         v.exec = "MARIO_E.SFC";
         games_final_ref.push_back(v);
         g().ref[1].nref = 1;
         opciones.version = 1;
         opciones.pantalla_completa = true;
         opciones.sonido = false;
         return lanzamiento_snes(entrada_motor(0, "SNES"));
     },
     R"( --fullscreen "C:\T\SNES\MARIO_E.SFC" --settings-file C:\T\extras\config\ares.bml)",
     exe_ares,
     {"ares '  Mute:' -> '  Mute: true'"}},
    {"rmg_grafica_por_defecto",
     [] {
         // With grafica empty copyDepthToRDRAM in settings 10 is 2; with grafica "0" it is 0.
         g().exec = "ZELDA.Z64";
         return lanzamiento_n64(entrada_motor(0, "N64"));
     },
     R"("C:\T\N64\ZELDA.Z64")",
     exe_rmg,
     {R"(ini 10 [User] frameBufferEmulation\copyDepthToRDRAM=2)"}},
    {"rmg_grafica_cero",
     [] {
         g().exec = "ZELDA.Z64";
         g().grafica = "0";
         opciones.pantalla_completa = true;
         return lanzamiento_n64(entrada_motor(0, "N64"));
     },
     R"( --fullscreen "C:\T\N64\ZELDA.Z64")",
     exe_rmg,
     {R"(ini 10 [User] frameBufferEmulation\copyDepthToRDRAM=0)"}},
};
INSTANTIATE_TEST_SUITE_P(Consolas, Motor, ::testing::ValuesIn(casos_consolas), nombre_caso);

// --- Altirra: the cartridge size is read from the game folder ---------------------

TEST(Altirra, TamanoDeCartuchoYSistemaOsb) {
    // A real base folder; its windows form ends in a backslash, since the expected strings append
    // to it directly.
    base_temporal base;
    const QString b = base.windows;
    // Sizes on both sides of 8192 bytes: 8192 gives cartmapper 1 and 8193 gives 2. A missing file
    // falls back to 1.
    base.escribir("A8/OCHO.ROM", QByteArray(8192, 'x'));
    base.escribir("A8/NUEVE.ROM", QByteArray(8193, 'x'));
    const QString cfg = "/portablealt:\"" + b + "extras\\config\\altirra.ini\"";
    struct {
        QString exec, extra;
        bool pantalla;
        QString parametros;
    } const casos[] = {
        {"OCHO.ROM", "", false, cfg + " /cartmapper 1 \"" + b + "A8\\OCHO.ROM\""},
        {"NUEVE.ROM", "", true, cfg + " /f /cartmapper 2 \"" + b + "A8\\NUEVE.ROM\""},
        {"FALTA.ROM", "", false, cfg + " /cartmapper 1 \"" + b + "A8\\FALTA.ROM\""},
        {"JUEGO.XEX", "osb", false, cfg + " \"" + b + "A8\\JUEGO.XEX\""},
    };
    // un_juego runs for each row, so game fields and options never carry over between rows; engine
    // 3 throughout.
    for (const auto& c : casos) {
        un_juego(3);
        g().exec = c.exec;
        g().extra_param = c.extra;
        opciones.pantalla_completa = c.pantalla;
        const tipo_lanzamiento l = lanzamiento_atari800(entrada_motor(0, "A8"));
        EXPECT_EQ(l.parametros, c.parametros) << c.exec.toStdString();
        EXPECT_EQ(l.ejecutable, b + "extras\\atari800\\Altirra.exe");
        // osb in extra_param sets kernel path and type in the Altirra section of settings 3;
        // otherwise both are written empty.
        const QString s = "ini 3 [" + seccion_altirra + "] ";
        const QStringList claves =
            c.extra == "osb" ? QStringList{s + R"("Kernel path"="roms\\ATARIOSB.ROM")",
                                           s + R"("Kernel type"="kernel800_osb")"}
                             : QStringList{s + R"("Kernel path"="")", s + R"("Kernel type"="")"};
        EXPECT_EQ(ediciones(l), claves) << c.exec.toStdString();
    }
}

// An engine reads its inputs only: with the store, main_config and the
// options all saying something else, the game, settings and folder handed
// to it are what its result is made of.
TEST(EntradaMotor, EnginesReadTheirInputsAndNoGlobal) {
    // The globals are set to contradict the engine input: another exec, sound on and windowed.
    config_fija();
    un_juego(motor_apple).exec = "GLOBAL.DSK";
    opciones.sonido = true;
    opciones.pantalla_completa = false;

    tipo_final juego;
    juego.motor = motor_apple;
    juego.exec = "PROPIO.DSK";
    juego.extra_param = "e";
    tipo_config config;
    config.dir_base = "D:\\Otra\\";
    config.config_apple = "D:\\Otra\\apple.ini";
    tipo_opciones propias;
    propias.sonido = false;
    propias.pantalla_completa = true;
    tipo_version_juego elegida;
    elegida.exec = "PROPIO.DSK";
    const tipo_entrada_motor e{juego, 0, elegida, config, propias, "PROP", false, 0, QString()};

    const tipo_lanzamiento l = lanzamiento_apple2(e);
    EXPECT_EQ(l.parametros,
              R"(-d1 "D:\Otra\PROP\PROPIO.DSK" -d2-disconnected -conf "D:\Otra\apple.ini" -f)");
    // Even the executable path is built from the input's dir_base, not from C:\T\.
    EXPECT_EQ(l.ejecutable, R"(D:\Otra\extras\apple2\AppleWin.exe)");
    EXPECT_EQ(ediciones(l), claves_apple("59", "17", "4", "2"));
}

} // namespace
