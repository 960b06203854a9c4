// ZIP extraction of any file into a game's working folder: whatever the
// archive holds, nothing outside the folder changes and the folder stays one.
#include "comun.h"

#include "download/extraccion.h"
#include "platform/rutas.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const tipo_escenario e = preparar_escenario();
    const std::string archivo = carpeta_de_trabajo() + "/entrada.zip";
    std::ofstream(archivo, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(datos), std::streamsize(largo));
    const std::string antes = foto_fuera(e);
    try {
        descomprime_zip(ruta_windows(QString::fromStdString(archivo)),
                        ruta_windows(QString::fromStdString(e.destino)));
    } catch (const error_extraccion&) {
        // A damaged archive is the caller's to report.
    }
    comprobar_escenario(e, antes);
    return 0;
}
