// Start-up and shut-down of the program, run by the main window.
#pragma once

// The start-up sequence: base folder, "TEMP", settings file, language, the
// DOSBox start file, fixed keys in emulator settings files, joysticks,
// checksum tables. The main window then puts main_config and the options
// record into its controls.
void form_principal_create();

// The shut-down sequence: working folder and temporary images removed, the
// list's obsolete files deleted, settings written. False (after telling the
// user) when the settings file could not be written.
bool form_principal_close();
