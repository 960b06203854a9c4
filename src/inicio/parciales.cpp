#include "inicio/parciales.h"

#include "catalogue/juegos.h"
#include "download/parcial.h"
#include "launch/comprobar_emu.h"
#include "platform/ficheros.h"
#include "platform/rutas.h"
#include "settings/config.h"

#include <QDateTime>
#include <QMap>

namespace {

// Long enough for a player away for a while; short enough that a download
// nobody comes back for does not hold its room for ever.
constexpr int dias_de_parcial = 28;

// The folder and name of a Windows-form path, the name in lower case.
void anotar(QMap<QString, QSet<QString>>& donde, const QString& ruta) {
    const qsizetype barra = ruta.lastIndexOf('\\');
    donde[ruta.left(barra + 1)].insert(ruta.mid(barra + 1).toLower());
}

} // namespace

void limpiar_descargas_parciales() {
    const QString& base = main_config.dir_base;
    QMap<QString, QSet<QString>> donde;
    // The folders are looked at even with no name in them: the age counts
    // there too.
    for (const QString& carpeta :
         {base, main_config.dir_zip, base + "qmx\\roms\\", base + "extras\\"})
        donde[carpeta];
    anotar(donde, base + "tarnyx_list.zip");
    anotar(donde, base + "tarnyx_imgs.zip");

    bool con_lista = false;
    const auto juego = [&](const QString& dir) {
        if (dir.isEmpty())
            return;
        anotar(donde, main_config.dir_zip + dir + ".zip");
        anotar(donde, main_config.dir_zip + dir + ".rar");
        anotar(donde, base + "extras\\" + dir + "_extra.zip");
    };
    for (int i = 0; i < total_juegos && i < max_juegos; ++i) {
        const tipo_final& g = games_final[size_t(i)];
        if (g.motor == motor_qmx) {
            anotar(donde, base + "qmx\\roms\\" + g.dir + ".zip");
            continue;
        }
        con_lista = true;
        juego(g.dir);
    }
    for (const tipo_games_ref& r : games_final_ref)
        juego(r.dir);
    for (int motor = 0; motor <= motor_n64; ++motor)
        for (uint8_t msdos : {0, 1})
            if (const tipo_paquete_emu* p = paquete_emu(motor, msdos))
                anotar(donde, destino_paquete(*p));

    // Two ways of writing one folder (letter case) are one folder on the
    // disk: its names are put together, lest one way's pass remove what the
    // other's names.
    QMap<QString, QSet<QString>> en_disco;
    for (auto it = donde.cbegin(); it != donde.cend(); ++it)
        if (existe_carpeta(it.key()))
            en_disco[ruta_host(it.key())].unite(it.value());
    std::vector<tipo_carpeta_parciales> carpetas;
    for (auto it = en_disco.cbegin(); it != en_disco.cend(); ++it)
        carpetas.push_back({it.key(), it.value()});
    borrar_parciales_viejos(carpetas, con_lista, QDateTime::currentDateTime(), dias_de_parcial);
}
