/*
 * Defines the settings record, the window options and the start-up globals declared in config.h
 * and opciones.h, with their starting values.
 */
#include "config.h"
#include "opciones.h"

tipo_config main_config;
tipo_opciones opciones;

int32_t idioma_sel = 200;
QString dir_qmx;
bool estoy_ejecutando = false;
bool ejecutar_setup = false;
std::array<bool, 11> crc32_revisado{};
int32_t joysticks_conectados = 0;

QString url_base;
QString usuario;
QString certificado;

QString correo_soporte;
QString web_soporte;
QString nombre_producto;
QHash<QString, QString> programas_nativos;
