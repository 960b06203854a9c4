// Names of the later volumes of a set, from the name of the one before.
#pragma once

#include <string>

// "game.part1.rar" -> "game.part2.rar" (digits widen when they overflow:
// part9 -> part10); with the old numbering, or when the name has no number,
// "game.rar" -> "game.r00" -> "game.r01" ... "game.r99" -> "game.s00".
std::string siguiente_volumen(const std::string& ruta, bool numeracion_nueva);
