#include "catalogue/disponibles.h"

#include "catalogue/juegos.h"
#include "catalogue/lectura_anticipada.h"
#include "platform/ficheros.h"
#include "platform/listado.h"
#include "settings/config.h"

#include <memory>

namespace {

bool existe_en(const QString& carpeta, const QString& relativo, const TCarpetaLeida* leida) {
    if (leida)
        if (const auto r = leida->existe_fichero(relativo))
            return *r;
    return existe_fichero(carpeta + relativo);
}

bool buscar_version(int i, const QString& dir, uint8_t& zip, int v, const TCarpetaLeida* base,
                    const TCarpetaLeida* zips) {
    zip = 0;
    if (existe_en(main_config.dir_base, dir + u'\\' + juego_exec(i, v), base))
        return true;
    if (existe_en(main_config.dir_zip, dir + QStringLiteral(".zip"), zips)) {
        zip = 1;
        return true;
    }
    if (existe_en(main_config.dir_zip, dir + QStringLiteral(".rar"), zips)) {
        zip = 2;
        return true;
    }
    return false;
}

} // namespace

bool comprobar_si_existe(int i, const QString& dir, uint8_t& zip, int v) {
    return buscar_version(i, dir, zip, v, nullptr, nullptr);
}

void comprobar_juegos() {
    // Most games of a full list are not on disk: each folder is read once,
    // at start by the thread that read the list.
    const auto leer = [](const QString& carpeta) {
        std::unique_ptr<TCarpetaLeida> leida = tomar_carpeta_anticipada(carpeta);
        return leida ? std::move(leida) : std::make_unique<TCarpetaLeida>(carpeta);
    };
    const std::unique_ptr<TCarpetaLeida> base_leida = leer(main_config.dir_base);
    const std::unique_ptr<TCarpetaLeida> zips_leida = leer(main_config.dir_zip);
    const QString carpeta_roms = dir_qmx + QStringLiteral("roms\\");
    const std::unique_ptr<TCarpetaLeida> roms_leida = leer(carpeta_roms);
    const TCarpetaLeida& base = *base_leida;
    const TCarpetaLeida& zips = *zips_leida;
    const TCarpetaLeida& roms = *roms_leida;
    for (int i = 0; i < total_juegos; ++i) {
        tipo_final& g = games_final[i];
        if (g.motor == motor_qmx) {
            g.mal =
                !g.dir.isEmpty() && !existe_en(carpeta_roms, g.dir + QStringLiteral(".zip"), &roms);
            continue;
        }
        g.mal = !buscar_version(i, g.dir, g.zip, 0, &base, &zips);
        for (int k = 1; k <= 4; ++k) {
            tipo_ref& slot = g.ref[k];
            if (slot.nref == 0)
                continue;
            const size_t r = static_cast<size_t>(slot.nref & nref_indice);
            const QString dir = r < games_final_ref.size() ? games_final_ref[r].dir : QString();
            slot.mal = !buscar_version(i, dir, slot.zip, k, &base, &zips);
        }
    }
}
