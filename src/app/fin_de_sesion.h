// The end of the desktop session (SIGTERM and the like) closes the program
// as its close button does, after stopping what is in the way.
#pragma once

// Cancels long work in progress first (its caller then stops as after the
// user's cancel), then closes any modal dialog (its caller goes on as after
// a cancel), then the main window, which runs the usual close sequence.
// Steps that must wait come back to it by a short timer.
void cerrar_por_fin_de_sesion();
