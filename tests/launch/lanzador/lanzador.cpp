// Runs the program's own road from start-up to a launch, once, without
// windows: the start-up sequence on the base folder named by TARNYX_BASE, the
// game list, then the first game of the selected system with the version
// given as the argument, as a double click on its row would. Whatever the
// launch tells the user goes to standard error; the exit code is 0 when it
// told no error.
#include "catalogue/carga.h"
#include "catalogue/juegos.h"
#include "inicio/principal.h"
#include "launch/ejecutar.h"
#include "settings/ajustes.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "support/guion.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    form_principal_create();
    pillar_juegos();
    int n = -1;
    for (int i = 0; i < total_juegos && n < 0; ++i)
        if (games_final[size_t(i)].motor == main_config.motor)
            n = i;
    opciones.juego_actual = n;
    opciones.version = std::atoi(argv[1]);
    form_principal_execute();
    for (const QString& m : guion.errores + guion.avisos + guion.preguntas)
        std::fprintf(stderr, "%s\n", qPrintable(m));
    return n >= 0 && guion.errores.isEmpty() && guion.preguntas.isEmpty() ? 0 : 1;
}
