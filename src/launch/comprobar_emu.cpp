#include "launch/comprobar_emu.h"

#include "download/descargas.h"
#include "download/extraccion.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"
#include "launch/crc32.h"
#include "launch/nativo.h"
#include "platform/ficheros.h"
#include "platform/rutas.h"
#include "settings/config.h"

#include <array>
#include <optional>

namespace {

const tipo_paquete_emu paquete_dosbox = {"dosbox.zip", "dosbox\\dosbox.exe", "dosbox",
                                         "MSDOS (DosBox)"};

// Indexed by motor; MS-DOS has DOSBox-X here and DOSBox above.
const std::array<tipo_paquete_emu, 11> paquetes = {{
    {"dosbox_x.zip", "dosbox_x\\dosbox-x.exe", "dosbox_x", "MSDOS (DosBox-X)"},
    {"scummvm.zip", "scummvm\\scummvm.exe", "scummvm", "ScummVM"},
    {"apple2.zip", "apple2\\AppleWin.exe", "apple2", "Apple ]["},
    {"atari800.zip", "atari800\\Altirra.exe", "atari800", "Atari 800"},
    {"amiga.zip", "winuae\\winuae.exe", "winuae", "Amiga"},
    {"hatari.zip", "hatari\\hatari.exe", "hatari", "Atari ST"},
    {"win98.zip", "win98\\win98.zip", "win98", "Windows 98"},
    {"win3.zip", "win3\\win3.zip", "win3", "Windows 3"},
    {"segasaturn.zip", "ymir\\ymir-sdl3.exe", "ymir", "Sega Saturn"},
    {"snes.zip", "ares\\ares.exe", "ares", "Super Nintendo"},
    {"rmg.zip", "rmg\\rmg.exe", "rmg", "Nintendo 64"},
}};

bool es_imagen_windows(const tipo_paquete_emu& p) {
    return QString::fromLatin1(p.principal).contains(".zip");
}

// The server's checksum of a package (0: it gives none); empty when the
// user cancelled the query.
std::optional<uint32_t> crc_del_servidor(const tipo_paquete_emu& p) {
    try {
        return comprobar_crc_emu(QString::fromLatin1(p.carpeta));
    } catch (const trabajo_cancelado&) {
        return std::nullopt;
    }
}

// Downloaded programs are not started unchecked: after an install or an
// update the main file must match the server's checksum, when it gives one.
// What does not match (or is missing) is removed and the user is told; what
// could not be checked because the user cancelled (the query or the
// checksum) is removed without a word.
bool paquete_correcto(const tipo_paquete_emu& p, std::optional<uint32_t> crc_servidor) {
    if (crc_servidor == 0u)
        return true;
    const QString extras = main_config.dir_base + "extras\\";
    const QString principal = extras + p.principal;
    bool coincide = false;
    bool cancelado = !crc_servidor;
    try {
        coincide =
            crc_servidor && existe_fichero(principal) && crc32file(principal) == *crc_servidor;
    } catch (const trabajo_cancelado&) {
        cancelado = true;
    } catch (const std::exception&) {
        coincide = false;
    }
    if (coincide)
        return true;
    // An unchecked package is not kept either: nothing would check it again
    // before it runs.
    if (es_imagen_windows(p))
        borrar_fichero(principal);
    else
        borrar_carpeta_entera(extras + p.carpeta);
    if (cancelado)
        return false;
    mostrar_error(texto_propio(tipo_texto::paquete_no_coincide).arg(QString::fromLatin1(p.nombre)));
    return false;
}

// Unpacks a downloaded package into its folder. A package that cannot be
// unpacked is reported, and what it left is removed so that a half-written
// emulator never counts as installed: the whole folder when this install
// made it, else the main file.
bool instalar_paquete(const tipo_paquete_emu& p, const QString& descarga, bool carpeta_nueva) {
    const QString extras = main_config.dir_base + "extras\\";
    try {
        descomprime_zip(descarga, extras + p.carpeta);
        return true;
    } catch (const trabajo_cancelado&) {
        // Stopped by the user: cleaned up like a failure, but not reported.
    } catch (const std::exception& e) {
        informar_descompresion(descarga, e);
    }
    if (carpeta_nueva)
        borrar_carpeta_entera(extras + p.carpeta);
    else
        borrar_fichero(extras + p.principal);
    return false;
}

} // namespace

const tipo_paquete_emu* paquete_emu(int32_t motor, uint8_t motor_msdos) {
    if (motor == 0 && motor_msdos == 0)
        return &paquete_dosbox;
    if (motor < 0 || motor >= int32_t(paquetes.size()))
        return nullptr;
    return &paquetes[size_t(motor)];
}

QString destino_paquete(const tipo_paquete_emu& p) {
    const QString& base = main_config.dir_base;
    if (es_imagen_windows(p))
        return base + "extras\\" + p.principal;
    return base + "TEMP\\" + p.paquete;
}

bool comprobar_emu(int32_t motor) {
    const tipo_paquete_emu* p = paquete_emu(motor, main_config.motor_msdos);
    if (p == nullptr)
        return true;
    // A native build serving in place of a missing package: nothing to offer
    // and nothing to remove.
    if (servido_por_nativo(motor))
        return true;
    const QString nombre = QString::fromLatin1(p->nombre);
    const QString pregunta =
        QString(list_descarga[mensaje_descargar_emulador]).replace("[EMULATOR]", nombre);
    const QString extras = main_config.dir_base + "extras\\";
    const QString principal = extras + p->principal;
    const QString carpeta = extras + p->carpeta;
    const QString descarga = destino_paquete(*p);
    const bool desempaquetar = !es_imagen_windows(*p);

    if (!existe_fichero(principal)) {
        if (!preguntar(tipo_icono::aviso, tipo_botones::aceptar_cancelar, pregunta))
            return false;
        const bool carpeta_nueva = !existe_carpeta(carpeta);
        if (carpeta_nueva && !crear_carpetas(carpeta)) {
            mostrar_error(texto_propio(tipo_texto::carpeta_no_creada).arg(ruta_visible(carpeta)));
            return false;
        }
        const QString falta =
            texto_propio(tipo_texto::falta_paquete).arg(nombre, QString::fromLatin1(p->paquete));
        bool ok = descargar_fichero(p->paquete, descarga, true, falta,
                                    desempaquetar ? carpeta : QString());
        if (!ok && descarga_cancelada()) {
            if (carpeta_nueva)
                borrar_carpeta_vacia(carpeta);
            return false;
        }
        // A failed download leaves nothing new at the download path; an
        // older package there (from earlier in this run) is still unpacked.
        if (desempaquetar && existe_fichero(descarga) &&
            !instalar_paquete(*p, descarga, carpeta_nueva))
            ok = false;
        if (ok)
            ok = paquete_correcto(*p, crc_del_servidor(*p));
        // What the failed install made and left empty goes.
        if (!ok && carpeta_nueva)
            borrar_carpeta_vacia(carpeta);
        return ok;
    }

    if (crc32_revisado[size_t(motor)])
        return true;
    const std::optional<uint32_t> crc_servidor = crc_del_servidor(*p);
    // Not checked after all: the launch stops, and the next one asks again.
    if (!crc_servidor)
        return false;
    crc32_revisado[size_t(motor)] = true;
    const uint32_t crc = *crc_servidor;
    if (crc == 0)
        return true;
    try {
        if (crc == crc32file(principal))
            return true;
    } catch (const trabajo_cancelado&) {
        // Not checked after all: the next launch checks again.
        crc32_revisado[size_t(motor)] = false;
        return false;
    } catch (const std::exception&) {
        // An unreadable main file is as good as a different one.
    }
    if (!preguntar(tipo_icono::aviso, tipo_botones::aceptar_cancelar,
                   list_descarga[mensaje_emulador_nuevo]))
        return true;
    if (!descargar_fichero(p->paquete, descarga, true, QString(),
                           desempaquetar ? carpeta : QString()))
        return true; // the installed package stays as it was
    if (desempaquetar) {
        borrar_carpeta_entera(carpeta);
        if (!crear_carpetas(carpeta)) {
            mostrar_error(texto_propio(tipo_texto::carpeta_no_creada).arg(ruta_visible(carpeta)));
            return false;
        }
        // The old emulator is gone by now: a package that cannot be
        // unpacked leaves nothing to start.
        if (!instalar_paquete(*p, descarga, true))
            return false;
    }
    return paquete_correcto(*p, crc);
}
