// Whether a program the launcher started is still running. Standard types
// only, so the Windows side compiles without Qt.
#pragma once

#include <cstdint>

// A started program: its process number and the time the system started it
// (in the system's own units; 0 when unknown), which tells it from a later
// process that got the same number.
struct tipo_proceso {
    int64_t id = 0;
    int64_t inicio = 0;
    bool operator==(const tipo_proceso&) const = default;
};

// The identity of a process that was just started (inicio read now).
tipo_proceso proceso_de(int64_t id);

// Whether that process is still running. An id of 0 is never running.
bool proceso_vivo(const tipo_proceso& p);
