// MS-DOS games on DOSBox, DOSBox-X and the gun-stick DOSBox build. The base
// folder is drive C: in all three, so the game folder is C:\ + carpeta and
// the batch file is C:\TEMP\start.bat.
#include "i18n/saltos.h"
#include "launch/lanzamiento.h"
#include "settings/ajustes.h"

namespace {

// Only the first occurrence is replaced: a second marker is left for the
// game's own commands.
QString reemplazar_primero(QString texto, const QString& marca, const QString& valor) {
    // indexOf gives -1 when the marker is absent, and the text then comes back unchanged; in
    // "[GAME_DIR]\a [GAME_DIR]\b" only the first marker is replaced.
    const qsizetype p = texto.indexOf(marca);
    if (p >= 0)
        texto.replace(p, marca.size(), valor);
    return texto;
}

// Builds start.bat in run order: drive C:, the game folder, the CD image mounted as D: when the
// record has one, the chosen version's pre-commands, the setup when asked for, the program, the
// record's post-commands, and exit so the emulator closes once the batch ends.
QStringList lineas_start_bat(const tipo_entrada_motor& e, const QString& programa) {
    const tipo_final& g = e.juego;
    const QString& base = e.config.dir_base;
    QStringList l;
    l << "@echo off"
      << "c:"
      << "cd \\"
      << "cd " + e.carpeta;
    if (!g.cdrom.isEmpty())
        l << "imgmount d: \"" + cambiar_path(base + e.carpeta + "\\" + g.cdrom) + "\" -t cdrom";
    const QString antes = e.elegida.exec_pre;
    if (!antes.isEmpty()) {
        // The markers name the record's own folder, whatever version is chosen.
        const bool archivado = e.elegida.es_zip != 0;
        // The same folder twice: dir_host is the quoted host path, dir_dos the path as DOS sees it
        // with the base as C:. For g.dir "doom", an archived version gives "c:\TEMP\doom" and any
        // other gives "c:\doom".
        const QString dir_host = "\"" + base + (archivado ? "TEMP\\" : "") + g.dir + "\"";
        const QString dir_dos = (archivado ? "c:\\TEMP\\" : "c:\\") + g.dir;
        QString t = reemplazar_primero(antes, "[GAME_DIR]", dir_host);
        t = reemplazar_primero(t, "[GAME_INT]", dir_dos);
        l << con_saltos(t);
    }
    if (e.ejecutar_setup) {
        const QString setup = e.elegida.setup;
        // A .bat run without "call" would not return to start.bat, so the program line after it
        // would never run.
        l << (contiene(setup, ".bat") ? "call " + setup : setup);
    }
    // A params value of exactly "[MULTI]" passes no arguments to the program.
    const QString p = g.params == "[MULTI]" ? QString() : g.params;
    if (contiene(programa, ".bat"))
        l << "call " + programa + " " + p;
    else if (g.loadfix)
        l << "loadfix " + programa + " " + p;
    else
        l << programa + " " + p;
    if (!g.exec_post.isEmpty())
        l << con_saltos(g.exec_post);
    l << "exit";
    return l;
}

// Turns the chosen cycles value into the option's text: -1 gives "auto", 1 gives "max", 0 gives
// "12000", and any other number is kept as written, so 20000 stays "20000".
QString pieza_ciclos(int32_t ciclos) {
    switch (ciclos) {
    case -1:
        return "auto";
    case 1:
        return "max";
    case 0:
        return "12000";
    default:
        return QString::number(ciclos);
    }
}

} // namespace

// A motor_msdos of 0 selects DOSBox and any other value selects DOSBox-X, which changes the option
// names. A gun-stick version returns early with its settings written as ini keys.
tipo_lanzamiento lanzamiento_msdos(const tipo_entrada_motor& e) {
    const tipo_final& g = e.juego;
    const QString& base = e.config.dir_base;
    const bool dosbox = e.config.motor_msdos == 0;
    const QString programa = e.elegida.exec;
    tipo_lanzamiento r;

    // A memory of 0 falls back to 16.
    const QString memoria = g.memoria != 0 ? QString::number(g.memoria) : QString("16");
    QString conf, bloque, rom, opcion_ciclos;
    if (dosbox) {
        conf = " --conf \"" + e.config.config_dosbox +
               "\" -set windowresolution=900x676 -set glshader=none -set ne2000=false";
        bloque = "-set window_titlebar=\"program=[" + g.nombre +
                 "] dosbox=auto cycles=off mouse=short\" -set waitonerror=false -set memsize=" +
                 memoria +
                 " -set automount=false -set startup_verbosity=quiet -set mididevice=mt32 -set "
                 "ultradir=C:\\extras\\ULTRASND";
        rom = "-set romdir=\"" + e.config.dir_mt32 + "\"";
        opcion_ciclos = "-set cpu_cycles=";
    } else {
        conf = " --conf \"" + e.config.config_dosbox_x +
               "\" -set output=direct3d -set windowresolution=900x676";
        bloque = "-set titlebar=\"" + g.nombre +
                 "\" -set showmenu=true -set \"quit warning\"=false -set autolock=true -set "
                 "showbasic=false -set fastbioslogo=true -set \"disable graphical splash\"=true "
                 "-set startbanner=false -set memsize=" +
                 memoria +
                 " -set mididevice=mt32 -set gustype=max -set ultradir=C:\\extras\\ULTRASND -set "
                 "disney=true -set mouse_emulation=always";
        rom = "-set mt32.romdir=\"" + e.config.dir_mt32 + "\"";
        opcion_ciclos = "-set cycles=";
    }
    // For example, ciclos -1 under DOSBox gives "-set cpu_cycles=auto", and under DOSBox-X it
    // gives "-set cycles=auto".
    const QString ciclos = opcion_ciclos + pieza_ciclos(e.elegida.ciclos);

    r.ediciones.push_back(tipo_fichero_texto{cambiar_path(base + "TEMP" + "\\start.bat"),
                                             lineas_start_bat(e, programa)});

    const QString extra = g.extra_param;
    const QString sonido = e.opciones.sonido ? "-set nosound=false" : "-set nosound=true";
    QString gus;
    // With GUS sound the Sound Blaster is switched off and the MT-32 rom folder option is dropped.
    if (g.gus) {
        gus = "-set sbtype=none -set gus=true";
        rom.clear();
    }
    QString maquina;
    if (!e.elegida.grafica.isEmpty())
        maquina = "-machine " + e.elegida.grafica;
    // Only DOSBox gets this rewrite; DOSBox-X receives "-machine cga_composite" as it stands.
    if (dosbox && contiene(maquina, "cga_composite"))
        maquina = "-machine cga -set composite=true";
    const QString pantalla =
        e.opciones.pantalla_completa ? "-set fullscreen=true" : "-set fullscreen=false";
    QString mapper;
    if (!e.elegida.mapper.isEmpty())
        mapper = "-set mapperfile=\"" + base + "extras\\mappers\\" + e.elegida.mapper + "\"";

    // The disk image is booted directly only when the program is .img or .jrc and the record's
    // pre-commands do not mount an image themselves; otherwise start.bat runs it.
    const bool arranca_imagen = (contiene(programa, ".img") || contiene(programa, ".jrc")) &&
                                !contiene(g.exec_pre, "imgmount");
    QString segundo;
    if (arranca_imagen && !e.elegida.segundo_disco.isEmpty())
        segundo = " c:\\" + e.carpeta + "\\" + e.elegida.segundo_disco;
    const QString arranque_imagen = "-c \"boot c:\\" + e.carpeta + "\\" + programa + segundo + "\"";
    const QString por_bat = "-c c:\\TEMP\\start.bat";

    // Drops the base's last character, so "D:\juegos\" becomes "D:\juegos", the folder passed as
    // the first argument.
    const QString base_corta = base.left(base.size() - 1);

    // The gun-stick build takes cycles and fullscreen as ini keys in place of options, with the
    // raw cycles number rather than pieza_ciclos' text. It boots an image only for .img, whatever
    // the pre-commands hold.
    if (e.elegida.gunstick) {
        r.ediciones.push_back(
            tipo_clave_ini{254, "cpu", "cycles", QString::number(e.elegida.ciclos)});
        r.ediciones.push_back(tipo_clave_ini{254, "sdl", "fullscreen",
                                             e.opciones.pantalla_completa ? "true" : "false"});
        const QString inicio = contiene(programa, ".img") ? arranque_imagen : por_bat;
        // Quoted like the other builds' paths: a base folder may hold spaces.
        r.parametros = "\"" + base_corta + "\" -noconsole -exit -userconf -conf \"" + base +
                       "extras\\dosboxgs\\dosbox.conf\" -conf \"" + base + "TEMP" +
                       "\\tarnyx.conf\" " + inicio;
        r.ejecutable = base + "extras\\dosboxgs\\dosbox.exe";
        return r;
    }

    // Every option lands in one line even when empty, which leaves extra blanks between the parts.
    const QString inicio = arranca_imagen ? arranque_imagen : por_bat;
    r.parametros = "\"" + base_corta + "\" " + cambiar_path(conf) + " --conf \"" +
                   cambiar_path(base + "TEMP" + "\\tarnyx.conf\"") + " --noprimaryconf " + mapper +
                   " " + rom + " " + maquina + " " + extra + " " + sonido + " " + gus + " " +
                   pantalla + " " + ciclos + " " + inicio + " " + bloque;
    r.ejecutable =
        base + (dosbox ? "extras\\dosbox\\dosbox.exe" : "extras\\dosbox_x\\dosbox-x.exe");
    return r;
}
