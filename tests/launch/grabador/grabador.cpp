// Stands where an emulator's executable belongs and writes down how it was
// started: its working folder, then every argument, each ended by a NUL.
// The file named by TARNYX_GRABACION appears whole (written aside, renamed).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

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
    return std::rename(aparte.c_str(), destino) == 0 ? 0 : 4;
}
