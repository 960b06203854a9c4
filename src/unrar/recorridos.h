// The header walks of the two RAR layouts over one volume, from just past
// the signature to `fin`. Members and flags go into `vol`; a fault ends the
// walk with its code in `vol.error`.
#pragma once

#include <cstdint>
#include <cstdio>

struct tipo_volumen_rar;

void leer_volumen4(FILE* f, int64_t pos, int64_t fin, int indice, tipo_volumen_rar& vol);
void leer_volumen5(FILE* f, int64_t pos, int64_t fin, int indice, tipo_volumen_rar& vol);
