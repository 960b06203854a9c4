// The line-break marker of the texts that come from the game list and the
// text tables: those texts are one line each, so a break is written "[RET]".
#pragma once

#include <QString>

// Every "[RET]" made a line feed followed by a carriage return (the order
// these texts have always had). Other text, case included, stays as it is.
QString con_saltos(QString texto);
