// The one seam between the core and what lies above it: what the core asks
// of the user (messages, questions, the password, the pickers), the windows
// it drives (busy window, download dialog) and the server questions of the
// game list loader. The program answers with Qt dialogs and the download
// workflow (src/ui/interaccion_qt.cpp); tests link a scripted stand-in
// (tests/support/interaccion_stub.cpp) that records what was shown and
// answers from queues. No window class is visible through here.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The icon of a message box, and the buttons of a question.
enum class tipo_icono { ninguno, informacion, pregunta, aviso, error };
enum class tipo_botones { aceptar, si_no, aceptar_cancelar };

// The game list as the main window's grid shows it (computed by the
// catalogue's list view).
struct tipo_fila_juego {
    QString nombre; // grid column 0
    int32_t indice; // grid column 1: the catalogue index
};

struct tipo_lista_juegos {
    std::vector<tipo_fila_juego> filas; // may be empty
    int32_t presentes = 0;              // listed games whose files are present
    QString total;                      // "TOTAL: " + presentes + "/" + system total
};

// Puts a computed list on screen: the window stops Timer1, puts the list
// into StringGrid1 and Label5, runs StringGrid1Click and, when visible,
// focuses the grid. An empty optional (empty catalogue) resets only the
// first row.
void mostrar_lista_juegos(const std::optional<tipo_lista_juegos>& lista);

// Modal message boxes with one OK button, centred on the screen. Without a
// title of their own they carry the program's name.
void mostrar_info(const QString& texto);
void mostrar_aviso(const QString& texto);
void mostrar_error(const QString& texto);
// A message box with its own title (empty: the program's name).
void mostrar_caja(tipo_icono icono, const QString& titulo, const QString& texto);
// A message box whose text is a heading over a body.
void mostrar_encabezado(tipo_icono icono, const QString& encabezado, const QString& cuerpo);
// A Yes/No question with the question icon; true for Yes.
bool preguntar_si_no(const QString& texto);
// A question with the given icon and buttons; true for Yes or OK.
bool preguntar(tipo_icono icono, tipo_botones botones, const QString& texto);

// Waits for a job of long work (interaccion/trabajo.h): installs the job's
// waiting hooks, calls arrancar (which starts the worker) and returns once
// the worker has ended. Meanwhile the program keeps its windows painting,
// shows the busy window TForm2 in the job's mode (modal, with the job's
// progress and a Cancel that sets t.cancelado) and answers the worker's
// questions on the window thread.
class tipo_trabajo;
void esperar_trabajo(tipo_trabajo& t, const std::function<void()>& arrancar);

// Asks once for the server account password (masked). Empty optional when the
// user cancels. The text is never kept beyond the call that uses it.
std::optional<QString> pedir_password(const QString& usuario);

// The download dialog TForm5, modal, offering a download of the given kind
// (1 to 3). Its Accept button runs aceptar_descarga (download/descargas.h);
// it returns when the user cancels or the accepted download has closed it
// with dialogo_descarga_cerrar.
void dialogo_descarga_mostrar(int tipo_descarga);
void dialogo_descarga_cerrar();

// The file and folder pickers, starting at a host folder (empty: anywhere);
// they return a host path, or an empty text when the user cancels. The file
// picker also takes a Qt name filter.
QString elegir_fichero(const QString& carpeta, const QString& filtro);
QString elegir_carpeta(const QString& carpeta);

// The game list loader's two questions to the server, which the download
// workflow (a layer above the catalogue) answers in the program: the server's
// list version as decimal text ("0" if unknown), and fetching and unpacking
// the list (its result is seen on disk).
QString version_lista_servidor();
void descargar_lista_servidor();

// The main window's native handle at this moment (0: none). Emulators are
// started with it as their owner; it is asked at each start, as the window
// system may replace it.
std::uintptr_t ventana_principal();

// Ends the program after a fatal start-up condition.
[[noreturn]] void terminar_programa(int codigo);
