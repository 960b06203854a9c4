// A credential store for the tests that need one, never the user's own: the
// test program starts itself again inside a D-Bus session of its own, with a
// throwaway HOME (removed afterwards) and its own gnome-keyring.
#pragma once

// Starts the program again inside that session and does not return. Returns
// inside the session (with TARNYX_SECRET_SERVICE set to 1), and without the
// tools or when the session cannot start (TARNYX_SECRET_SERVICE unset: the
// tests that need a store skip). On Windows the store is the account's
// Credential Manager: only an account said to be a throwaway one
// (TARNYX_ALMACEN_PRUEBA=1, as scripts/windows sets in its own Wine prefix)
// counts as a store, and nothing is started.
void entrar_en_sesion_de_secretos(int argc, char** argv);
