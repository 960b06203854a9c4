// What the core asks of the user. The program answers with Qt dialogs
// (interaccion_qt.cpp); tests link a scripted stand-in that records what was
// shown and answers from a queue. No window class is visible through here.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Modal message boxes.
void mostrar_info(const QString& texto);
void mostrar_aviso(const QString& texto);
void mostrar_error(const QString& texto);
// A Yes/No question; true for Yes.
bool preguntar_si_no(const QString& texto);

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
