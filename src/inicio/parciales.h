// Partial downloads that nothing will resume, removed at start-up once the
// game list is loaded.
#pragma once

// Those older than four weeks, and, when a game list was read, those of files
// it no longer names (games, extras, QMX ROMs, emulator packages, the list
// itself).
void limpiar_descargas_parciales();
