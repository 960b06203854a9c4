// The emulator package check: before a system is used, its emulator (or
// Windows system image) package must be installed below "extras\"; once per
// run an installed package is compared with the server's checksum and an
// update is offered when it differs.
#pragma once

#include <QString>
#include <cstdint>

struct tipo_paquete_emu {
    const char* paquete;   // name on the server
    const char* principal; // main file, relative to dir_base + "extras\"
    const char* carpeta;   // folder below "extras\"; also its checksum name
    const char* nombre;    // display name for "[EMULATOR]"
};

// The package of a system; MS-DOS by motor_msdos (0 DOSBox, else DOSBox-X).
// Null for a system without one (the QMX machines, unknown numbers).
const tipo_paquete_emu* paquete_emu(int32_t motor, uint8_t motor_msdos);

// Where a package is downloaded to: "TEMP\" for the packages that are
// unpacked, its own folder for the Windows images (their main file is the
// package itself, unpacked at each launch).
QString destino_paquete(const tipo_paquete_emu& p);

// True when the system may be used: the package was there, or the user
// accepted and it was installed. False when the user declined, the download
// failed, or what arrived does not match the server's checksum (it is then
// removed). A system without a package needs no check.
bool comprobar_emu(int32_t motor);
