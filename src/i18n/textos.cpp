// The program's own texts, one row per key in the order of tipo_texto, one
// column per language: Spanish, English, German, French, Italian.
#include "i18n/textos.h"

#include <QLocale>
#include <cstddef>

namespace {

using enum tipo_texto;

// Row i must hold the key whose value is i, with exactly one row per key; the static_asserts below
// stop the build otherwise, so a new key in tipo_texto needs its row at the same position here.
// Placeholders are left for QString::arg, and each language quotes %1 itself (« » in French), so
// callers pass bare names. error_inesperado and ficheros_no_escritos carry literal \n breaks, not
// "[RET]". partidas_resumen_uno has the count 1 written in, so its %1 takes the slot that
// partidas_resumen calls %2.
constexpr tipo_fila_propia tabla[] = {
    // Downloads, packages and the server.
    {login_rechazado,
     {u"El servidor ha rechazado la cuenta \"%1\" o su contraseña. Escribe la contraseña de "
      u"nuevo.",
      u"The server refused the account \"%1\" or its password. Please type the password again.",
      u"Der Server hat das Konto \"%1\" oder sein Passwort abgelehnt. Bitte gib das Passwort "
      u"erneut ein.",
      u"Le serveur a refusé le compte « %1 » ou son mot de passe. Saisissez de nouveau le mot "
      u"de passe.",
      u"Il server ha rifiutato l'account \"%1\" o la sua password. Digita di nuovo la password."}},
    {no_descomprime,
     {u"No se ha podido descomprimir \"%1\". Comprueba que queda espacio libre en el disco y "
      u"vuelve a descargarlo.",
      u"\"%1\" could not be unpacked. Check that there is free space on the disk and download it "
      u"again.",
      u"\"%1\" konnte nicht entpackt werden. Prüfe, ob auf dem Datenträger genug Platz frei ist, "
      u"und lade die Datei erneut herunter.",
      u"Impossible de décompresser « %1 ». Vérifiez qu'il reste de la place sur le disque et "
      u"téléchargez-le de nouveau.",
      u"Impossibile decomprimere \"%1\". Controlla che ci sia spazio libero sul disco e "
      u"scaricalo di nuovo."}},
    {falta_paquete,
     {u"Falta el paquete de %1 (\"%2\").", u"The %1 package (\"%2\") is missing.",
      u"Das Paket für %1 (\"%2\") fehlt.", u"Le paquet de %1 (« %2 ») est manquant.",
      u"Manca il pacchetto di %1 (\"%2\")."}},
    {carpeta_no_creada,
     {u"No se puede crear la carpeta \"%1\".", u"The folder \"%1\" cannot be created.",
      u"Der Ordner \"%1\" kann nicht angelegt werden.", u"Impossible de créer le dossier « %1 ».",
      u"Impossibile creare la cartella \"%1\"."}},
    {paquete_no_coincide,
     {u"El paquete descargado de %1 no coincide con la suma de control del servidor y se ha "
      u"borrado. Vuelve a intentarlo más tarde.",
      u"The downloaded %1 package does not match the server's checksum and has been removed. "
      u"Please try again later.",
      u"Das heruntergeladene Paket für %1 stimmt nicht mit der Prüfsumme des Servers überein "
      u"und wurde gelöscht. Bitte versuche es später noch einmal.",
      u"Le paquet téléchargé de %1 ne correspond pas à la somme de contrôle du serveur et a été "
      u"supprimé. Réessayez plus tard.",
      u"Il pacchetto scaricato di %1 non corrisponde al checksum del server ed è stato "
      u"eliminato. Riprova più tardi."}},
    {password_no_guardada,
     {u"La contraseña no se ha podido guardar en el almacén de contraseñas del sistema, así que "
      u"se pedirá de nuevo la próxima vez. Comprueba que el almacén de contraseñas (el llavero "
      u"del escritorio) está en marcha y desbloqueado.",
      u"The password could not be kept in the system's password store, so it will be asked for "
      u"again next time. Check that the password store (the desktop's keyring) is running and "
      u"unlocked.",
      u"Das Passwort konnte nicht im Passwortspeicher des Systems abgelegt werden und wird "
      u"beim nächsten Mal erneut abgefragt. Prüfe, ob der Passwortspeicher (der Schlüsselbund "
      u"des Desktops) läuft und entsperrt ist.",
      u"Le mot de passe n'a pas pu être conservé dans le gestionnaire de mots de passe du "
      u"système ; il sera demandé de nouveau la prochaine fois. Vérifiez que le gestionnaire de "
      u"mots de passe (le trousseau du bureau) est lancé et déverrouillé.",
      u"Non è stato possibile salvare la password nell'archivio delle password del sistema; "
      u"verrà chiesta di nuovo la prossima volta. Controlla che l'archivio delle password (il "
      u"portachiavi del desktop) sia avviato e sbloccato."}},
    {almacen_sin_programa,
     {u"el almacén de contraseñas solo se puede usar con el programa en marcha",
      u"the password store can only be used while the program is running",
      u"der Passwortspeicher ist nur bei laufendem Programm verfügbar",
      u"le gestionnaire de mots de passe n'est utilisable que pendant l'exécution du programme",
      u"l'archivio delle password si può usare solo con il programma in esecuzione"}},
    {error_inesperado,
     {u"Se ha producido un error inesperado. El programa sigue en marcha.\n\n%1",
      u"An unexpected error occurred. The program continues.\n\n%1",
      u"Ein unerwarteter Fehler ist aufgetreten. Das Programm läuft weiter.\n\n%1",
      u"Une erreur inattendue s'est produite. Le programme continue.\n\n%1",
      u"Si è verificato un errore imprevisto. Il programma continua.\n\n%1"}},
    {url_no_https,
     {u"La dirección del servidor de descargas \"%1\" no es https. Solo se usan conexiones "
      u"cifradas: pon una dirección https:// en la clave url_base de la sección servidor de "
      u"tarnyx.ini.",
      u"The download server address \"%1\" is not https. Only encrypted connections are used: "
      u"put an https:// address in the key url_base of the section servidor of tarnyx.ini.",
      u"Die Adresse des Download-Servers \"%1\" ist nicht https. Es werden nur verschlüsselte "
      u"Verbindungen verwendet: Trage eine https://-Adresse im Schlüssel url_base des "
      u"Abschnitts servidor von tarnyx.ini ein.",
      u"L'adresse du serveur de téléchargement « %1 » n'est pas en https. Seules les connexions "
      u"chiffrées sont utilisées : indiquez une adresse https:// dans la clé url_base de la "
      u"section servidor de tarnyx.ini.",
      u"L'indirizzo del server di download \"%1\" non è https. Si usano solo connessioni "
      u"cifrate: inserisci un indirizzo https:// nella chiave url_base della sezione servidor "
      u"di tarnyx.ini."}},
    {version_no_es_numero,
     {u"El servidor ha dado una versión de la lista de juegos que no es un número: \"%1\".",
      u"The server gave a game list version that is not a number: \"%1\".",
      u"Der Server hat eine Version der Spieleliste geliefert, die keine Zahl ist: \"%1\".",
      u"Le serveur a donné une version de la liste des jeux qui n'est pas un nombre : « %1 ».",
      u"Il server ha fornito una versione dell'elenco dei giochi che non è un numero: \"%1\"."}},
    {respuesta_no_archivo,
     {u"Lo que el servidor ha enviado como \"%1\" no es un archivo %2: puede ser la página de "
      u"un proxy o del acceso a una red. No se ha cambiado nada en el disco. Comprueba la "
      u"conexión y vuelve a intentarlo.",
      u"What the server sent as \"%1\" is not a %2 archive: it may be a page from a proxy or a "
      u"network login. Nothing on the disk was changed. Check the connection and try again.",
      u"Was der Server als \"%1\" gesendet hat, ist kein %2-Archiv: Es kann die Seite eines "
      u"Proxys oder einer Netzwerkanmeldung sein. Auf dem Datenträger wurde nichts geändert. "
      u"Prüfe die Verbindung und versuche es erneut.",
      u"Ce que le serveur a envoyé comme « %1 » n'est pas une archive %2 : c'est peut-être la "
      u"page d'un proxy ou d'une connexion au réseau. Rien n'a été modifié sur le disque. "
      u"Vérifiez la connexion et réessayez.",
      u"Ciò che il server ha inviato come \"%1\" non è un archivio %2: può essere la pagina di "
      u"un proxy o dell'accesso a una rete. Sul disco non è stato cambiato nulla. Controlla la "
      u"connessione e riprova."}},
    {no_es_zip,
     {u"\"%1\" no es un archivo ZIP.", u"\"%1\" is not a ZIP archive.",
      u"\"%1\" ist kein ZIP-Archiv.", u"« %1 » n'est pas une archive ZIP.",
      u"\"%1\" non è un archivio ZIP."}},
    {rar_danado,
     {u"\"%1\" está dañado y no se ha podido descomprimir. Vuelve a descargarlo.",
      u"\"%1\" is damaged and could not be unpacked. Download it again.",
      u"\"%1\" ist beschädigt und konnte nicht entpackt werden. Lade die Datei erneut herunter.",
      u"« %1 » est endommagé et n'a pas pu être décompressé. Téléchargez-le à nouveau.",
      u"\"%1\" è danneggiato e non è stato possibile decomprimerlo. Scaricalo di nuovo."}},
    {rar_falta_volumen,
     {u"No se ha podido descomprimir \"%1\": falta su parte \"%2\". Pon todas las partes del "
      u"archivo en la misma carpeta.",
      u"\"%1\" could not be unpacked: its part \"%2\" is missing. Put all the parts of the "
      u"archive in the same folder.",
      u"\"%1\" konnte nicht entpackt werden: Der Teil \"%2\" fehlt. Lege alle Teile des Archivs "
      u"in denselben Ordner.",
      u"Impossible de décompresser « %1 » : sa partie « %2 » est manquante. Placez toutes les "
      u"parties de l'archive dans le même dossier.",
      u"Impossibile decomprimere \"%1\": manca la sua parte \"%2\". Metti tutte le parti "
      u"dell'archivio nella stessa cartella."}},
    {rar_con_password,
     {u"\"%1\" está protegido con una contraseña, que este programa no puede abrir.",
      u"\"%1\" is protected by a password, which this program cannot open.",
      u"\"%1\" ist mit einem Passwort geschützt, das dieses Programm nicht öffnen kann.",
      u"« %1 » est protégé par un mot de passe, que ce programme ne peut pas ouvrir.",
      u"\"%1\" è protetto da una password, che questo programma non può aprire."}},
    {rar_no_es_rar,
     {u"\"%1\" no es un archivo RAR.", u"\"%1\" is not a RAR archive.",
      u"\"%1\" ist kein RAR-Archiv.", u"« %1 » n'est pas une archive RAR.",
      u"\"%1\" non è un archivio RAR."}},
    {rar_formato,
     {u"\"%1\" es de una clase de archivo RAR que este programa no puede leer.",
      u"\"%1\" is a kind of RAR archive that this program cannot read.",
      u"\"%1\" ist eine Art von RAR-Archiv, die dieses Programm nicht lesen kann.",
      u"« %1 » est un type d'archive RAR que ce programme ne sait pas lire.",
      u"\"%1\" è un tipo di archivio RAR che questo programma non sa leggere."}},
    {rar_sin_biblioteca,
     {u"No se ha podido descomprimir \"%1\": falta la biblioteca RAR \"%2\" o no se puede "
      u"usar.",
      u"\"%1\" could not be unpacked: the RAR library \"%2\" is missing or cannot be used.",
      u"\"%1\" konnte nicht entpackt werden: Die RAR-Bibliothek \"%2\" fehlt oder ist nicht "
      u"verwendbar.",
      u"Impossible de décompresser « %1 » : la bibliothèque RAR « %2 » est absente ou "
      u"inutilisable.",
      u"Impossibile decomprimere \"%1\": la libreria RAR \"%2\" manca o non è utilizzabile."}},
    {rar_sin_funcion,
     {u"A la biblioteca RAR \"%1\" le falta la función \"%2\"; no se puede usar.",
      u"The RAR library \"%1\" lacks the function \"%2\"; it cannot be used.",
      u"Der RAR-Bibliothek \"%1\" fehlt die Funktion \"%2\"; sie ist nicht verwendbar.",
      u"Il manque à la bibliothèque RAR « %1 » la fonction « %2 » ; elle est inutilisable.",
      u"Alla libreria RAR \"%1\" manca la funzione \"%2\"; non è utilizzabile."}},

    // Starting programs.
    {espacio_insuficiente,
     {u"No hay espacio suficiente para descargar \"%1\": hacen falta %2 y en \"%3\" quedan %4 "
      u"libres. No se ha escrito ni borrado nada; libera espacio y vuelve a intentarlo.",
      u"There is not enough space to download \"%1\": it needs %2, and \"%3\" has %4 free. "
      u"Nothing was written or deleted; free some space and try again.",
      u"Nicht genug Platz, um \"%1\" herunterzuladen: Es werden %2 benötigt, in \"%3\" sind %4 "
      u"frei. Es wurde nichts geschrieben oder gelöscht; schaffe Platz und versuche es erneut.",
      u"Pas assez d'espace pour télécharger « %1 » : il faut %2, et « %3 » n'a que %4 de libre. "
      u"Rien n'a été écrit ni supprimé ; libérez de la place et réessayez.",
      u"Spazio insufficiente per scaricare \"%1\": servono %2 e in \"%3\" restano %4 liberi. "
      u"Non è stato scritto né cancellato nulla; libera spazio e riprova."}},
    {espacio_insuficiente_desempaquetar,
     {u"No hay espacio suficiente para descargar \"%1\" y descomprimirlo después: hacen falta %2 "
      u"y en \"%3\" quedan %4 libres. No se ha escrito ni borrado nada; libera espacio y vuelve "
      u"a intentarlo.",
      u"There is not enough space to download \"%1\" and unpack it later: it needs %2, and "
      u"\"%3\" has %4 free. Nothing was written or deleted; free some space and try again.",
      u"Nicht genug Platz, um \"%1\" herunterzuladen und später zu entpacken: Es werden %2 "
      u"benötigt, in \"%3\" sind %4 frei. Es wurde nichts geschrieben oder gelöscht; schaffe "
      u"Platz und versuche es erneut.",
      u"Pas assez d'espace pour télécharger « %1 » puis le décompresser : il faut %2, et « %3 » "
      u"n'a que %4 de libre. Rien n'a été écrit ni supprimé ; libérez de la place et réessayez.",
      u"Spazio insufficiente per scaricare \"%1\" e decomprimerlo in seguito: servono %2 e in "
      u"\"%3\" restano %4 liberi. Non è stato scritto né cancellato nulla; libera spazio e "
      u"riprova."}},
    {programa_no_encontrado,
     {u"No se encuentra el programa \"%1\". Comprueba que el emulador está instalado.",
      u"The program \"%1\" cannot be found. Check that the emulator is installed.",
      u"Das Programm \"%1\" wurde nicht gefunden. Prüfe, ob der Emulator installiert ist.",
      u"Le programme « %1 » est introuvable. Vérifiez que l'émulateur est installé.",
      u"Il programma \"%1\" non è stato trovato. Controlla che l'emulatore sia installato."}},
    {programa_sin_wine,
     {u"No se puede ejecutar \"%1\": es un programa de Windows y no se encuentra \"wine\" para "
      u"ejecutarlo. Instala Wine y vuelve a intentarlo.",
      u"\"%1\" cannot be run: it is a Windows program and \"wine\" cannot be found to run it. "
      u"Install Wine and try again.",
      u"\"%1\" kann nicht ausgeführt werden: Es ist ein Windows-Programm, und \"wine\" wurde "
      u"nicht gefunden, um es auszuführen. Installiere Wine und versuche es erneut.",
      u"Impossible d'exécuter « %1 » : c'est un programme Windows et « wine » est introuvable "
      u"pour l'exécuter. Installez Wine et réessayez.",
      u"Impossibile eseguire \"%1\": è un programma Windows e non si trova \"wine\" per "
      u"eseguirlo. Installa Wine e riprova."}},
    {programa_no_arranca,
     {u"No se ha podido ejecutar \"%1\". Comprueba que el emulador está bien instalado y que se "
      u"puede ejecutar.",
      u"\"%1\" could not be run. Check that the emulator is installed properly and can be run.",
      u"\"%1\" konnte nicht ausgeführt werden. Prüfe, ob der Emulator richtig installiert und "
      u"ausführbar ist.",
      u"Impossible d'exécuter « %1 ». Vérifiez que l'émulateur est correctement installé et "
      u"exécutable.",
      u"Impossibile eseguire \"%1\". Controlla che l'emulatore sia installato correttamente e "
      u"sia eseguibile."}},

    // Files.
    {fichero_no_legible,
     {u"No se puede leer el fichero \"%1\". Comprueba que existe y que se puede leer.",
      u"Cannot read the file \"%1\". Check that it exists and can be read.",
      u"Die Datei \"%1\" kann nicht gelesen werden. Prüfe, ob sie existiert und lesbar ist.",
      u"Impossible de lire le fichier « %1 ». Vérifiez qu'il existe et qu'il est lisible.",
      u"Impossibile leggere il file \"%1\". Controlla che esista e sia leggibile."}},

    // Start-up and shut-down.
    {base_no_creada,
     {u"Tarnyx no puede crear ni escribir la carpeta de sus ficheros \"%1\". Sin ella no "
      u"puede guardar ajustes, listas ni juegos. Comprueba los permisos de la carpeta o da otra "
      u"en la variable de entorno TARNYX_BASE.",
      u"Tarnyx cannot create or write the folder for its files, \"%1\". Without it no settings, "
      u"lists or games can be kept. Check the folder's permissions, or name another folder in "
      u"the TARNYX_BASE environment variable.",
      u"Tarnyx kann den Ordner für seine Dateien, \"%1\", weder anlegen noch beschreiben. Ohne "
      u"ihn lassen sich keine Einstellungen, Listen oder Spiele speichern. Prüfe die Rechte des "
      u"Ordners oder nenne einen anderen in der Umgebungsvariablen TARNYX_BASE.",
      u"Tarnyx ne peut ni créer ni écrire le dossier de ses fichiers, « %1 ». Sans lui, aucun "
      u"réglage, aucune liste ni aucun jeu ne peut être conservé. Vérifiez les droits du dossier "
      u"ou indiquez-en un autre dans la variable d'environnement TARNYX_BASE.",
      u"Tarnyx non può creare né scrivere la cartella dei suoi file, \"%1\". Senza di essa non "
      u"si possono conservare impostazioni, elenchi o giochi. Controlla i permessi della cartella "
      u"o indicane un'altra nella variabile d'ambiente TARNYX_BASE."}},
    {inicio_no_escrito,
     {u"Tarnyx no puede escribir su fichero de arranque \"%1\". Comprueba que se puede "
      u"escribir en la carpeta del programa.",
      u"Tarnyx cannot write its start file \"%1\". Check that the program folder is writable.",
      u"Tarnyx kann seine Startdatei \"%1\" nicht schreiben. Prüfe, ob der Programmordner "
      u"beschreibbar ist.",
      u"Tarnyx ne peut pas écrire son fichier de démarrage « %1 ». Vérifiez que le dossier du "
      u"programme est accessible en écriture.",
      u"Tarnyx non può scrivere il suo file di avvio \"%1\". Controlla che la cartella del "
      u"programma sia scrivibile."}},
    {ajustes_no_guardados,
     {u"Tarnyx no ha podido guardar sus ajustes en \"%1\". Comprueba que el fichero no es de "
      u"solo lectura y que el disco no está lleno; los cambios de esta sesión no se "
      u"recordarán.",
      u"Tarnyx could not save its settings to \"%1\". Check that the file is not read-only and "
      u"that the disk is not full; your changes of this session will not be remembered.",
      u"Tarnyx konnte seine Einstellungen nicht in \"%1\" speichern. Prüfe, ob die Datei nicht "
      u"schreibgeschützt und der Datenträger nicht voll ist; die Änderungen dieser Sitzung "
      u"gehen verloren.",
      u"Tarnyx n'a pas pu enregistrer ses réglages dans « %1 ». Vérifiez que le fichier n'est "
      u"pas en lecture seule et que le disque n'est pas plein ; les modifications de cette "
      u"session ne seront pas conservées.",
      u"Tarnyx non è riuscito a salvare le impostazioni in \"%1\". Controlla che il file non "
      u"sia di sola lettura e che il disco non sia pieno; le modifiche di questa sessione non "
      u"verranno ricordate."}},
    {ficheros_no_escritos,
     {u"Tarnyx no ha podido escribir estos ficheros de los emuladores; cada uno se ha quedado "
      u"como estaba:\n%1\nComprueba que no son de solo lectura y que el disco no está lleno.",
      u"Tarnyx could not write these emulator files; each one was left as it was:\n%1\nCheck "
      u"that they are not read-only and that the disk is not full.",
      u"Tarnyx konnte diese Dateien der Emulatoren nicht schreiben; jede ist geblieben, wie sie "
      u"war:\n%1\nPrüfe, ob sie nicht schreibgeschützt sind und der Datenträger nicht voll ist.",
      u"Tarnyx n'a pas pu écrire ces fichiers des émulateurs ; chacun est resté tel qu'il "
      u"était :\n%1\nVérifiez qu'ils ne sont pas en lecture seule et que le disque n'est pas "
      u"plein.",
      u"Tarnyx non è riuscito a scrivere questi file degli emulatori; ognuno è rimasto com'era:"
      u"\n%1\nControlla che non siano di sola lettura e che il disco non sia pieno."}},
    {arrancar_igualmente,
     {u"El emulador arrancaría con sus ajustes anteriores. ¿Arrancarlo de todos modos?",
      u"The emulator would start with its previous settings. Start it anyway?",
      u"Der Emulator würde mit seinen bisherigen Einstellungen starten. Trotzdem starten?",
      u"L'émulateur démarrerait avec ses réglages précédents. Le démarrer quand même ?",
      u"L'emulatore partirebbe con le impostazioni precedenti. Avviarlo comunque?"}},
    {estilo_no_aplicado,
     {u"No se puede aplicar el estilo visual \"%1\". El programa sigue con el estilo del "
      u"sistema.",
      u"The visual style \"%1\" cannot be applied. The program continues with the system's "
      u"style.",
      u"Der visuelle Stil \"%1\" kann nicht angewendet werden. Das Programm läuft mit dem Stil "
      u"des Systems weiter.",
      u"Impossible d'appliquer le style visuel « %1 ». Le programme continue avec le style du "
      u"système.",
      u"Impossibile applicare lo stile visivo \"%1\". Il programma continua con lo stile del "
      u"sistema."}},

    // Saved games of archived games.
    {partidas_no_guardadas,
     {u"Tarnyx no ha podido guardar las partidas de \"%1\" en \"%2\", así que la carpeta "
      u"del juego se queda como está. Comprueba que se puede escribir en esa carpeta y que "
      u"queda espacio en el disco.",
      u"Tarnyx could not keep the saved games of \"%1\" in \"%2\", so the game's folder is "
      u"left as it is. Check that the folder is writable and that the disk has free space.",
      u"Tarnyx konnte die Spielstände von \"%1\" nicht in \"%2\" sichern; der Ordner des "
      u"Spiels bleibt deshalb, wie er ist. Prüfe, ob der Ordner beschreibbar ist und ob auf "
      u"dem Datenträger Platz frei ist.",
      u"Tarnyx n'a pas pu conserver les parties sauvegardées de « %1 » dans « %2 » ; le "
      u"dossier du jeu reste donc tel quel. Vérifiez que le dossier est accessible en écriture "
      u"et qu'il reste de la place sur le disque.",
      u"Tarnyx non ha potuto conservare i salvataggi di \"%1\" in \"%2\", quindi la cartella "
      u"del gioco resta com'è. Controlla che la cartella sia scrivibile e che ci sia spazio "
      u"libero sul disco."}},
    {partidas_no_devueltas,
     {u"Tarnyx no ha podido devolver a la carpeta del juego las partidas de \"%1\" que "
      u"guarda en \"%2\", así que el juego no se ha iniciado: empezaría sin ellas.",
      u"Tarnyx could not put the saved games of \"%1\" kept in \"%2\" back into the game's "
      u"folder, so the game was not started: it would have begun without them.",
      u"Tarnyx konnte die in \"%2\" gesicherten Spielstände von \"%1\" nicht in den Ordner "
      u"des Spiels zurücklegen; das Spiel wurde deshalb nicht gestartet, es finge ohne sie an.",
      u"Tarnyx n'a pas pu remettre dans le dossier du jeu les parties de « %1 » conservées "
      u"dans « %2 » ; le jeu n'a donc pas été lancé : il aurait commencé sans elles.",
      u"Tarnyx non ha potuto rimettere nella cartella del gioco i salvataggi di \"%1\" "
      u"conservati in \"%2\", quindi il gioco non è stato avviato: sarebbe partito senza."}},
    {partidas_no_borradas,
     {u"Tarnyx no ha podido borrar todas las partidas guardadas de \"%1\" en \"%2\".",
      u"Tarnyx could not delete every saved game of \"%1\" in \"%2\".",
      u"Tarnyx konnte nicht alle Spielstände von \"%1\" in \"%2\" löschen.",
      u"Tarnyx n'a pas pu supprimer toutes les parties sauvegardées de « %1 » dans « %2 ».",
      u"Tarnyx non ha potuto eliminare tutti i salvataggi di \"%1\" in \"%2\"."}},
    {partidas_borrar,
     {u"¿Borrar las partidas guardadas de \"%1\"? El juego volverá a empezar desde sus "
      u"ficheros originales.",
      u"Delete the saved games of \"%1\"? The game will start again from its original files.",
      u"Die Spielstände von \"%1\" löschen? Das Spiel beginnt dann wieder mit seinen "
      u"ursprünglichen Dateien.",
      u"Supprimer les parties sauvegardées de « %1 » ? Le jeu repartira de ses fichiers "
      u"d'origine.",
      u"Eliminare i salvataggi di \"%1\"? Il gioco ripartirà dai suoi file originali."}},
    {partidas_resumen_uno,
     {u"Partidas guardadas: 1 fichero, %1", u"Saved games: 1 file, %1", u"Spielstände: 1 Datei, %1",
      u"Sauvegardes : 1 fichier, %1", u"Salvataggi: 1 file, %1"}},
    {partidas_resumen,
     {u"Partidas guardadas: %1 ficheros, %2", u"Saved games: %1 files, %2",
      u"Spielstände: %1 Dateien, %2", u"Sauvegardes : %1 fichiers, %2",
      u"Salvataggi: %1 file, %2"}},
    {partidas_abrir,
     {u"Abrir carpeta", u"Open folder", u"Ordner öffnen", u"Ouvrir le dossier", u"Apri cartella"}},
    {partidas_quitar, {u"Borrar", u"Delete", u"Löschen", u"Supprimer", u"Elimina"}},
    {carpeta_no_abre,
     {u"Tarnyx no ha podido abrir la carpeta \"%1\".", u"Tarnyx could not open the folder \"%1\".",
      u"Tarnyx konnte den Ordner \"%1\" nicht öffnen.",
      u"Tarnyx n'a pas pu ouvrir le dossier « %1 ».",
      u"Tarnyx non ha potuto aprire la cartella \"%1\"."}},

    // The game list file.
    {lista_no_legible,
     {u"No se puede leer el fichero \"games.json\".", u"Cannot read the file \"games.json\".",
      u"Die Datei \"games.json\" kann nicht gelesen werden.",
      u"Impossible de lire le fichier « games.json ».",
      u"Impossibile leggere il file \"games.json\"."}},
    {lista_no_valida,
     {u"La lista de juegos \"games.json\" no es válida: %1",
      u"The game list \"games.json\" is not valid: %1",
      u"Die Spieleliste \"games.json\" ist ungültig: %1",
      u"La liste des jeux « games.json » n'est pas valide : %1",
      u"L'elenco dei giochi \"games.json\" non è valido: %1"}},
    {lista_falta_miembro,
     {u"falta el miembro \"%1\"%2.", u"the member \"%1\"%2 is missing.",
      u"das Element \"%1\"%2 fehlt.", u"le membre « %1 »%2 est absent.",
      u"manca il membro \"%1\"%2."}},
    {lista_miembro_erroneo,
     {u"el miembro \"%1\"%2 %3.", u"the member \"%1\"%2 %3.", u"das Element \"%1\"%2 %3.",
      u"le membre « %1 »%2 %3.", u"il membro \"%1\"%2 %3."}},
    {lista_json_erroneo,
     {u"error de JSON \"%1\" en el byte %2.", u"JSON error \"%1\" at byte %2.",
      u"JSON-Fehler \"%1\" bei Byte %2.", u"erreur JSON « %1 » à l'octet %2.",
      u"errore JSON \"%1\" al byte %2."}},
    {lista_no_es_objeto,
     {u"no es un objeto JSON.", u"it is not a JSON object.", u"sie ist kein JSON-Objekt.",
      u"ce n'est pas un objet JSON.", u"non è un oggetto JSON."}},
    {lista_version_vacia,
     {u"el array \"version\" no tiene elementos.", u"the array \"version\" has no elements.",
      u"das Array \"version\" hat keine Elemente.", u"le tableau « version » n'a aucun élément.",
      u"l'array \"version\" non ha elementi."}},
    {lista_cabecera_no_objeto,
     {u"el elemento 0 de \"version\" no es un objeto.",
      u"element 0 of \"version\" is not an object.", u"Element 0 von \"version\" ist kein Objekt.",
      u"l'élément 0 de « version » n'est pas un objet.",
      u"l'elemento 0 di \"version\" non è un oggetto."}},
    {lista_ref_no_objeto,
     {u"la versión %1 de \"games_ref\" no es un objeto.",
      u"version %1 of \"games_ref\" is not an object.",
      u"Version %1 von \"games_ref\" ist kein Objekt.",
      u"la version %1 de « games_ref » n'est pas un objet.",
      u"la versione %1 di \"games_ref\" non è un oggetto."}},
    {lista_juego_no_objeto,
     {u"el juego %1 no es un objeto.", u"game %1 is not an object.", u"Spiel %1 ist kein Objekt.",
      u"le jeu %1 n'est pas un objet.", u"il gioco %1 non è un oggetto."}},
    {lugar_cabecera,
     {u" de la cabecera", u" of the header", u" im Kopfbereich", u" de l'en-tête",
      u" dell'intestazione"}},
    {lugar_ref,
     {u" de la versión %1 de \"games_ref\"", u" of version %1 of \"games_ref\"",
      u" in Version %1 von \"games_ref\"", u" de la version %1 de « games_ref »",
      u" della versione %1 di \"games_ref\""}},
    {lugar_juego,
     {u" del juego %1", u" of game %1", u" in Spiel %1", u" du jeu %1", u" del gioco %1"}},
    {problema_no_texto,
     {u"no es un texto", u"is not a text", u"ist kein Text", u"n'est pas un texte",
      u"non è un testo"}},
    {problema_no_logico,
     {u"no es true ni false", u"is neither true nor false", u"ist weder true noch false",
      u"n'est ni true ni false", u"non è né true né false"}},
    {problema_no_entero32,
     {u"no es un número entero de 32 bits", u"is not a 32-bit whole number",
      u"ist keine ganze 32-Bit-Zahl", u"n'est pas un nombre entier de 32 bits",
      u"non è un numero intero a 32 bit"}},
    {problema_motor,
     {u"no está entre 0 y 255", u"is not between 0 and 255", u"liegt nicht zwischen 0 und 255",
      u"n'est pas compris entre 0 et 255", u"non è compreso tra 0 e 255"}},
    {problema_no_array,
     {u"no es un array", u"is not an array", u"ist kein Array", u"n'est pas un tableau",
      u"non è un array"}},
    {problema_no_entero,
     {u"no es un número entero", u"is not a whole number", u"ist keine ganze Zahl",
      u"n'est pas un nombre entier", u"non è un numero intero"}},
    {problema_refs_cortas,
     {u"tiene menos de cuatro elementos", u"has fewer than four elements",
      u"hat weniger als vier Elemente", u"a moins de quatre éléments",
      u"ha meno di quattro elementi"}},
    {problema_refs_no_enteras,
     {u"tiene un elemento que no es un número entero", u"has an element that is not a whole number",
      u"hat ein Element, das keine ganze Zahl ist", u"a un élément qui n'est pas un nombre entier",
      u"ha un elemento che non è un numero intero"}},
    {problema_no_version,
     {u"no es un número de versión", u"is not a version number", u"ist keine Versionsnummer",
      u"n'est pas un numéro de version", u"non è un numero di versione"}},

    // Windows and prompts.
    {password_de,
     {u"Contraseña de la cuenta %1 en %2:", u"Password for the account %1 on %2:",
      u"Passwort für das Konto %1 auf %2:", u"Mot de passe du compte %1 sur %2 :",
      u"Password per l'account %1 su %2:"}},
    {password_en_almacen,
     {u"La contraseña se guarda en el almacén de contraseñas del sistema.",
      u"The password is kept in the system's password store.",
      u"Das Passwort wird im Passwortspeicher des Systems abgelegt.",
      u"Le mot de passe est conservé dans le gestionnaire de mots de passe du système.",
      u"La password viene conservata nell'archivio delle password del sistema."}},
    {escala, {u"Escala", u"Scale", u"Skalierung", u"Échelle", u"Scala"}},

    {ocupado_comprobando,
     {u"Comprobando...", u"Checking...", u"Wird geprüft...", u"Vérification...",
      u"Verifica in corso..."}},
    {ocupado_conectando,
     {u"Conectando...", u"Connecting...", u"Verbindung wird hergestellt...", u"Connexion...",
      u"Connessione..."}},
    {ocupado_cancelando,
     {u"Cancelando...", u"Cancelling...", u"Wird abgebrochen...", u"Annulation...",
      u"Annullamento..."}},
    {ocupado_velocidad,
     {u"%1/s, quedan %2", u"%1/s, %2 left", u"%1/s, noch %2", u"%1/s, %2 restantes",
      u"%1/s, %2 rimanenti"}},
    {ocupado_ficheros, {u"%1 ficheros", u"%1 files", u"%1 Dateien", u"%1 fichiers", u"%1 file"}},
    {ocupado_reanudando,
     {u"Reanudando en %1 de %2", u"Resuming at %1 of %2", u"Fortsetzung bei %1 von %2",
      u"Reprise à %1 sur %2", u"Ripresa da %1 di %2"}},

    {detalle, {u"Detalle: %1", u"Details: %1", u"Details: %1", u"Détails : %1", u"Dettagli: %1"}},

    // The search over every system.
    {busqueda_boton,
     {u"Buscar un juego en todos los sistemas (Ctrl+F)", u"Find a game in every system (Ctrl+F)",
      u"Ein Spiel in allen Systemen suchen (Strg+F)",
      u"Rechercher un jeu dans tous les systèmes (Ctrl+F)",
      u"Cerca un gioco in tutti i sistemi (Ctrl+F)"}},
    {busqueda_pista,
     {u"Nombre del juego, en cualquier sistema", u"Name of the game, in any system",
      u"Name des Spiels, in jedem System", u"Nom du jeu, dans n'importe quel système",
      u"Nome del gioco, in qualsiasi sistema"}},
    {busqueda_col_juego, {u"Juego", u"Game", u"Spiel", u"Jeu", u"Gioco"}},
    {busqueda_col_sistema, {u"Sistema", u"System", u"System", u"Système", u"Sistema"}},
    {busqueda_col_anio, {u"Año", u"Year", u"Jahr", u"Année", u"Anno"}},
    {busqueda_col_estado, {u"Estado", u"Status", u"Status", u"État", u"Stato"}},
    {busqueda_en_disco, {u"En el disco", u"On disk", u"Vorhanden", u"Sur le disque", u"Sul disco"}},
    {busqueda_sin_descargar,
     {u"Por descargar", u"Not downloaded", u"Nicht vorhanden", u"À télécharger", u"Da scaricare"}},
    {busqueda_ayuda,
     {u"Flechas: elegir · Intro: ir al juego · Esc: cerrar",
      u"Arrows: choose · Enter: go to the game · Esc: close",
      u"Pfeiltasten: wählen · Eingabe: zum Spiel · Esc: schließen",
      u"Flèches : choisir · Entrée : aller au jeu · Échap : fermer",
      u"Frecce: scegli · Invio: vai al gioco · Esc: chiudi"}},
    {busqueda_ninguno,
     {u"Ningún juego coincide.", u"No game matches.", u"Kein Spiel passt.",
      u"Aucun jeu ne correspond.", u"Nessun gioco corrisponde."}},
    {busqueda_oculto_generos,
     {u"\"%1\" no aparece en la lista: ninguno de sus géneros está marcado en los filtros.",
      u"\"%1\" is not in the list: none of its genres is checked in the filters.",
      u"\"%1\" steht nicht in der Liste: keines seiner Genres ist in den Filtern angehakt.",
      u"« %1 » n'est pas dans la liste : aucun de ses genres n'est coché dans les filtres.",
      u"\"%1\" non è nell'elenco: nessuno dei suoi generi è selezionato nei filtri."}},
    {busqueda_oculto_disponibles,
     {u"\"%1\" no aparece en la lista: no está en el disco y está marcado \"%2\".",
      u"\"%1\" is not in the list: it is not on disk and \"%2\" is checked.",
      u"\"%1\" steht nicht in der Liste: es ist nicht vorhanden und \"%2\" ist angehakt.",
      u"« %1 » n'est pas dans la liste : il n'est pas sur le disque et « %2 » est coché.",
      u"\"%1\" non è nell'elenco: non è sul disco ed è selezionato \"%2\"."}},
    {busqueda_oculto_ambos,
     {u"\"%1\" no aparece en la lista: ninguno de sus géneros está marcado y, como no está en el "
      u"disco, también lo oculta \"%2\".",
      u"\"%1\" is not in the list: none of its genres is checked, and as it is not on disk "
      u"\"%2\" hides it too.",
      u"\"%1\" steht nicht in der Liste: keines seiner Genres ist angehakt, und da es nicht "
      u"vorhanden ist, blendet \"%2\" es ebenfalls aus.",
      u"« %1 » n'est pas dans la liste : aucun de ses genres n'est coché et, comme il n'est pas "
      u"sur le disque, « %2 » le masque aussi.",
      u"\"%1\" non è nell'elenco: nessuno dei suoi generi è selezionato e, non essendo sul "
      u"disco, lo nasconde anche \"%2\"."}},
    {busqueda_mostrar, {u"Mostrarlo", u"Show it", u"Anzeigen", u"L'afficher", u"Mostralo"}},
    {busqueda_confirmar,
     {u"Pulsa Intro otra vez o \"%1\" para quitar el filtro y mostrarlo.",
      u"Press Enter again or \"%1\" to turn the filter off and show it.",
      u"Drücke erneut die Eingabetaste oder \"%1\", um den Filter auszuschalten und es "
      u"anzuzeigen.",
      u"Appuyez de nouveau sur Entrée ou sur « %1 » pour désactiver le filtre et l'afficher.",
      u"Premi di nuovo Invio o \"%1\" per disattivare il filtro e mostrarlo."}},
};

// Evaluated at compile time by the static_assert below: it walks every row and stops at the first
// whose key, as a number, differs from its index. A moved row, a repeated key or a skipped key
// each push some row off its index. For example, a second row for key 0 at index 1 fails at i = 1,
// and rows for keys 0 and 2 with no row for 1 also fail at i = 1.
constexpr bool en_orden() {
    for (std::size_t i = 0; i < std::size(tabla); ++i)
        if (static_cast<std::size_t>(tabla[i].clave) != i)
            return false;
    // Reached only when every index matched its key, so the array follows the exact order of
    // tipo_texto.
    return true;
}

// Guards the count: a key added to tipo_texto without a row, or a row left behind after its key is
// removed, changes one side and stops the build. Together with the order check, any key whose
// value is below the table size finds its own row at that index.
static_assert(std::size(tabla) == static_cast<std::size_t>(num_textos), "one row per text");
// With the count already matched, a failure here means rows that are out of order, repeated, or
// standing in for another key. The message names the rule and not the row, so find the culprit by
// comparing the rows' keys with tipo_texto in order.
static_assert(en_orden(), "rows in the order of tipo_texto");

// Label texts for the advanced settings window. The one entry pairs the name "Label1" with the key
// escala, whose columns read "Escala", "Scale", "Skalierung", "Échelle" and "Scala".
// rotulos_propios hands this array out for tipo_ventana::avanzado.
constexpr tipo_rotulo_propio rotulos_avanzado[] = {
    {"Label1", escala},
};

} // namespace

// Returns the text of key t in column idioma, or an empty QString when t lies past the table. A
// language outside 0 to num_idiomas - 1 does not fail: it falls back to idioma_ingles, so
// texto_propio(escala, 9) and texto_propio(escala, -1) both give the same text as
// texto_propio(escala, idioma_ingles).
QString texto_propio(tipo_texto t, int idioma) {
    // The clamp comes before any indexing, so the column index used below is always between 0 and
    // num_idiomas - 1.
    if (idioma < 0 || idioma >= num_idiomas)
        idioma = idioma_ingles;
    // The key's numeric value is its row index; the static_asserts above make row i the one for
    // key i.
    const auto i = static_cast<std::size_t>(t);
    // Catches a tipo_texto value outside the declared keys, such as one cast from a stored
    // integer. Instead of reading past the array, the caller gets an empty text, and any arg() on
    // it changes nothing.
    if (i >= std::size(tabla))
        return {};
    // QString::fromUtf16 builds a new QString from the chosen column's UTF-16 literal, so the
    // caller can fill or edit the result without touching the table.
    return QString::fromUtf16(tabla[i].textos[static_cast<std::size_t>(idioma)]);
}

// The language comes from idioma_ind as it is at the moment of the call, not when the text is
// later shown. An idioma_ind that is out of range falls back through the clamp of the two-argument
// form.
QString texto_propio(tipo_texto t) {
    return texto_propio(t, idioma_ind);
}

// Formats a byte count in the number style of the language that idioma_ind selects, with one
// decimal and steps of 1024.
QString tamano_legible(int64_t bytes) {
    // Listed in the same order as the table's columns, Spanish to Italian, so index idioma_ind
    // picks the locale that matches the texts. Being static, the array is built once and shared by
    // every call.
    static constexpr QLocale::Language lenguas[num_idiomas] = {
        QLocale::Spanish, QLocale::English, QLocale::German, QLocale::French, QLocale::Italian};
    // Only the upper bound is tested here: a value at or past num_idiomas gets English number
    // formatting, while texto_propio gives the idioma_ingles column for the same value.
    const QLocale::Language lengua =
        idioma_ind < num_idiomas ? lenguas[idioma_ind] : QLocale::English;
    // DataSizeTraditionalFormat divides by 1024 but names the units with SI prefixes, and
    // precision 1 keeps one decimal. For example, 1536 bytes gives 1.5 kilobyte units (1,5 in the
    // Spanish, German, French and Italian locales). Likewise, 3,000,000,000 bytes gives 2.8
    // gigabyte units, since 3e9 / 1024³ ≈ 2.79.
    return QLocale(lengua).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Joins a sentence and an optional detail: the detail is trimmed and placed after one blank line,
// inside the detalle text of idioma_ind. For example, con_detalle("Cannot read.", "  disk full\n")
// in English gives "Cannot read.\n\nDetails: disk full".
QString con_detalle(const QString& frase, const QString& detalle) {
    // A detail that is empty or only whitespace adds nothing, so the sentence comes back unchanged
    // instead of ending in an empty "Details:" line.
    if (detalle.trimmed().isEmpty())
        return frase;
    // The detail fills %1 through a single QString::arg pass, so a % sign or "%1" inside the
    // detail is shown as written and not replaced again.
    return frase + QStringLiteral("\n\n") +
           texto_propio(tipo_texto::detalle).arg(detalle.trimmed());
}

// Hands out all rows, indexed by key value, from static storage that outlives every caller. The
// rows are raw: placeholders stay unfilled, and the lugar_ rows begin with a space, matching the
// %2 that sits right after a closing quote in lista_falta_miembro and lista_miembro_erroneo.
std::span<const tipo_fila_propia> tabla_propia() {
    return tabla;
}

// Gives the label pairs for one window. Only tipo_ventana::avanzado has any, so for every other
// window the empty span makes a loop over the result do nothing.
std::span<const tipo_rotulo_propio> rotulos_propios(tipo_ventana ventana) {
    if (ventana == tipo_ventana::avanzado)
        return rotulos_avanzado;
    return {};
}
