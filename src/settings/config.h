// The settings record and the start-up globals. Owned by the settings module;
// read and changed by every subsystem on the one user-interface thread.
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>

struct tipo_config {
    QString config_dosbox;
    QString config_dosbox_x;
    QString config_scummvm;
    QString config_qmx;
    QString config_atari800;
    QString config_apple;
    QString config_amiga;
    QString config_atarise;
    bool mostrar_funcionan = false;
    uint8_t motor_msdos = 1;
    int32_t escala = 120;
    QString dir_base; // the program folder in Windows form, ending with "\"
    QString dir_manual;
    QString dir_mapas;
    QString dir_guias;
    QString dir_imgs;
    QString dir_mt32;
    QString dir_zip;
    int32_t motor = 0;
    bool apple2_joy = false;
    bool descargar_extra = true;
};

extern tipo_config main_config;

// Start-up globals.
extern int32_t idioma_sel;    // 200: follow the operating system's language
extern QString dir_qmx;       // dir_base + "qmx\"
extern bool estoy_ejecutando; // ignore the next Enter release in the game grid
extern bool ejecutar_setup;   // the next launch runs the game's setup program
extern std::array<bool, 11> crc32_revisado;
extern int32_t joysticks_conectados; // counted at start

// Section "servidor": read at start, never written.
extern QString url_base;
extern QString usuario;
extern QString certificado; // extra CA certificate (PEM) to trust; empty: none

// Section "nativos": read at start, never written. Per native emulator key
// ("scummvm", "hatari"), the program to use in place of the Windows package:
// a path or a name on PATH; empty or absent, the usual places are searched.
extern QHash<QString, QString> programas_nativos;

// Settings that are not the server's own but belong to the product: the
// support contact shown in messages and the about box.
extern QString correo_soporte;
extern QString web_soporte;
extern QString nombre_producto;

// Section of the Altirra settings file that holds the profile the Atari 800
// launch edits: where the Altirra package in use keeps its default profile.
inline const QString seccion_altirra_defecto =
    QStringLiteral("User\\Software\\virtualdub.org\\Altirra\\Profiles\\00000000");
inline QString seccion_altirra = seccion_altirra_defecto;
