/*
 * Keeps the password store on the Windows Credential Manager. Each entry is a generic credential
 * whose target is "service/key" in UTF-16, and its secret is stored as raw UTF-8 bytes. A failure
 * turns the last error code into the system's message through error_sistema, except not-found,
 * which becomes no_hay. Every copy of the secret made here is zeroed before its memory is
 * released.
 */
#include "platform/almacen_claves.h"

#include "platform/ancha_win.h"

// windows.h must come before the other system headers.
#include <windows.h>

#include <wincred.h>

namespace {

// Converts a counted UTF-16 run, which needs no terminator, to UTF-8: the first call measures and
// the second fills. An empty run returns at once, since a zero length cannot be measured.
std::string estrecho(const wchar_t* w, size_t largo) {
    if (largo == 0)
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, int(largo), nullptr, 0, nullptr, nullptr);
    std::string s(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, int(largo), s.data(), n, nullptr, nullptr);
    return s;
}

// One generic credential per entry, named "service/key", kept on this
// machine only (it does not roam with the user's profile).
std::wstring nombre_entrada(const std::string& servicio, const std::string& clave) {
    return ancha(servicio + "/" + clave);
}

// FormatMessageW allocates the text itself, hence LocalFree afterwards. The trailing CR, LF and
// spaces of the system message are trimmed. When there is no message, n is 0 and the bare code is
// given, e.g. code 12345 gives "Windows error 12345".
std::string error_sistema(DWORD codigo) {
    wchar_t* texto = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, codigo, 0, reinterpret_cast<wchar_t*>(&texto), 0, nullptr);
    while (n > 0 && (texto[n - 1] == L'\r' || texto[n - 1] == L'\n' || texto[n - 1] == L' '))
        --n;
    std::string r = n ? estrecho(texto, n) : "Windows error " + std::to_string(codigo);
    LocalFree(texto);
    return r;
}

} // namespace

tipo_resultado_almacen almacen_leer(const std::string& servicio, const std::string& clave,
                                    std::string& secreto, std::string& error) {
    PCREDENTIALW cred = nullptr;
    // On success CredReadW allocates cred; it is released with CredFree below.
    if (!CredReadW(nombre_entrada(servicio, clave).c_str(), CRED_TYPE_GENERIC, 0, &cred)) {
        const DWORD codigo = GetLastError();
        if (codigo == ERROR_NOT_FOUND)
            return tipo_resultado_almacen::no_hay;
        error = error_sistema(codigo);
        return tipo_resultado_almacen::fallo;
    }
    // Kept as UTF-8 bytes, as the Secret Service keeps it.
    secreto.assign(reinterpret_cast<const char*>(cred->CredentialBlob), cred->CredentialBlobSize);
    // The blob is zeroed before CredFree so the secret does not stay in freed memory.
    SecureZeroMemory(cred->CredentialBlob, cred->CredentialBlobSize);
    CredFree(cred);
    return tipo_resultado_almacen::hecho;
}

tipo_resultado_almacen almacen_guardar(const std::string& servicio, const std::string& clave,
                                       const std::string& secreto, std::string& error) {
    // A secret over the system's limit is refused before the call, with the invalid-parameter
    // message.
    if (secreto.size() > CRED_MAX_CREDENTIAL_BLOB_SIZE) {
        error = error_sistema(ERROR_INVALID_PARAMETER);
        return tipo_resultado_almacen::fallo;
    }
    std::wstring nombre = nombre_entrada(servicio, clave);
    std::wstring usuario = ancha(clave);
    // CredentialBlob is a non-const pointer, so a private copy is handed over and wiped
    // afterwards.
    std::string datos = secreto;
    CREDENTIALW cred = {};
    cred.Type = CRED_TYPE_GENERIC;
    cred.TargetName = nombre.data();
    cred.UserName = usuario.data();
    cred.CredentialBlobSize = DWORD(datos.size());
    cred.CredentialBlob = reinterpret_cast<LPBYTE>(datos.data());
    cred.Persist = CRED_PERSIST_LOCAL_MACHINE;
    const bool hecho = CredWriteW(&cred, 0);
    // The error code is read right after CredWriteW, before borrar_secreto runs.
    const DWORD codigo = GetLastError();
    borrar_secreto(datos);
    if (hecho)
        return tipo_resultado_almacen::hecho;
    error = error_sistema(codigo);
    return tipo_resultado_almacen::fallo;
}

tipo_resultado_almacen almacen_borrar(const std::string& servicio, const std::string& clave,
                                      std::string& error) {
    if (CredDeleteW(nombre_entrada(servicio, clave).c_str(), CRED_TYPE_GENERIC, 0))
        return tipo_resultado_almacen::hecho;
    const DWORD codigo = GetLastError();
    if (codigo == ERROR_NOT_FOUND)
        return tipo_resultado_almacen::no_hay;
    error = error_sistema(codigo);
    return tipo_resultado_almacen::fallo;
}

void borrar_secreto(std::string& secreto) {
    // SecureZeroMemory is not removed by the optimiser; only size() bytes are cleared.
    SecureZeroMemory(secreto.data(), secreto.size());
    secreto.clear();
}
