/*
 * Returns the text of each download message in an interface language, from a fixed table with one
 * row per tipo_mensaje_descarga value and one column per language in the order of the language
 * enum. The rows carry %1 and %2 placeholders, which remain in the returned text for the caller to
 * fill, for example with QString::arg, after the lookup. The overload without a language reads
 * idioma_ind at each call.
 */
#include "i18n/mensajes_descarga.h"

#include "i18n/idiomas.h"

#include <array>

namespace {

using textos = std::array<const char16_t*, num_idiomas>; // es, en, de, fr, it

// In the order of tipo_mensaje_descarga.
constexpr textos tabla[] = {
    {u"El servidor ha rechazado la cuenta \"%1\" o su contraseña. Escribe la contraseña de "
     u"nuevo.",
     u"The server refused the account \"%1\" or its password. Please type the password again.",
     u"Der Server hat das Konto \"%1\" oder sein Passwort abgelehnt. Bitte gib das Passwort "
     u"erneut ein.",
     u"Le serveur a refusé le compte « %1 » ou son mot de passe. Saisis de nouveau le mot de "
     u"passe.",
     u"Il server ha rifiutato l'account \"%1\" o la sua password. Digita di nuovo la password."},
    {u"No se ha podido descomprimir \"%1\".\n\n%2", u"\"%1\" could not be unpacked.\n\n%2",
     u"\"%1\" konnte nicht entpackt werden.\n\n%2", u"Impossible de décompresser « %1 ».\n\n%2",
     u"Impossibile decomprimere \"%1\".\n\n%2"},
    {u"Falta el paquete de %1 (\"%2\").", u"The %1 package (\"%2\") is missing.",
     u"Das Paket für %1 (\"%2\") fehlt.", u"Le paquet de %1 (« %2 ») est manquant.",
     u"Manca il pacchetto di %1 (\"%2\")."},
    {u"No se puede crear la carpeta \"%1\".", u"The folder \"%1\" cannot be created.",
     u"Der Ordner \"%1\" kann nicht angelegt werden.", u"Impossible de créer le dossier « %1 ».",
     u"Impossibile creare la cartella \"%1\"."},
    {u"El paquete descargado de %1 no coincide con la suma de control del servidor y se ha "
     u"borrado. Vuelve a intentarlo más tarde.",
     u"The downloaded %1 package does not match the server's checksum and has been removed. "
     u"Please try again later.",
     u"Das heruntergeladene Paket für %1 stimmt nicht mit der Prüfsumme des Servers überein "
     u"und wurde gelöscht. Bitte versuche es später noch einmal.",
     u"Le paquet téléchargé de %1 ne correspond pas à la somme de contrôle du serveur et a été "
     u"supprimé. Réessaie plus tard.",
     u"Il pacchetto scaricato di %1 non corrisponde al checksum del server ed è stato "
     u"eliminato. Riprova più tardi."},
    {u"La contraseña no se pudo guardar en el almacén de credenciales del sistema y se pedirá "
     u"de nuevo la próxima vez: %1",
     u"The password could not be kept in the system's credential store and will be asked for "
     u"again next time: %1",
     u"Das Passwort konnte nicht im Anmeldeinformationsspeicher des Systems abgelegt werden "
     u"und wird beim nächsten Mal erneut abgefragt: %1",
     u"Le mot de passe n'a pas pu être conservé dans le magasin d'identifiants du système et "
     u"sera demandé de nouveau la prochaine fois : %1",
     u"Non è stato possibile salvare la password nell'archivio delle credenziali del sistema; "
     u"verrà chiesta di nuovo la prossima volta: %1"},
    {u"Se ha producido un error inesperado. El programa sigue en marcha.\n\n%1",
     u"An unexpected error occurred. The program carries on.\n\n%1",
     u"Ein unerwarteter Fehler ist aufgetreten. Das Programm läuft weiter.\n\n%1",
     u"Une erreur inattendue s'est produite. Le programme continue.\n\n%1",
     u"Si è verificato un errore imprevisto. Il programma continua.\n\n%1"},
};

// Fails the build when a message is added to tipo_mensaje_descarga without a row, or a row without
// a message, as long as error_inesperado stays the last enumerator; a count check cannot notice
// rows that are out of order.
static_assert(std::size(tabla) == size_t(tipo_mensaje_descarga::error_inesperado) + 1,
              "one row per message");

} // namespace

QString mensaje_descarga(tipo_mensaje_descarga m, int idioma) {
    // Any index outside 0 ... 4 reads the English column, index 1, instead of reading past the
    // row.
    if (idioma < 0 || idioma >= num_idiomas)
        idioma = idioma_ingles;
    // The enum value indexes the row directly, so row order must follow the enumerators, and the
    // column order es, en, de, fr, it matches idioma_espanol through idioma_italiano, 0 to 4.
    return QString::fromUtf16(tabla[size_t(m)][size_t(idioma)]);
}

QString mensaje_descarga(tipo_mensaje_descarga m) {
    // idioma_ind is read at every call, so after a language change the next message already comes
    // in the new language without any refresh step.
    return mensaje_descarga(m, idioma_ind);
}
