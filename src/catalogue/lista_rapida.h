// The game list read straight from its bytes into the records, without a
// parsed document in between: the start of the program waits for the list,
// and a document of 1552 games costs many times the records it yields.
// It takes only plainly well-formed lists and reads them exactly as the full
// reader does. Anything else it leaves to the full reader: a fault anywhere
// (which that reader words), a member given twice, a number with a fraction
// or an exponent, an escape that makes a surrogate, a key with an escape or
// a character outside ASCII, a byte-order mark inside a text, a nesting
// deeper than 64.
#pragma once

#include "catalogue/lista_json.h"

#include <QByteArray>
#include <optional>

// The list with both flags set, or nothing when the full reader must read it.
std::optional<tipo_lectura_lista> leer_lista_rapida(const QByteArray& datos);
