// The program's own messages about downloads, unpacking and packages, in the
// five interface languages. They live together here so that they can move
// into the common text table unchanged.
#pragma once

#include <QString>

enum class tipo_mensaje_descarga {
    // %1 the account name.
    login_rechazado,
    // %1 the archive's file name, %2 the reason.
    no_descomprime,
    // %1 the system's display name, %2 the package's file name.
    falta_paquete,
    // %1 the folder.
    carpeta_no_creada,
    // %1 the system's display name.
    paquete_no_coincide,
    // %1 the reason.
    password_no_guardada,
    // %1 what went wrong.
    error_inesperado,
};

// The message in the active language (English for a language outside 0 to 4),
// with its %1, %2 still to fill.
QString mensaje_descarga(tipo_mensaje_descarga m);
QString mensaje_descarga(tipo_mensaje_descarga m, int idioma);
