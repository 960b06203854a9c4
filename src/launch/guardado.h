// The saves of archived games around the launch, the close and the start:
// the work of launch/partidas.h run on the worker with the busy window, and
// what could not be done told to the user.
#pragma once

#include "platform/procesos.h"

#include <QString>

// Before the unpacked folder of game d is emptied: its saves are kept. False,
// after telling the user, when something could not be kept; the folder must
// then stay as it is.
bool guardar_antes_de_vaciar(const QString& b, const QString& d);

// After game d was unpacked from archivo: its saves are put back. False,
// after telling the user, when something could not be put back; the game
// must then not start, or it would go on from the archive's state.
bool devolver_tras_desempaquetar(const QString& b, const QString& d, const QString& archivo);

// At the close and at the start: the unpacked folders of games that no
// longer run have their saves kept and go (recoger_al_cerrar and
// recoger_al_arrancar of launch/partidas.h); what could not be kept is
// told and its folder stays.
void recoger_partidas_al_cerrar(const QString& b);
void recoger_partidas_al_arrancar(const QString& b);
