// Closing the program while something is in the way: long work in progress,
// a question or dialog open. The end of the desktop session (SIGTERM and the
// like) and a close of the main window during long work both come here, so
// the close sequence never runs beside the work.
#pragma once

// Cancels long work in progress first (its caller then stops as after the
// user's cancel), then closes any modal dialog (its caller goes on as after
// a cancel), then the main window, which runs the usual close sequence.
// Steps that must wait come back to it by a short timer.
void cerrar_programa();
