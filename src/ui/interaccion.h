// What the core asks of the user. The program answers with Qt dialogs
// (interaccion_qt.cpp); tests link a scripted stand-in that records what was
// shown and answers from a queue. No window class is visible through here.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The icon of a message box, and the buttons of a question.
enum class tipo_icono { ninguno, informacion, pregunta, aviso, error };
enum class tipo_botones { aceptar, si_no, aceptar_cancelar };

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

// The busy window TForm2: modes 0 (downloading) and 1 (unpacking); any other
// mode leaves its label as it is. Shown and painted at once.
void ocupado_mostrar(int message_num);
// Repaints the busy window with the bytes received so far; total <= 0 means
// the size is not known.
void ocupado_progreso(int64_t recibidos, int64_t total);
void ocupado_ocultar();
// Lets pending window events run (RAR extraction does so once per member).
void procesar_eventos();

// Asks once for the server account password (masked). Empty optional when the
// user cancels. The text is never kept beyond the call that uses it.
std::optional<QString> pedir_password(const QString& usuario);

// The download dialog TForm5, modal, offering a download of the given kind
// (1 to 3). Its Accept button runs aceptar_descarga (download/descargas.h);
// it returns when the user cancels or the accepted download has closed it
// with dialogo_descarga_cerrar.
void dialogo_descarga_mostrar(int tipo_descarga);
void dialogo_descarga_cerrar();

// Ends the program after a fatal start-up condition.
[[noreturn]] void terminar_programa(int codigo);
