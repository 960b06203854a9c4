// Starting programs on Windows: the shell's "open" verb, given the parameter
// string as it is; the program splits it itself.
#include "platform/ancha_win.h"
#include "platform/arranque_so.h"

#include <windows.h>

#include <shellapi.h>

#include <system_error>

namespace so {

namespace {

bool abrir(const std::string& fichero, const std::string& parametros, std::uintptr_t propietario,
           int64_t* id = nullptr) {
    const std::wstring f = ancha(fichero);
    const std::wstring p = ancha(parametros);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    // The launcher explains a failure itself, once; the shell's own box would
    // be a second one.
    info.fMask = SEE_MASK_FLAG_NO_UI | (id ? SEE_MASK_NOCLOSEPROCESS : 0);
    info.hwnd = reinterpret_cast<HWND>(propietario);
    info.lpVerb = L"open";
    info.lpFile = f.c_str();
    info.lpParameters = p.empty() ? nullptr : p.c_str();
    info.lpDirectory = nullptr; // the launcher's working folder is inherited
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info))
        return false;
    if (id && info.hProcess) {
        // Whether the game still runs is asked by this number later.
        *id = int64_t(GetProcessId(info.hProcess));
        CloseHandle(info.hProcess);
    }
    return true;
}

} // namespace

bool iniciar_programa(const std::string& ejecutable, const std::string& linea,
                      const std::vector<std::string>&, std::uintptr_t propietario,
                      tipo_fallo_arranque& fallo, std::string& detalle, int64_t& id) {
    if (abrir(ejecutable, linea, propietario, &id))
        return true;
    const DWORD codigo = GetLastError();
    fallo = codigo == ERROR_FILE_NOT_FOUND || codigo == ERROR_PATH_NOT_FOUND
                ? tipo_fallo_arranque::no_encontrado
                : tipo_fallo_arranque::no_arranca;
    // The system's own wording, in the system's language.
    detalle = std::system_category().message(int(codigo)) + " (" + std::to_string(codigo) + ")";
    return false;
}

bool abrir_documento(const std::string& ruta) {
    // The details panel opens documents with no owner window.
    return abrir(ruta, std::string(), 0);
}

bool es_programa_nativo(const std::string&) {
    return false;
}

std::string buscar_programa_nativo(const std::string&, const std::string&) {
    // The emulators are the Windows packages themselves.
    return std::string();
}

} // namespace so
