#include "i18n/saltos.h"

QString con_saltos(QString texto) {
    return texto.replace(QLatin1String("[RET]"), QLatin1String("\n\r"));
}
