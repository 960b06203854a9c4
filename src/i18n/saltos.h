// The line-break marker of the texts that come from the game list and the
// text tables: those texts are one line each, so a break is written "[RET]".
#pragma once

#include <QString>

// Every "[RET]" made a line feed followed by a carriage return (the order
// these texts have always had). Other text, case included, stays as it is.
QString con_saltos(QString texto);

// A text as a message box shows it: every "[RET]" left in it, every LF CR or
// CR LF pair and every lone CR or LF becomes one line feed, so no marker and
// no stray carriage return is ever drawn.
QString saltos_para_mostrar(const QString& texto);
