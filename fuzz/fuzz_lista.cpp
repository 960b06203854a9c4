// The game list "games.json" from bytes: parsed, read, put into the store
// with the QMX machines, sorted and shown as the list of every system, and
// every game's version-aware fields read. No base folder is touched.
#include "comun.h"

#include "catalogue/carga.h"
#include "catalogue/juegos.h"
#include "catalogue/lista_json.h"
#include "catalogue/lista_rapida.h"
#include "catalogue/qmx_data.h"
#include "catalogue/vista.h"
#include "settings/config.h"
#include "settings/opciones.h"

#include <QJsonObject>

// Three readers see the same bytes, and any disagreement between them aborts the run; each
// accessor is called only to be exercised, its result thrown away.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(largo));
    const std::optional<tipo_lectura_lista> rapida = leer_lista_rapida(bytes);
    QJsonObject raiz;
    QString error;
    // When the full parser refuses, the direct reader must have refused too, so a list only the
    // direct reader takes is a finding.
    if (!analizar_lista(bytes, raiz, error)) {
        EXIGIR(!error.isEmpty(), "a refused list gives no reason");
        EXIGIR(!rapida, "the direct reader took a list the full reader refuses");
        return 0;
    }
    // The direct reader, when it takes a list, reads it as the full reader.
    tipo_version_lista version;
    const bool version_valida = leer_version_lista(raiz, version, error);
    // If the direct reader took the list, the header must both read validly and equal the one it
    // gave.
    if (rapida)
        EXIGIR(version_valida && rapida->version == version, "the readers differ on the header");
    // The version text and minimum are converted only when exactly one header was read.
    if (version_valida && version.num_cabeceras == 1) {
        (void)entero_de_texto(version.cabecera.version);
        if (version.cabecera.minimo)
            (void)version_minima(*version.cabecera.minimo);
    }
    tipo_lista_leida lista;
    error.clear();
    if (!leer_documento_lista(bytes, lista, error)) {
        EXIGIR(!error.isEmpty(), "a refused list gives no reason");
        EXIGIR(!rapida, "the direct reader took a list the full reader refuses");
        return 0;
    }
    EXIGIR(!rapida || rapida->lista == lista, "the readers differ on the games");
    const int juegos = int(lista.juegos.size());
    // The store is emptied first, so the count check below sees only this input's games.
    vaciar_catalogo();
    if (!poner_lista_en_catalogo(lista))
        return 0;
    // The store holds the games read plus the QMX machines: for example, 3 games read with 2
    // machines must give 5.
    EXIGIR(total_juegos == juegos + total_maquinas_qmx, "%d games in the store for %d read",
           total_juegos, juegos);
    ordenar_juegos();
    for (int i = 0; i < total_juegos; ++i) {
        (void)juego_dir(i);
        (void)juego_crc32(i);
        (void)juego_mensaje(i);
        for (int v = 0; v <= 4; ++v)
            (void)juego_exec(i, v);
    }
    // Twelve engine values (255 among them) times both settings make 24 views, and every row must
    // name a game in the store; the loop leaves main_config at engine 255 with mostrar_funcionan
    // true.
    for (int motor : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 255}) {
        main_config.motor = motor;
        for (bool presentes : {false, true}) {
            main_config.mostrar_funcionan = presentes;
            const auto vista = calcular_lista_juegos();
            EXIGIR(vista.has_value(), "no list for a loaded catalogue");
            for (const tipo_fila_juego& f : vista->filas)
                EXIGIR(f.indice >= 0 && f.indice < total_juegos, "row for game %d of %d", f.indice,
                       total_juegos);
        }
    }
    return 0;
}
