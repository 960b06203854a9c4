// RAR archives of a folder for the benchmark, written here: no RAR writer is
// packaged for Debian. Members are stored (the format's method 0x30, or 0 in
// RAR 5), so the figures measure the reading, checking and writing of the
// members, not a decoder. RAR4 is written either plain or marked solid the
// way the archiver marks a solid archive (the main header and every member
// after the first), which sends it to the other decoder.
#pragma once

#include <QString>

enum class tipo_rar_banco { rar5, rar4, rar4_solido };

// Every file below `carpeta`, names relative to it; false when the archive
// could not be written.
bool escribir_rar(const QString& carpeta, const QString& archivo, tipo_rar_banco tipo);
