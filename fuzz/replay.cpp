// Stands in for libFuzzer's own main in the ordinary build: runs every file
// given (or every file below a folder given) through the target once, so the
// committed corpus is a regression test.
#include "comun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

int pasar(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "cannot read %s\n", p.c_str());
        return 1;
    }
    const std::vector<char> datos((std::istreambuf_iterator<char>(f)),
                                  std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s (%zu bytes)\n", p.c_str(), datos.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(datos.data()), datos.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> ficheros;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            for (const auto& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file())
                    ficheros.push_back(e.path());
        } else {
            ficheros.push_back(p);
        }
    }
    std::sort(ficheros.begin(), ficheros.end());
    if (ficheros.empty()) {
        std::fprintf(stderr, "no input given\n");
        return 1;
    }
    int fallos = 0;
    for (const fs::path& p : ficheros)
        fallos += pasar(p);
    std::printf("%zu inputs replayed\n", ficheros.size());
    return fallos == 0 ? 0 : 1;
}
