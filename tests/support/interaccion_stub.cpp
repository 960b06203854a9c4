#include "download/descargas.h"
#include "guion.h"
#include "ui/interaccion.h"

tipo_guion guion;

void mostrar_info(const QString& texto) {
    guion.infos << texto;
}
void mostrar_aviso(const QString& texto) {
    guion.avisos << texto;
}
void mostrar_error(const QString& texto) {
    guion.errores << texto;
}

bool preguntar_si_no(const QString& texto) {
    guion.preguntas << texto;
    if (guion.respuestas.empty())
        return false;
    bool r = guion.respuestas.front();
    guion.respuestas.pop_front();
    return r;
}

void ocupado_mostrar(int message_num) {
    guion.ocupado << QString("mostrar %1").arg(message_num);
}
void ocupado_progreso(int64_t recibidos, int64_t total) {
    guion.ocupado << QString("progreso %1/%2").arg(recibidos).arg(total);
}
void ocupado_ocultar() {
    guion.ocupado << "ocultar";
}
void procesar_eventos() {
    ++guion.eventos_procesados;
}

std::optional<QString> pedir_password(const QString&) {
    if (guion.passwords.empty())
        return std::nullopt;
    const bool hay = guion.passwords.front().has_value();
    const QString texto = hay ? *guion.passwords.front() : QString();
    guion.passwords.pop_front();
    if (!hay)
        return std::nullopt;
    return texto;
}

// Presses the scripted buttons until the dialog closes (an accepted download
// closes it) or the user cancels.
void dialogo_descarga_mostrar(int tipo) {
    guion.dialogos_descarga << tipo;
    guion.descarga_abierta = true;
    while (guion.descarga_abierta && !guion.botones_descarga.empty() &&
           guion.botones_descarga.front()) {
        guion.botones_descarga.pop_front();
        aceptar_descarga();
    }
    if (guion.descarga_abierta && !guion.botones_descarga.empty())
        guion.botones_descarga.pop_front(); // Cancel
    guion.descarga_abierta = false;
}
void dialogo_descarga_cerrar() {
    guion.descarga_abierta = false;
}

void terminar_programa(int codigo) {
    throw fin_de_programa(codigo);
}
