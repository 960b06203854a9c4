#include "rar.h"
#include "rar_funciones.h"

#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "platform/biblioteca.h"
#include "platform/rutas.h"

namespace rar_dll {
RAROpenArchive_t RAROpenArchive = nullptr;
RAROpenArchiveEx_t RAROpenArchiveEx = nullptr;
RARCloseArchive_t RARCloseArchive = nullptr;
RARReadHeader_t RARReadHeader = nullptr;
RARReadHeaderEx_t RARReadHeaderEx = nullptr;
RARProcessFile_t RARProcessFile = nullptr;
RARProcessFileW_t RARProcessFileW = nullptr;
RARSetCallback_t RARSetCallback = nullptr;
RARSetChangeVolProc_t RARSetChangeVolProc = nullptr;
RARSetProcessDataProc_t RARSetProcessDataProc = nullptr;
RARSetPassword_t RARSetPassword = nullptr;
RARGetDllVersion_t RARGetDllVersion = nullptr;

bool cargada() {
    return RAROpenArchive && RAROpenArchiveEx && RARCloseArchive && RARReadHeader &&
           RARReadHeaderEx && RARProcessFile && RARProcessFileW && RARSetCallback &&
           RARSetChangeVolProc && RARSetProcessDataProc && RARSetPassword && RARGetDllVersion;
}
} // namespace rar_dll

namespace {
// Where a user finds a current library when the one found is too old.
const char* const web_biblioteca = "https://www.rarlab.com/rar_add.htm";
} // namespace

TDLL::TDLL() = default;

bool TDLL::loadDLL(const QString& nombre, bool avisar) {
    using namespace rar_dll;
    FDLLName = nombre;
    FFallo.clear();
    auto fallar = [&](const QString& texto) {
        FFallo = texto;
        FRARDLLInstance = nullptr;
        if (avisar)
            mostrar_caja(tipo_icono::error, QStringLiteral("Error"), texto);
        return false;
    };
    // Beside the running program first (it ships the library), then the
    // system's search; the base folder may be anywhere and plays no part.
    FRARDLLInstance = cargar_biblioteca(carpeta_ejecutable() + nombre);
    if (!FRARDLLInstance)
        FRARDLLInstance = cargar_biblioteca(nombre);
    if (!FRARDLLInstance)
        return fallar("unable to load DLL: " + nombre);
    // A library without one of the calls is not used at all, and the user
    // hears which call it lacks.
    const char* falta = nullptr;
    auto resolver = [&](auto& slot, const char* n) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(
            buscar_funcion(FRARDLLInstance, n));
        if (!slot && !falta)
            falta = n;
    };
    resolver(RAROpenArchive, "RAROpenArchive");
    resolver(RAROpenArchiveEx, "RAROpenArchiveEx");
    resolver(RARCloseArchive, "RARCloseArchive");
    resolver(RARReadHeader, "RARReadHeader");
    resolver(RARReadHeaderEx, "RARReadHeaderEx");
    resolver(RARProcessFile, "RARProcessFile");
    resolver(RARProcessFileW, "RARProcessFileW");
    resolver(RARSetCallback, "RARSetCallback");
    resolver(RARSetChangeVolProc, "RARSetChangeVolProc");
    resolver(RARSetProcessDataProc, "RARSetProcessDataProc");
    resolver(RARSetPassword, "RARSetPassword");
    resolver(RARGetDllVersion, "RARGetDllVersion");
    if (falta)
        return fallar(
            texto_propio(tipo_texto::rar_sin_funcion).arg(nombre, QString::fromLatin1(falta)));
    if (RARGetDllVersion() < 4)
        mostrar_caja(tipo_icono::error, QStringLiteral("Error"),
                     QString("please download the latest \"unrar.dll\" file. See ") +
                         web_biblioteca);
    return true;
}

void TDLL::unloadDLL() {
    // The entry points stay valid: the library is kept loaded for the run.
    FRARDLLInstance = nullptr;
}
