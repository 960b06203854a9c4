// The text table: one row per text, one column per interface language, in the
// order Spanish, English, German, French, Italian. Row numbers are the ones the
// windows and messages refer to; the numbering has gaps on purpose.
#include "i18n/idiomas.h"

namespace {

// Sorted by row number (texto_idioma searches it).
constexpr tipo_fila_texto tabla[] = {
    // Main window.
    {0,
     {u"Filtros del Juego", u"Game Filters", u"Spielfilter", u"Filtres du jeu",
      u"Filtri del gioco"}},
    // Advanced settings dialog: language box.
    {1, {u"Idioma", u"Languaje", u"Sprache", u"Langue", u"Lingua"}},
    {8,
     {u"Aventura Gráfica", u"Graphic Adventure", u"Grafik-Adventure", u"Aventure graphique",
      u"Avventura grafica"}},
    {9, {u"Simulador", u"Simulator", u"Simulator", u"Simulateur", u"Simulatore"}},
    {10, {u"Deportes", u"Sports", u"Sport", u"Sports", u"Sport"}},
    {11, {u"Carreras", u"Racing", u"Rennen", u"Courses", u"Corse"}},
    {12,
     {u"Opciones Generales", u"Main Options", u"Hauptoptionen", u"Options générales",
      u"Opzioni generali"}},
    {13, {u"Sistema", u"System", u"System", u"Système", u"Sistema"}},
    {14, {u"Pantalla Completa", u"Full Screen", u"Vollbild", u"Plein écran", u"Schermo intero"}},
    {15, {u"Sonido", u"Sound", u"Sound", u"Son", u"Suono"}},
    {16,
     {u"Mensaje info/ayuda", u"Info/help message", u"Info-/Hilfemeldung", u"Message info/aide",
      u"Messaggio info/aiuto"}},
    {17,
     {u"Opciones Avanzadas", u"Advanced Options", u"Erweiterte Optionen", u"Options avancées",
      u"Opzioni avanzate"}},
    {22,
     {u"Información del Juego", u"Game Info", u"Spielinfo", u"Informations sur le jeu",
      u"Informazioni sul gioco"}},
    {23, {u"Compañía:", u"Company:", u"Firma:", u"Entreprise :", u"Azienda:"}},
    {24, {u"Año:", u"Year:", u"Jahr:", u"Année :", u"Anno:"}},
    {25, {u"Acerca de", u"About", u"Über", u"À propos", u"Informazioni"}},
    {26, {u"Motor MS-DOS", u"MS-DOS engine", u"MS-DOS-Engine", u"Moteur MS-DOS", u"Motore MS-DOS"}},
    // Advanced settings dialog and download dialog.
    {51, {u"Manual(es)", u"Manual(s)", u"Handbuch(e)", u"Manuel(s)", u"Manuale(i)"}},
    {52, {u"Mapa(s)", u"Map(s)", u"Karte(n)", u"Carte(s)", u"Mappa(e)"}},
    {53, {u"Guia(s)", u"Walk Through", u"Anleitung", u"Guide(s)", u"Guida(e)"}},
    {56, {u"ACEPTAR", u"ACCEPT", u"AKZEPTIEREN", u"ACCEPTER", u"ACCETTA"}},
    {57, {u"CANCELAR", u"CANCEL", u"ABBRECHEN", u"ANNULER", u"ANNULLA"}},
    {74, {u"Abrir", u"Open", u"Offen", u"Ouvrir", u"Apri"}},
    {75,
     {u"Configuración Avanzada", u"Advanced Configuration", u"Erweiterte Konfiguration",
      u"Configuration Avancée", u"Configurazione Avanzata"}},
    {78,
     {u"Directorios Principales", u"Main Directories", u"Hauptverzeichnisse",
      u"Répertoires Principaux", u"Directory principali"}},
    {79, {u"Imagenes", u"Images", u"Bilder", u"Images", u"Immagini"}},
    {82,
     {u"VALORES POR DEFECTO", u"DEFAULT VALUES", u"STANDARDWERTE", u"VALEURS PAR DÉFAUT",
      u"VALORI PREDEFINITI"}},
    {83,
     {u"Mostrar sólo los juegos disponibles", u"Show only the available games",
      u"Zeige nur die verfügbaren Spiele", u"Afficher seulement les jeux disponibles",
      u"Mostra solo i giochi disponibili"}},
    {85,
     {u"Emular Joystick", u"Emulate Joystick", u"Joystick emulieren", u"Émuler le joystick",
      u"Emula joystick"}},
    {86, {u"Teclado", u"Keyboard", u"Tastatur", u"Clavier", u"Tastiera"}},
    {87,
     {u"Comprobar lista de juegos al iniciar", u"Check game list at startup",
      u"Spielliste beim Start überprüfen", u"Vérifier la liste des jeux au démarrage",
      u"Controlla l'elenco dei giochi all'avvio"}},
    // Messages (list_descarga).
    {88,
     {u"Este juego no esta disponible. ¿Deseas descargarlo?",
      u"This game is not available. Do you want to download it?",
      u"Dieses Spiel ist nicht verfügbar. Möchten Sie es herunterladen?",
      u"Ce jeu n'est pas disponible. Voulez-vous le télécharger ?",
      u"Questo gioco non è disponibile. Vuoi scaricarlo?"}},
    {89,
     {u"Descargar contenido extra con el juego", u"Download extra content with the game",
      u"Lade zusätzliche Inhalte mit dem Spiel herunter",
      u"Téléchargez du contenu supplémentaire avec le jeu",
      u"Scarica contenuti extra con il gioco"}},
    {90, {u"DESCARGANDO", u"DOWNLOADING", u"HERUNTERLADEN", u"TÉLÉCHARGEMENT", u"SCARICAMENTO"}},
    {91,
     {u"Para jugar a juegos de [EMULATOR] hay que descargar contenido. ¿Deseas continuar?",
      u"To play [EMULATOR] games, you need to download content. Do you want to continue?",
      u"Um [EMULATOR]-Spiele zu spielen, müssen Inhalte heruntergeladen werden. Möchtest du "
      u"fortfahren?",
      u"Pour jouer aux jeux [EMULATOR], du contenu doit être téléchargé. Voulez-vous continuer?",
      u"Per giocare ai giochi [EMULATOR], è necessario scaricare dei contenuti. Vuoi "
      u"continuare?"}},
    {92,
     {u"El listado de juegos no está disponible ¿Deseas descargarlo?",
      u"The game list is not available. Do you want to download it?",
      u"Die Spieleliste ist nicht verfügbar. Möchten Sie sie herunterladen?",
      u"La liste des jeux n'est pas disponible. Voulez-vous la télécharger ?",
      u"L'elenco dei giochi non è disponibile. Vuoi scaricarlo?"}},
    {93,
     {u"Hay una versión actualizada de la lista de juegos. ¿Deseas descargarla?",
      u"There's an updated version of the game list. Would you like to download it?",
      u"Es gibt eine aktualisierte Version der Spieleliste. Möchten Sie sie herunterladen?",
      u"Une version mise à jour de la liste des jeux est disponible. Souhaitez-vous la "
      u"télécharger ?",
      u"È disponibile una versione aggiornata dell'elenco dei giochi. Desideri scaricarla?"}},
    {94,
     {u"Contenido extra no encontrado ¿Quieres descargalo?",
      u"Extra content not found. Do you want to download it?",
      u"Es wurden keine zusätzlichen Inhalte gefunden. Möchten Sie diese herunterladen?",
      u"Contenu supplémentaire introuvable. Voulez-vous le télécharger ?",
      u"Contenuto aggiuntivo non trovato. Desideri scaricarlo?"}},
    {95,
     {u"El juego se ha actualizado, ¿Quieres volver a descargarlo?",
      u"The game has been updated. Would you like to download it again?",
      u"Das Spiel wurde aktualisiert. Möchtest du es erneut herunterladen?",
      u"Le jeu a été mis à jour. Voulez-vous le télécharger à nouveau?",
      u"Il gioco è stato aggiornato. Vuoi scaricarlo di nuovo?"}},
    {96,
     {u"ATENCIÓN: La lista de juegos necesita una versión más moderna de Tarnyx.[RET]Por favor "
      u"descarga de la web oficial la versión [VER]",
      u"ATTENTION: The game list requires a newer version of Tarnyx.[RET]Please download "
      u"version [VER] from the official website.",
      u"ACHTUNG: Die Spieleliste erfordert eine neuere Version von Tarnyx.[RET]Bitte lade "
      u"Version [VER] von der offiziellen Website herunter.",
      u"ATTENTION : La liste des jeux nécessite une version plus récente de Tarnyx.[RET]Veuillez "
      u"télécharger la version [VER] depuis le site officiel.",
      u"ATTENZIONE: L'elenco dei giochi richiede una versione più recente di Tarnyx.[RET]Scarica "
      u"la versione [VER] dal sito ufficiale."}},
    {97,
     {u"Hay una versión más moderna del emulador ¿Quieres descargarla?",
      u"There is a newer version of the emulator. Would you like to download it?",
      u"Es gibt eine neuere Version des Emulators. Möchtest du sie herunterladen?",
      u"Une version plus récente de l’émulateur est disponible. Voulez-vous la télécharger ?",
      u"È disponibile una versione più recente dell’emulatore. Vuoi scaricarla?"}},
};

} // namespace

// Hands out every row of the text table, in row-number order. The row numbers have gaps, so a
// row's place in the span is not its number: index 2 holds row 8, and the last of the 41 rows,
// index 40, holds row 97. A caller must look rows up by their number, not by position. Texts come
// back raw, so the "[RET]" in row 96 stays until con_saltos or saltos_para_mostrar turns it into a
// break, and the [EMULATOR] and [VER] markers of rows 91 and 96 stay as written.
std::span<const tipo_fila_texto> tabla_textos() {
    // tabla is a constexpr array at namespace scope, so it lives for the whole run and the span
    // never dangles. Its elements are const, so callers can read the rows but not change them. The
    // array converts to the span implicitly and takes its size from the array, so rows added above
    // are included with no change here.
    return tabla;
}
