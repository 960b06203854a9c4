// The emulator package check, which the download module provides. Declared
// here until that module publishes its own header.
#pragma once

#include <cstdint>

// Makes sure the emulator package of a system is installed; false stops the
// launch.
bool comprobar_emu(int32_t motor);
