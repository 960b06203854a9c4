/*
 * Derives the name of the next volume of a RAR set from the current one. siguiente_volumen first
 * tries the new numbering, which raises the last run of digits before a .rar, .exe or .sfx
 * extension. When the flag is off, the extension is another one, or no digit is found,
 * siguiente_antigua steps the old .rNN form instead. Only the text after the last '/' is examined,
 * so a dot or digit in a folder name is ignored.
 */
#include "volumenes.h"

#include <cctype>

namespace {

size_t inicio_nombre(const std::string& ruta) {
    const size_t barra = ruta.find_last_of('/');
    return barra == std::string::npos ? 0 : barra + 1;
}

std::string siguiente_antigua(const std::string& ruta) {
    const size_t base = inicio_nombre(ruta);
    const size_t punto = ruta.find_last_of('.');
    // A dot only in the folder part means there is no extension: "dir.v/game" -> "dir.v/game.r00".
    if (punto == std::string::npos || punto < base)
        return ruta + ".r00";
    const std::string ext = ruta.substr(punto + 1);
    const bool mayus = !ext.empty() && std::isupper(static_cast<unsigned char>(ext[0]));
    if (ext.size() == 3 && std::isdigit(static_cast<unsigned char>(ext[1])) &&
        std::isdigit(static_cast<unsigned char>(ext[2]))) {
        int n = (ext[1] - '0') * 10 + (ext[2] - '0') + 1;
        char letra = ext[0];
        // Past 99 the letter moves on: "x.r99" gives n 100, so the result is "x.s00". Case is
        // kept, so "x.R99" -> "x.S00".
        if (n == 100) {
            n = 0;
            ++letra;
        }
        std::string r = ruta.substr(0, punto + 1);
        r += letra;
        r += char('0' + n / 10);
        r += char('0' + n % 10);
        return r;
    }
    // Any other extension, such as "rar", becomes 00 with the case of its first letter: "X.RAR" ->
    // "X.R00".
    return ruta.substr(0, punto + 1) + (mayus ? "R00" : "r00");
}

// The new numbering keeps the archive's own extension; "x.r00" is old style
// whatever the main header says.
bool extension_nueva(const std::string& ruta) {
    const size_t base = inicio_nombre(ruta);
    const size_t punto = ruta.find_last_of('.');
    // A name with no extension counts as new style, so "game1" is followed by "game2".
    if (punto == std::string::npos || punto < base)
        return true;
    std::string ext = ruta.substr(punto + 1);
    for (char& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == "rar" || ext == "exe" || ext == "sfx";
}

} // namespace

std::string siguiente_volumen(const std::string& ruta, bool numeracion_nueva) {
    if (numeracion_nueva && extension_nueva(ruta)) {
        const size_t base = inicio_nombre(ruta);
        const size_t punto = ruta.find_last_of('.');
        // The volume number is the last run of digits before the extension.
        size_t fin = (punto == std::string::npos || punto < base) ? ruta.size() : punto;
        size_t i = fin;
        while (i > base && !std::isdigit(static_cast<unsigned char>(ruta[i - 1])))
            --i;
        if (i > base) {
            fin = i;
            size_t ini = fin;
            while (ini > base && std::isdigit(static_cast<unsigned char>(ruta[ini - 1])))
                --ini;
            std::string r = ruta;
            size_t k = fin;
            // Adds one with carry from the right: "09" -> "10". With "99", both digits turn to
            // "00" and a '1' is inserted in front, giving "100".
            while (k > ini) {
                --k;
                if (r[k] != '9') {
                    ++r[k];
                    break;
                }
                r[k] = '0';
                if (k == ini)
                    r.insert(ini, 1, '1');
            }
            // A self-extracting first volume ("x.part1.exe") is followed by .rar volumes.
            const size_t p = r.find_last_of('.');
            if (p != std::string::npos && p >= base) {
                std::string ext = r.substr(p + 1);
                for (char& c : ext)
                    c = char(std::tolower(static_cast<unsigned char>(c)));
                if (ext == "exe" || ext == "sfx")
                    r = r.substr(0, p) + ".rar";
            }
            return r;
        }
    }
    return siguiente_antigua(ruta);
}
