#include "ui/detalles.h"

#include "catalogue/juegos.h"
#include "download/descargas.h"
#include "platform/arranque.h"
#include "platform/ficheros.h"
#include "settings/ajustes.h"

void abrir_ficheros_separados(const QString& nombres, const QString& carpeta) {
    if (nombres.isEmpty())
        return;
    for (const QString& parte : nombres.split(u'$')) {
        // The names come from the game list; one that leaves the folder is not
        // an extra of this game, and the shell would run a program as readily
        // as it shows a document.
        if (!nombre_relativo_seguro(parte))
            continue;
        const QString ruta = carpeta + parte;
        if (existe_fichero(ruta) || descargar_juego(numero_juego(), 2))
            abrir_documento(ruta);
    }
}
