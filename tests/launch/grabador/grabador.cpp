// Stands where an emulator's executable belongs and writes down how it was
// started: its working folder, then every argument, each ended by a NUL.
// The file named by TARNYX_GRABACION appears whole (written aside, renamed).
// On Windows the arguments are split from the command line it received by
// the rules a Windows program's start-up code applies, and that line itself
// is kept beside the record (".linea"), for checks on the exact string.
// While the file named by TARNYX_GRABADOR_SIGUE exists (a minute at most) it
// goes on running, as a game being played does.
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

namespace {

std::string utf8(const wchar_t* w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    std::string s(size_t(n > 0 ? n - 1 : 0), '\0');
    if (n > 1)
        WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
    return s;
}

bool escribir(const std::wstring& destino, const std::string& datos) {
    const std::wstring aparte = destino + L".part";
    std::FILE* f = _wfopen(aparte.c_str(), L"wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(datos.data(), 1, datos.size(), f) == datos.size();
    return std::fclose(f) == 0 && ok &&
           MoveFileExW(aparte.c_str(), destino.c_str(), MOVEFILE_REPLACE_EXISTING);
}

void seguir_mientras_exista(const wchar_t* fichero) {
    for (int i = 0; i < 600 && fichero && GetFileAttributesW(fichero) != INVALID_FILE_ATTRIBUTES;
         ++i)
        Sleep(100);
}

} // namespace

int main() {
    const wchar_t* destino = _wgetenv(L"TARNYX_GRABACION");
    if (!destino)
        return 2;
    const wchar_t* linea = GetCommandLineW();
    wchar_t carpeta[32768] = {};
    GetCurrentDirectoryW(32768, carpeta);
    std::string registro = utf8(carpeta);
    for (char& c : registro)
        if (c == '\\')
            c = '/';
    registro.push_back('\0');
    int n = 0;
    wchar_t** argumentos = CommandLineToArgvW(linea, &n);
    for (int i = 1; argumentos && i < n; ++i) {
        registro += utf8(argumentos[i]);
        registro.push_back('\0');
    }
    LocalFree(argumentos);
    // The line first: the record appearing means both are there.
    if (!escribir(std::wstring(destino) + L".linea", utf8(linea)))
        return 3;
    if (!escribir(destino, registro))
        return 4;
    seguir_mientras_exista(_wgetenv(L"TARNYX_GRABADOR_SIGUE"));
    return 0;
}
#else
#include <unistd.h>

namespace {

void seguir_mientras_exista(const char* fichero) {
    for (int i = 0; i < 600 && fichero && access(fichero, F_OK) == 0; ++i)
        usleep(100 * 1000);
}

} // namespace

int main(int argc, char** argv) {
    const char* destino = std::getenv("TARNYX_GRABACION");
    if (!destino)
        return 2;
    const std::string aparte = std::string(destino) + ".part";
    std::FILE* f = std::fopen(aparte.c_str(), "wb");
    if (!f)
        return 3;
    char carpeta[4096] = {};
    if (getcwd(carpeta, sizeof carpeta))
        std::fputs(carpeta, f);
    std::fputc('\0', f);
    for (int i = 1; i < argc; ++i) {
        std::fputs(argv[i], f);
        std::fputc('\0', f);
    }
    std::fclose(f);
    if (std::rename(aparte.c_str(), destino) != 0)
        return 4;
    seguir_mientras_exista(std::getenv("TARNYX_GRABADOR_SIGUE"));
    return 0;
}
#endif
