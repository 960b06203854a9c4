// The member rule shared by the ZIP and RAR extraction, against a small
// model of what is already on disk.
#include "platform/nombres_miembro.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace {

using namespace std::string_literals;

// Every case is judged under this target, and the model's keys are built from it, so a path counts
// as existing only if it is spelled exactly from here.
const std::string raiz = "/base/TEMP/GAME";

// Already below the target: a folder, a file and a link to somewhere else.
tipo_entrada_disco en_modelo(const std::string& ruta) {
    // The model of the disk: any path not listed reads as `nada`. Two entries are links, so any
    // name or target that passes through them is expected to be refused.
    static const std::map<std::string, tipo_entrada_disco> disco = {
        {raiz + "/sub", tipo_entrada_disco::carpeta},
        {raiz + "/sub/a.txt", tipo_entrada_disco::fichero},
        {raiz + "/f", tipo_entrada_disco::fichero},
        {raiz + "/ln", tipo_entrada_disco::enlace},
        {raiz + "/sub/ln2", tipo_entrada_disco::enlace},
    };
    const auto it = disco.find(ruta);
    return it == disco.end() ? tipo_entrada_disco::nada : it->second;
}

// One case: the member's name as stored, its kind, its link target (empty for members that are not
// links), and the verdict expected.
struct tipo_caso_miembro {
    std::string nombre;
    clase_miembro clase;
    std::string objetivo;
    bool admitido;
};

// Prints a case in gtest output with every NUL byte shown as '@', so the embedded-NUL cases stay
// readable: "ok\0.txt" prints as "ok@.txt -> " followed by its kind number.
std::ostream& operator<<(std::ostream& o, const tipo_caso_miembro& c) {
    std::string n = c.nombre + " -> " + c.objetivo;
    for (char& ch : n)
        if (ch == '\0')
            ch = '@';
    return o << n << " (" << int(c.clase) << ")";
}

class ReglaMiembro : public ::testing::TestWithParam<tipo_caso_miembro> {};

TEST_P(ReglaMiembro, AdmitsOnlyWhatStaysInsideTheTarget) {
    const tipo_caso_miembro& c = GetParam();
    // The rule gets the target, the member and `en_modelo` as its only way of learning what
    // already exists below the target.
    EXPECT_EQ(miembro_admitido(raiz, {c.nombre, c.clase, c.objetivo}, en_modelo), c.admitido);
}

// Short aliases so that each case in the tables below fits on one line.
const auto F = clase_miembro::fichero;
const auto D = clase_miembro::carpeta;
const auto L = clase_miembro::enlace;
const auto H = clase_miembro::enlace_duro;
const auto O = clase_miembro::otro;

// Names that come down to the target itself, or are empty, or hold a NUL, are refused whatever
// their kind; the `s` suffix keeps the NUL and what follows it inside the std::string.
INSTANTIATE_TEST_SUITE_P(
    NombresQueSonElDestino, ReglaMiembro,
    ::testing::Values(
        tipo_caso_miembro{".", F, "", false}, tipo_caso_miembro{"./", D, "", false},
        tipo_caso_miembro{".\\", F, "", false}, tipo_caso_miembro{"a/..", F, "", false},
        tipo_caso_miembro{"a\\..", D, "", false}, tipo_caso_miembro{"././/.", F, "", false},
        tipo_caso_miembro{"", F, "", false}, tipo_caso_miembro{".\0../fuera.t"s, F, "", false},
        tipo_caso_miembro{"ok\0.txt"s, F, "", false}, tipo_caso_miembro{".", L, ".", false},
        tipo_caso_miembro{".", L, "OTHER", false}, tipo_caso_miembro{"./", L, "../OTHER", false}));

// Names that climb above the target, or are absolute or drive-relative, are refused with either
// separator.
INSTANTIATE_TEST_SUITE_P(NombresFuera, ReglaMiembro,
                         ::testing::Values(tipo_caso_miembro{"..", F, "", false},
                                           tipo_caso_miembro{"../fuera.txt", F, "", false},
                                           tipo_caso_miembro{"sub/../../fuera.txt", F, "", false},
                                           tipo_caso_miembro{"..\\fuera.txt", F, "", false},
                                           tipo_caso_miembro{"/abs.txt", F, "", false},
                                           tipo_caso_miembro{"\\abs.txt", F, "", false},
                                           tipo_caso_miembro{"C:x.txt", F, "", false}));

// Plain, dotted and doubled-separator names are admitted, and so is a folder that already exists.
INSTANTIATE_TEST_SUITE_P(
    NombresDentro, ReglaMiembro,
    ::testing::Values(
        tipo_caso_miembro{"a.txt", F, "", true}, tipo_caso_miembro{"./a.txt", F, "", true},
        tipo_caso_miembro{"sub//b.txt", F, "", true},
        tipo_caso_miembro{"nuevo\\dir\\c.txt", F, "", true}, tipo_caso_miembro{"sub/", D, "", true},
        // A file in a file's place replaces it.
        tipo_caso_miembro{"f", F, "", true},
        // A link in the last place is replaced, never written through.
        tipo_caso_miembro{"ln", F, "", true},
        // Devices are never made, wherever they go.
        tipo_caso_miembro{"dev", O, "", false}, tipo_caso_miembro{"sub/fifo", O, "", false}));

// A path that goes through a link is refused, and so is a folder in a link's place; a file in the
// last place, such as "sub/ln2", is admitted, just as "ln" is above.
INSTANTIATE_TEST_SUITE_P(CaminoPorEnlace, ReglaMiembro,
                         ::testing::Values(tipo_caso_miembro{"ln/x.txt", F, "", false},
                                           tipo_caso_miembro{"ln\\x.txt", F, "", false},
                                           tipo_caso_miembro{"ln", D, "", false},
                                           tipo_caso_miembro{"sub/ln2/deep/x.txt", F, "", false},
                                           tipo_caso_miembro{"sub/ln2", F, "", true}));

// A link's target is read from the link's own folder: from "sub", ".." is the target itself and
// admitted, while "../.." leaves it. Even "../GAME/x", which would come back under the target, is
// expected to be refused, as is any target that is absolute, drive-based, empty or holds a NUL.
INSTANTIATE_TEST_SUITE_P(
    Enlaces, ReglaMiembro,
    ::testing::Values(
        tipo_caso_miembro{"l", L, "sub/a.txt", true}, tipo_caso_miembro{"l", L, ".", true},
        tipo_caso_miembro{"sub/l", L, "..", true}, tipo_caso_miembro{"sub/l", L, "../f", true},
        tipo_caso_miembro{"sub/l", L, "../..", false}, tipo_caso_miembro{"l", L, "..", false},
        tipo_caso_miembro{"l", L, "../GAME/x", false},
        // "ln/.." is the parent of wherever ln leads.
        tipo_caso_miembro{"l", L, "ln/..", false}, tipo_caso_miembro{"sub/l", L, "x/../..", false},
        tipo_caso_miembro{"l", L, "..\\fuera", false}, tipo_caso_miembro{"l", L, "/etc", false},
        tipo_caso_miembro{"l", L, "C:\\Windows", false}, tipo_caso_miembro{"l", L, "", false},
        tipo_caso_miembro{"l", L, "a\0../../x"s, false}, tipo_caso_miembro{"ln/l", L, "x", false}));

// A hard link is admitted only onto an existing file below the target, with either separator; a
// folder, a link, a missing or outside name, a path through a link, the target itself, or a hard
// link placed through a link are all refused.
INSTANTIATE_TEST_SUITE_P(EnlacesDuros, ReglaMiembro,
                         ::testing::Values(tipo_caso_miembro{"h", H, "sub/a.txt", true},
                                           tipo_caso_miembro{"h", H, "sub\\a.txt", true},
                                           // Sharing a link would move its text to another folder.
                                           tipo_caso_miembro{"h", H, "sub/ln2", false},
                                           tipo_caso_miembro{"h", H, "ln", false},
                                           tipo_caso_miembro{"h", H, "sub", false},
                                           tipo_caso_miembro{"h", H, "falta.txt", false},
                                           tipo_caso_miembro{"h", H, "../fuera.txt", false},
                                           tipo_caso_miembro{"h", H, "ln/x.txt", false},
                                           tipo_caso_miembro{"h", H, ".", false},
                                           tipo_caso_miembro{"ln/h", H, "sub/a.txt", false}));

// A stored name is joined under the root with '/' as its only separator; a root of "/" gives "/x",
// not "//x". Splitting drops "." and empty parts and accepts both separators.
TEST(ReglaMiembro, StoredNamesMapBelowTheTargetWithoutDotsOrDoubleSeparators) {
    EXPECT_EQ(ruta_debajo(raiz, "./a//b\\c.txt"), raiz + "/a/b/c.txt");
    EXPECT_EQ(ruta_debajo("/", "x"), "/x");
    EXPECT_EQ(partes_de_nombre("a/./b\\\\c/"), (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
