// What the fuzz targets share: the entry point libFuzzer calls, a check that
// stops the run with a message, and a scratch folder for the ones that write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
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

// A folder at a fixed absolute path, so that an archive can name it: members
// and links such as "/tmp/tarnyx-fuzz-fuera/x" aim at it.
extern const char* const carpeta_absoluta;

// The folders of an extraction, all watched but the target: the work folder
// (which holds base/, the input files and a file beside base/), a base with
// the working folder of two games and a file beside them, and the absolute
// folder. The target is base/TEMP/GAME, emptied for each input.
struct tipo_escenario {
    std::string arriba, base, destino;
};
tipo_escenario preparar_escenario();

// The record of everything outside the target, as text; from here on every
// change outside it is noted as it happens, even one undone later.
std::string empezar_vigilancia(const tipo_escenario& e);
// Nothing outside the target changed at any moment, the target is still a
// real folder, every link in it leads inside it (or would, once what it names
// exists), and no file in it shares its data with a file outside.
void comprobar_escenario(const tipo_escenario& e, const std::string& antes);

// What is at a path now, links not followed: "" when nothing, else a
// description that changes with the kind, the content or the link text.
std::string estado_de(const std::string& ruta);
