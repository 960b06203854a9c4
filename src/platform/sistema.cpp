/*
 * Passes the joystick count from the so layer to its callers.
 */
#include "sistema.h"

#include "so.h"

int contar_joysticks() {
    return so::contar_joysticks();
}
