// The machines of the QMX emulator that the launcher offers besides the games of
// the list. The loader appends every row, in table order, as a catalogue entry.
#pragma once

#include <array>
#include <cstdint>

struct tipo_games {
    const char* nombre;      // display name (UTF-8)
    const char* dir;         // ROM archive base name; empty: nothing to look for
    const char* exec;        // maker
    int32_t ciclos;          // machine number understood by the emulator
    const char* extra_param; // year; "X" or "?" for an unknown digit
};

inline constexpr int total_maquinas_qmx = 448;

extern const std::array<tipo_games, total_maquinas_qmx> qmx_data;
