/*
 * Decides, for each catalogue entry and each filled alternative slot, whether its files are
 * present and in which form. It tests the unpacked start file in the base folder first, then a ZIP
 * and then a RAR in the archive folder. Folder listings (TCarpetaLeida) answer most tests, and a
 * test a listing cannot answer goes to the disk. comprobar_juegos reuses listings that the
 * start-up thread made, when they are still current, and comprobar_lista does the same checks on a
 * list not yet in the store.
 */
#include "catalogue/disponibles.h"

#include "catalogue/juegos.h"
#include "catalogue/lectura_anticipada.h"
#include "platform/ficheros.h"
#include "platform/listado.h"
#include "settings/config.h"

#include <memory>

namespace {

// The folders games are looked for in, with their listings when read.
struct tipo_carpetas_juegos {
    QString dir_base, dir_zip;
    const TCarpetaLeida* base = nullptr;
    const TCarpetaLeida* zips = nullptr;
};

// A listing's answer, true or false, is final; only when it has no answer, or there is no listing,
// is carpeta + relativo tested on the disk.
bool existe_en(const QString& carpeta, const QString& relativo, const TCarpetaLeida* leida) {
    if (leida)
        if (const auto r = leida->existe_fichero(relativo))
            return *r;
    return existe_fichero(carpeta + relativo);
}

bool buscar_version(const tipo_final& g, const std::vector<tipo_games_ref>& refs,
                    const QString& dir, uint8_t& zip, int v, const tipo_carpetas_juegos& c) {
    // Reset first, so a miss leaves 0.
    zip = 0;
    // For dir "DOOM" and start file "DOOM.EXE" this tests "DOOM\DOOM.EXE" under the base folder,
    // then "DOOM.zip" and "DOOM.rar" in the archive folder.
    if (existe_en(c.dir_base, dir + u'\\' + exec_de_version(g, refs, v), c.base))
        return true;
    if (existe_en(c.dir_zip, dir + QStringLiteral(".zip"), c.zips)) {
        zip = 1;
        return true;
    }
    if (existe_en(c.dir_zip, dir + QStringLiteral(".rar"), c.zips)) {
        zip = 2;
        return true;
    }
    return false;
}

void comprobar_juego(tipo_final& g, const std::vector<tipo_games_ref>& refs,
                     const tipo_carpetas_juegos& c) {
    // The entry itself is version 0 with its own dir.
    g.mal = !buscar_version(g, refs, g.dir, g.zip, 0, c);
    for (int k = 1; k <= 4; ++k) {
        tipo_ref& slot = g.ref[size_t(k)];
        // An empty slot keeps its mal and zip as they are.
        if (slot.nref == 0)
            continue;
        const size_t r = static_cast<size_t>(slot.nref & nref_indice);
        // An index past the version list is tested with an empty folder name, as the accessors
        // read such a slot as the empty version.
        const QString dir = r < refs.size() ? refs[r].dir : QString();
        slot.mal = !buscar_version(g, refs, dir, slot.zip, k, c);
    }
}

// A folder's listing: the one made at start when there is one, else read now.
std::unique_ptr<TCarpetaLeida> leer_carpeta(const QString& carpeta) {
    std::unique_ptr<TCarpetaLeida> leida = tomar_carpeta_anticipada(carpeta);
    return leida ? std::move(leida) : std::make_unique<TCarpetaLeida>(carpeta);
}

} // namespace

// No listings are passed, so every test here goes to the disk, in the folders main_config names
// now.
bool comprobar_si_existe(int i, const QString& dir, uint8_t& zip, int v) {
    return buscar_version(games_final[i], games_final_ref, dir, zip, v,
                          {main_config.dir_base, main_config.dir_zip, nullptr, nullptr});
}

void comprobar_maquinas() {
    const QString carpeta_roms = dir_qmx + QStringLiteral("roms\\");
    const std::unique_ptr<TCarpetaLeida> roms = leer_carpeta(carpeta_roms);
    for (int i = 0; i < total_juegos; ++i) {
        tipo_final& g = games_final[i];
        // Only QMX machines are touched; an entry with an empty dir counts as present.
        if (g.motor == motor_qmx)
            g.mal = !g.dir.isEmpty() &&
                    !existe_en(carpeta_roms, g.dir + QStringLiteral(".zip"), roms.get());
    }
}

void comprobar_juegos() {
    // Most games of a full list are not on disk: each folder is read once,
    // at start by the thread that read the list.
    const std::unique_ptr<TCarpetaLeida> base = leer_carpeta(main_config.dir_base);
    // A listing taken from the thread is handed over only once, so a later call reads these
    // folders again.
    const std::unique_ptr<TCarpetaLeida> zips = leer_carpeta(main_config.dir_zip);
    const tipo_carpetas_juegos c{main_config.dir_base, main_config.dir_zip, base.get(), zips.get()};
    for (int i = 0; i < total_juegos; ++i)
        if (games_final[i].motor != motor_qmx)
            comprobar_juego(games_final[i], games_final_ref, c);
    // The machines use a third listing, the QMX ROM folder.
    comprobar_maquinas();
}

void comprobar_lista(tipo_lista_leida& lista, const QString& dir_base, const QString& dir_zip,
                     const TCarpetaLeida& base, const TCarpetaLeida& zips) {
    const tipo_carpetas_juegos c{dir_base, dir_zip, &base, &zips};
    for (tipo_final& g : lista.juegos)
        comprobar_juego(g, lista.games_ref, c);
}
