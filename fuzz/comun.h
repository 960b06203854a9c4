// What the fuzz targets share: the entry point libFuzzer calls, a check that
// stops the run with a message, and a scratch folder for the ones that write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo);

// A broken property is a finding: say which and stop, so that libFuzzer keeps
// the input and the replay fails.
#define EXIGIR(condicion, ...)                                                                     \
    do {                                                                                           \
        if (!(condicion)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condicion);                   \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// A fresh folder for this process, removed at exit.
const std::string& carpeta_de_trabajo();

// The folders of an extraction: a base with the working folder of two games
// and a file beside them; the target is TEMP/GAME, emptied for each input.
struct tipo_escenario {
    std::string base, destino;
};
tipo_escenario preparar_escenario();
// Nothing outside the target changed, the target is still a real folder, and
// every link in it that leads anywhere leads inside it.
void comprobar_escenario(const tipo_escenario& e, const std::string& antes);
// The record of everything outside the target, as text.
std::string foto_fuera(const tipo_escenario& e);
