#include "ui/detalles.h"

#include "platform/arranque.h"
#include "platform/ficheros.h"
#include "settings/ajustes.h"

void abrir_ficheros_separados(const QString& nombres, const QString& carpeta,
                              const std::function<bool()>& ofrecer_descarga) {
    if (nombres.isEmpty())
        return;
    for (const QString& parte : nombres.split(u'$')) {
        // The names come from the game list; one that leaves the folder is not
        // an extra of this game, and the shell would run a program as readily
        // as it shows a document.
        if (!nombre_relativo_seguro(parte))
            continue;
        const QString ruta = carpeta + parte;
        if (existe_fichero(ruta) || ofrecer_descarga())
            abrir_documento(ruta);
    }
}
