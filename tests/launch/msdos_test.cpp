// MS-DOS launches: whole parameter strings of DOSBox, DOSBox-X and the
// gun-stick build, and whole start.bat files.
#include "comun.h"
#include "platform/arranque.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Expected start of every DOSBox-X string for base C:\T. The raw string ends in a space, so rows
// that append text starting with a space get the double space seen after --noprimaryconf, while
// the mapper row, which appends "-set mapperfile" directly, gets only one.
const QString cabeza_x =
    R"("C:\T"  --conf "C:\T\extras\config\dosbox-x.conf" -set output=direct3d -set windowresolution=900x676 --conf "C:\T\TEMP\tarnyx.conf" --noprimaryconf )";
// Plain DOSBox counterpart of cabeza_x: its own conf, glshader and ne2000 settings, and no output
// setting, followed by the same tarnyx.conf and --noprimaryconf.
const QString cabeza_dosbox =
    R"("C:\T"  --conf "C:\T\extras\config\dosbox.conf" -set windowresolution=900x676 -set glshader=none -set ne2000=false --conf "C:\T\TEMP\tarnyx.conf" --noprimaryconf )";

// Expected closing block of DOSBox-X strings. Only memsize varies: rows pass "64" when the game
// sets memoria to 64 and "16" otherwise, matching the first row's full literal.
QString bloque_x(const QString& memoria) {
    return R"(-set titlebar="Loom" -set showmenu=true -set "quit warning"=false -set autolock=true -set showbasic=false -set fastbioslogo=true -set "disable graphical splash"=true -set startbanner=false -set memsize=)" +
           memoria +
           R"( -set mididevice=mt32 -set gustype=max -set ultradir=C:\extras\ULTRASND -set disney=true -set mouse_emulation=always)";
}
// Plain DOSBox closing block: the game name goes inside window_titlebar, and gustype, disney and
// mouse_emulation are absent.
QString bloque_dosbox(const QString& memoria) {
    return R"(-set window_titlebar="program=[Loom] dosbox=auto cycles=off mouse=short" -set waitonerror=false -set memsize=)" +
           memoria +
           R"( -set automount=false -set startup_verbosity=quiet -set mididevice=mt32 -set ultradir=C:\extras\ULTRASND)";
}
// Expected executables, one per build, all under the extras folder of base C:\T: DOSBox-X, plain
// DOSBox and the gun-stick build.
const QString exe_x = R"(C:\T\extras\dosbox_x\dosbox-x.exe)";
const QString exe_dosbox = R"(C:\T\extras\dosbox\dosbox.exe)";
const QString exe_gs = R"(C:\T\extras\dosboxgs\dosbox.exe)";

// One parameterised row. nombre becomes the instance name, preparar adjusts the game after the
// fixture's defaults, carpeta is the folder handed to entrada_motor, and ediciones stays empty
// except in the gun-stick rows.
struct caso_msdos {
    const char* nombre;
    std::function<void(tipo_final&)> preparar;
    QString carpeta;
    QString parametros;
    QString ejecutable;
    QStringList ediciones = {};
};

// Switches to plain DOSBox by overriding the motor_msdos value of 1 that the test body sets before
// calling preparar.
void dosbox(tipo_final&) {
    main_config.motor_msdos = 0;
}

class MsDos : public ::testing::TestWithParam<caso_msdos> {};

TEST_P(MsDos, CadenaCompleta) {
    // Resets the shared configuration before each row, so settings changed by an earlier row's
    // preparar do not leak into the next one.
    config_fija();
    main_config.motor_msdos = 1;
    tipo_final& g = un_juego(0);
    g.nombre = "Loom";
    g.dir = "LOOM";
    g.exec = "LOOM.EXE";
    // Runs after the defaults so a row can override nombre, dir, exec or motor_msdos; moving it
    // earlier would let the defaults overwrite the row's changes.
    GetParam().preparar(g);
    // Each row is checked on three things at once: the whole parameter string, the executable path
    // and the list of settings edits.
    const tipo_lanzamiento l = lanzamiento_msdos(entrada_motor(0, GetParam().carpeta));
    EXPECT_EQ(l.parametros, GetParam().parametros);
    EXPECT_EQ(l.ejecutable, GetParam().ejecutable);
    EXPECT_EQ(ediciones(l), GetParam().ediciones);
}

const caso_msdos casos_msdos[] = {
    {"dosbox_x", [](tipo_final&) {}, "LOOM",
     R"("C:\T"  --conf "C:\T\extras\config\dosbox-x.conf" -set output=direct3d -set windowresolution=900x676 --conf "C:\T\TEMP\tarnyx.conf" --noprimaryconf  -set mt32.romdir="C:\T\extras\mt32"   -set nosound=false  -set fullscreen=false -set cycles=12000 -c c:\TEMP\start.bat -set titlebar="Loom" -set showmenu=true -set "quit warning"=false -set autolock=true -set showbasic=false -set fastbioslogo=true -set "disable graphical splash"=true -set startbanner=false -set memsize=16 -set mididevice=mt32 -set gustype=max -set ultradir=C:\extras\ULTRASND -set disney=true -set mouse_emulation=always)",
     exe_x},
    {"dosbox", dosbox, "LOOM",
     R"("C:\T"  --conf "C:\T\extras\config\dosbox.conf" -set windowresolution=900x676 -set glshader=none -set ne2000=false --conf "C:\T\TEMP\tarnyx.conf" --noprimaryconf  -set romdir="C:\T\extras\mt32"   -set nosound=false  -set fullscreen=false -set cpu_cycles=12000 -c c:\TEMP\start.bat -set window_titlebar="program=[Loom] dosbox=auto cycles=off mouse=short" -set waitonerror=false -set memsize=16 -set automount=false -set startup_verbosity=quiet -set mididevice=mt32 -set ultradir=C:\extras\ULTRASND)",
     exe_dosbox},
    {"x_memoria_64_ciclos_auto",
     [](tipo_final& g) {
         // The expected string shows memoria 64 as memsize=64 and ciclos -1 as cycles=auto.
         g.memoria = 64;
         g.ciclos = -1;
     },
     "LOOM",
     cabeza_x +
         R"( -set mt32.romdir="C:\T\extras\mt32"   -set nosound=false  -set fullscreen=false -set cycles=auto -c c:\TEMP\start.bat )" +
         bloque_x("64"),
     exe_x},
    {"dosbox_ciclos_max",
     [](tipo_final& g) {
         // On plain DOSBox, ciclos 1 is expected as cpu_cycles=max; the default rows expect 12000
         // and a value such as 25000 passes through literally.
         dosbox(g);
         g.ciclos = 1;
     },
     "LOOM",
     cabeza_dosbox +
         R"( -set romdir="C:\T\extras\mt32"   -set nosound=false  -set fullscreen=false -set cpu_cycles=max -c c:\TEMP\start.bat )" +
         bloque_dosbox("16"),
     exe_dosbox},
    {"x_ciclos_literales", [](tipo_final& g) { g.ciclos = 25000; }, "LOOM",
     cabeza_x +
         R"( -set mt32.romdir="C:\T\extras\mt32"   -set nosound=false  -set fullscreen=false -set cycles=25000 -c c:\TEMP\start.bat )" +
         bloque_x("16"),
     exe_x},
    {"dosbox_cga_composite",
     [](tipo_final& g) {
         // On plain DOSBox, "CGA_Composite" is expected split into -machine cga plus -set
         // composite=true. The DOSBox-X row with "cga_composite" keeps it as a single machine
         // name.
         dosbox(g);
         g.grafica = "CGA_Composite";
     },
     "LOOM",
     cabeza_dosbox +
         R"( -set romdir="C:\T\extras\mt32" -machine cga -set composite=true  -set nosound=false  -set fullscreen=false -set cpu_cycles=12000 -c c:\TEMP\start.bat )" +
         bloque_dosbox("16"),
     exe_dosbox},
    {"x_cga_composite_sin_cambio", [](tipo_final& g) { g.grafica = "cga_composite"; }, "LOOM",
     cabeza_x +
         R"( -set mt32.romdir="C:\T\extras\mt32" -machine cga_composite  -set nosound=false  -set fullscreen=false -set cycles=12000 -c c:\TEMP\start.bat )" +
         bloque_x("16"),
     exe_x},
    {"x_gus_sin_rom", [](tipo_final& g) { g.gus = true; }, "LOOM",
     cabeza_x +
         R"(    -set nosound=false -set sbtype=none -set gus=true -set fullscreen=false -set cycles=12000 -c c:\TEMP\start.bat )" +
         bloque_x("16"),
     exe_x},
    {"x_mapper", [](tipo_final& g) { g.mapper = "loom.map"; }, "LOOM",
     cabeza_x +
         R"(-set mapperfile="C:\T\extras\mappers\loom.map" -set mt32.romdir="C:\T\extras\mt32"   -set nosound=false  -set fullscreen=false -set cycles=12000 -c c:\TEMP\start.bat )" +
         bloque_x("16"),
     exe_x},
    {"x_arranca_imagen_con_segundo_disco",
     [](tipo_final& g) {
         // An image exec with a second disk skips start.bat: -c carries a quoted boot command that
         // names both images under c:\LOOM.
         g.exec = "GAME.IMG";
         g.segundo_disco = "DISK2.IMG";
     },
     "LOOM",
     cabeza_x +
         R"( -set mt32.romdir="C:\T\extras\mt32"   -set nosound=false  -set fullscreen=false -set cycles=12000 -c "boot c:\LOOM\GAME.IMG c:\LOOM\DISK2.IMG" )" +
         bloque_x("16"),
     exe_x},
    {"x_arranca_jrc_archivado", [](tipo_final& g) { g.exec = "game.jrc"; }, "TEMP\\LOOM",
     cabeza_x +
         R"( -set mt32.romdir="C:\T\extras\mt32"   -set nosound=false  -set fullscreen=false -set cycles=12000 -c "boot c:\TEMP\LOOM\game.jrc" )" +
         bloque_x("16"),
     exe_x},
    {"x_imagen_con_imgmount_va_por_bat",
     [](tipo_final& g) {
         // Adding exec_pre to an image exec makes the launch go through start.bat instead of boot,
         // unlike the row at 120.
         g.exec = "game.img";
         g.segundo_disco = "DISK2.IMG";
         g.exec_pre = "IMGMOUNT a game.img";
     },
     "LOOM",
     cabeza_x +
         R"( -set mt32.romdir="C:\T\extras\mt32"   -set nosound=false  -set fullscreen=false -set cycles=12000 -c c:\TEMP\start.bat )" +
         bloque_x("16"),
     exe_x},
    {"x_pantalla_sonido_extra",
     [](tipo_final& g) {
         // These global options show up as nosound=true and fullscreen=true, and extra_param is
         // placed just before the nosound setting.
         opciones.pantalla_completa = true;
         opciones.sonido = false;
         g.extra_param = "-set vsync=true";
     },
     "LOOM",
     cabeza_x +
         R"( -set mt32.romdir="C:\T\extras\mt32"  -set vsync=true -set nosound=true  -set fullscreen=true -set cycles=12000 -c c:\TEMP\start.bat )" +
         bloque_x("16"),
     exe_x},
    {"x_configuracion_con_barras",
     [](tipo_final&) { main_config.config_dosbox_x = "D:/cfg/dx.conf"; }, "LOOM",
     R"("C:\T"  --conf "D:\cfg\dx.conf" -set output=direct3d -set windowresolution=900x676 --conf "C:\T\TEMP\tarnyx.conf" --noprimaryconf  -set mt32.romdir="C:\T\extras\mt32"   -set nosound=false  -set fullscreen=false -set cycles=12000 -c c:\TEMP\start.bat )" +
         bloque_x("16"),
     exe_x},
    {"gunstick",
     [](tipo_final& g) {
         // The gun-stick build gets a short fixed parameter string. The cycles and full-screen
         // choices travel instead as the two expected ini edits, here cycles=-1 and
         // fullscreen=true.
         g.gunstick = true;
         g.ciclos = -1;
         opciones.pantalla_completa = true;
     },
     "LOOM",
     R"("C:\T" -noconsole -exit -userconf -conf "C:\T\extras\dosboxgs\dosbox.conf" -conf "C:\T\TEMP\tarnyx.conf" -c c:\TEMP\start.bat)",
     exe_gs, QStringList{"ini 254 [cpu] cycles=-1", "ini 254 [sdl] fullscreen=true"}},
    {"gunstick_imagen_con_imgmount_sin_segundo_disco",
     [](tipo_final& g) {
         // Even with plain DOSBox selected, gunstick runs the dosboxgs executable. The image boots
         // despite exec_pre, and the second disk is left out of the boot line; the edits show
         // cycles=0 and fullscreen=false.
         dosbox(g);
         g.gunstick = true;
         g.exec = "GUN.IMG";
         g.segundo_disco = "B.IMG";
         g.exec_pre = "imgmount b b.img";
     },
     "LOOM",
     R"("C:\T" -noconsole -exit -userconf -conf "C:\T\extras\dosboxgs\dosbox.conf" -conf "C:\T\TEMP\tarnyx.conf" -c "boot c:\LOOM\GUN.IMG")",
     exe_gs, QStringList{"ini 254 [cpu] cycles=0", "ini 254 [sdl] fullscreen=false"}},
    {"gunstick_jrc_va_por_bat",
     [](tipo_final& g) {
         // A .JRC exec under the gun-stick build goes through start.bat, whereas the DOSBox-X .jrc
         // row boots it directly.
         g.gunstick = true;
         g.exec = "GUN.JRC";
     },
     "LOOM",
     R"("C:\T" -noconsole -exit -userconf -conf "C:\T\extras\dosboxgs\dosbox.conf" -conf "C:\T\TEMP\tarnyx.conf" -c c:\TEMP\start.bat)",
     exe_gs, QStringList{"ini 254 [cpu] cycles=0", "ini 254 [sdl] fullscreen=false"}},
};

// Instances are named after each row's nombre, so every nombre must be unique and usable as a
// gtest name.
INSTANTIATE_TEST_SUITE_P(Casos, MsDos, ::testing::ValuesIn(casos_msdos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The emulator gets its arguments split as Windows splits a command line: a
// base folder with a space stays one argument in every build.
TEST(MsDosBaseConEspacio, CadaRutaEsUnArgumento) {
    // Build 0 is plain DOSBox, 1 is DOSBox-X and 2 is gun-stick; build 2 keeps motor_msdos at 0
    // and sets gunstick instead.
    for (int build = 0; build < 3; ++build) {
        SCOPED_TRACE(build);
        // The base has a space and a trailing backslash, yet the first argument is expected
        // without the trailing backslash.
        main_config = config_inicial("C:\\Mis juegos\\");
        main_config.motor_msdos = build == 1 ? 1 : 0;
        tipo_final& g = un_juego(0);
        g.dir = "LOOM";
        g.exec = "LOOM.EXE";
        g.gunstick = build == 2;
        const QStringList a =
            dividir_parametros(lanzamiento_msdos(entrada_motor(0, "LOOM")).parametros);
        ASSERT_FALSE(a.isEmpty());
        EXPECT_EQ(a.front(), R"(C:\Mis juegos)");
        EXPECT_TRUE(a.contains(R"(C:\Mis juegos\TEMP\tarnyx.conf)")) << a.join('|').toStdString();
        // Any piece starting with "juegos" means a path was split at its space.
        for (const QString& x : a)
            EXPECT_FALSE(x.startsWith("juegos")) << x.toStdString();
    }
}

// Row for the start.bat tests; lineas is the whole expected file, line by line.
struct caso_bat {
    const char* nombre;
    std::function<void(tipo_final&)> preparar;
    QString carpeta;
    QStringList lineas;
};

class StartBat : public ::testing::TestWithParam<caso_bat> {};

TEST_P(StartBat, FicheroCompleto) {
    config_fija();
    tipo_final& g = un_juego(0);
    g.nombre = "Loom";
    g.dir = "LOOM";
    g.exec = "LOOM.EXE";
    GetParam().preparar(g);
    const tipo_lanzamiento l = lanzamiento_msdos(entrada_motor(0, GetParam().carpeta));
    // ASSERT stops the test here, so the std::get calls below only run when the first edit really
    // is a text file.
    ASSERT_TRUE(std::holds_alternative<tipo_fichero_texto>(l.ediciones.front()));
    EXPECT_EQ(std::get<tipo_fichero_texto>(l.ediciones.front()).ruta, R"(C:\T\TEMP\start.bat)");
    EXPECT_EQ(start_bat(l), GetParam().lineas);
}

// When params is empty, the expected game line still ends with a space, as in "LOOM.EXE ".
const caso_bat casos_bat[] = {
    {"basico",
     [](tipo_final&) {},
     "LOOM",
     {"@echo off", "c:", "cd \\", "cd LOOM", "LOOM.EXE ", "exit"}},
    {"multi_sin_parametros",
     [](tipo_final& g) { g.params = "[MULTI]"; },
     "LOOM",
     {"@echo off", "c:", "cd \\", "cd LOOM", "LOOM.EXE ", "exit"}},
    {"loadfix",
     [](tipo_final& g) {
         // loadfix is expected as a prefix on the game line, followed by params.
         g.loadfix = true;
         g.params = "-x";
     },
     "LOOM",
     {"@echo off", "c:", "cd \\", "cd LOOM", "loadfix LOOM.EXE -x", "exit"}},
    {"bat_antes_que_loadfix",
     [](tipo_final& g) {
         // A .BAT exec is run with call, and loadfix is then not applied.
         g.loadfix = true;
         g.exec = "RUN.BAT";
         g.params = "-x";
     },
     "LOOM",
     {"@echo off", "c:", "cd \\", "cd LOOM", "call RUN.BAT -x", "exit"}},
    {"cdrom",
     [](tipo_final& g) { g.cdrom = "CD/GAME.CUE"; },
     "TEMP\\LOOM",
     {"@echo off", "c:", "cd \\", "cd TEMP\\LOOM",
      R"(imgmount d: "C:\T\TEMP\LOOM\CD\GAME.CUE" -t cdrom)", "LOOM.EXE ", "exit"}},
    {"marcas_sin_archivar",
     [](tipo_final& g) {
         // The expected line shows each [RET] becoming "\n\r", and only the first [GAME_DIR] and
         // first [GAME_INT] replaced: the quoted host folder and c:\LOOM respectively.
         g.exec_pre = "set A=[GAME_DIR][RET]set B=[GAME_DIR][RET]cd [GAME_INT] [GAME_INT]";
     },
     "LOOM",
     {"@echo off", "c:", "cd \\", "cd LOOM",
      "set A=\"C:\\T\\LOOM\"\n\rset B=[GAME_DIR]\n\rcd c:\\LOOM [GAME_INT]", "LOOM.EXE ", "exit"}},
    {"marcas_archivado",
     [](tipo_final& g) {
         // For an archived game in TEMP\LOOM, both markers are expected to point inside TEMP.
         g.zip = 1;
         g.exec_pre = "mount e [GAME_DIR][RET]cd [GAME_INT]";
     },
     "TEMP\\LOOM",
     {"@echo off", "c:", "cd \\", "cd TEMP\\LOOM",
      "mount e \"C:\\T\\TEMP\\LOOM\"\n\rcd c:\\TEMP\\LOOM", "LOOM.EXE ", "exit"}},
    {"setup_bat",
     [](tipo_final& g) {
         // A .BAT setup is expected as call INSTALL.BAT on its own line, before the game line.
         ejecutar_setup = true;
         g.setup = "INSTALL.BAT";
     },
     "LOOM",
     {"@echo off", "c:", "cd \\", "cd LOOM", "call INSTALL.BAT", "LOOM.EXE ", "exit"}},
    {"setup_programa",
     [](tipo_final& g) {
         // A program setup runs bare, with no call; with no setup named at all, its line is left
         // empty.
         ejecutar_setup = true;
         g.setup = "SETUP.EXE";
     },
     "LOOM",
     {"@echo off", "c:", "cd \\", "cd LOOM", "SETUP.EXE", "LOOM.EXE ", "exit"}},
    {"setup_vacio_deja_linea_vacia",
     [](tipo_final&) { ejecutar_setup = true; },
     "LOOM",
     {"@echo off", "c:", "cd \\", "cd LOOM", "", "LOOM.EXE ", "exit"}},
    {"despues",
     [](tipo_final& g) { g.exec_post = "echo a[RET]echo b[ret]"; },
     "LOOM",
     {"@echo off", "c:", "cd \\", "cd LOOM", "LOOM.EXE ", "echo a\n\recho b[ret]", "exit"}},
    {"version_con_carpeta_propia",
     [](tipo_final& g) {
         // The version entry supplies both its folder and its exec_pre. The file changes into
         // LOOM_EN, while [GAME_INT] is still expected as c:\LOOM.
         tipo_games_ref v;
         v.dir = "LOOM_EN";
         v.exec_pre = "cd [GAME_INT]";
         games_final_ref.push_back(v);
         g.ref[1].nref = 1;
         opciones.version = 1;
     },
     "LOOM_EN",
     {"@echo off", "c:", "cd \\", "cd LOOM_EN", "cd c:\\LOOM", "LOOM.EXE ", "exit"}},
};

// Names the start.bat instances by nombre, as the parameter-string suite does.
INSTANTIATE_TEST_SUITE_P(Casos, StartBat, ::testing::ValuesIn(casos_bat),
                         [](const auto& i) { return std::string(i.param.nombre); });

} // namespace
