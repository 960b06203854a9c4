#include "catalogue/disponibles.h"

#include "catalogue/juegos.h"
#include "platform/ficheros.h"
#include "settings/config.h"

bool comprobar_si_existe(int i, const QString& dir, uint8_t& zip, int v) {
    zip = 0;
    const QString exec = juego_exec(i, v);
    if (existe_fichero(main_config.dir_base + dir + u'\\' + exec))
        return true;
    if (existe_fichero(main_config.dir_zip + dir + QStringLiteral(".zip"))) {
        zip = 1;
        return true;
    }
    if (existe_fichero(main_config.dir_zip + dir + QStringLiteral(".rar"))) {
        zip = 2;
        return true;
    }
    return false;
}

void comprobar_juegos() {
    for (int i = 0; i < total_juegos; ++i) {
        tipo_final& g = games_final[i];
        if (g.motor == motor_qmx) {
            g.mal = !g.dir.isEmpty() && !existe_fichero(dir_qmx + QStringLiteral("roms\\") + g.dir +
                                                        QStringLiteral(".zip"));
            continue;
        }
        g.mal = !comprobar_si_existe(i, g.dir, g.zip, 0);
        for (int k = 1; k <= 4; ++k) {
            tipo_ref& slot = g.ref[k];
            if (slot.nref == 0)
                continue;
            const size_t r = static_cast<size_t>(slot.nref & nref_indice);
            const QString dir = r < games_final_ref.size() ? games_final_ref[r].dir : QString();
            slot.mal = !comprobar_si_existe(i, dir, slot.zip, k);
        }
    }
}
