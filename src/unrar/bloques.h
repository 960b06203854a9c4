// Block kinds and flag bits of the two RAR header layouts, named after what
// they mean so that the header walks read without magic numbers.
#pragma once

#include <cstdint>

// ---- RAR 1.5 - 4.x: every block starts with CRC16, kind, flags16, size16.
inline constexpr unsigned rar4_largo_base = 7;

inline constexpr unsigned rar4_bloque_principal = 0x73;
inline constexpr unsigned rar4_bloque_fichero = 0x74;
inline constexpr unsigned rar4_bloque_servicio = 0x7a;
inline constexpr unsigned rar4_bloque_fin = 0x7b;

// Any block: a 32-bit data size follows the base header.
inline constexpr unsigned rar4_bloque_con_datos = 0x8000;

// Main header.
inline constexpr unsigned rar4_principal_volumen = 0x0001;
inline constexpr unsigned rar4_principal_comentario = 0x0002;
inline constexpr unsigned rar4_principal_bloqueado = 0x0004;
inline constexpr unsigned rar4_principal_solido = 0x0008;
inline constexpr unsigned rar4_principal_numeracion_nueva = 0x0010;
inline constexpr unsigned rar4_principal_firmado = 0x0020;
inline constexpr unsigned rar4_principal_recuperacion = 0x0040;
inline constexpr unsigned rar4_principal_cabeceras_cifradas = 0x0080;
inline constexpr unsigned rar4_principal_primer_volumen = 0x0100;

// File and service headers.
inline constexpr unsigned rar4_fichero_partido_antes = 0x0001;
inline constexpr unsigned rar4_fichero_partido_despues = 0x0002;
inline constexpr unsigned rar4_fichero_cifrado = 0x0004;
inline constexpr unsigned rar4_fichero_solido = 0x0010;
// Three bits of dictionary size; all three set marks a folder.
inline constexpr unsigned rar4_fichero_ventana = 0x00e0;
inline constexpr unsigned rar4_fichero_ventana_desplazamiento = 5;
inline constexpr unsigned rar4_fichero_ventana_carpeta = 0x00e0;
inline constexpr unsigned rar4_fichero_tamanos_64 = 0x0100;
inline constexpr unsigned rar4_fichero_nombre_unicode = 0x0200;

// A 32-bit unpacked size of all ones, without the 64-bit sizes, means unknown.
inline constexpr uint64_t rar4_tamano_desconocido = 0xffffffffu;
inline constexpr unsigned rar4_metodo_guardado = 0x30;
// The compression of RAR 2.9 and later (3.x, 4.x): the only one libarchive
// decodes; 15 and 20 (RAR 1.5, 2.0) are older.
inline constexpr unsigned rar4_version_29 = 29;
// A Unix link's mode bits; its target is the member's data.
inline constexpr uint32_t rar4_unix_tipo = 0170000;
inline constexpr uint32_t rar4_unix_enlace = 0120000;
inline constexpr uint64_t largo_maximo_enlace = 4096;

// End of archive.
inline constexpr unsigned rar4_fin_sigue_volumen = 0x0001;

// ---- RAR 5.0: CRC32, header size, kind, flags, all sizes as vints.
// The format caps a header at 2 MB.
inline constexpr uint64_t rar5_cabecera_maxima = 2u << 20;

inline constexpr uint64_t rar5_cabecera_principal = 1;
inline constexpr uint64_t rar5_cabecera_fichero = 2;
inline constexpr uint64_t rar5_cabecera_servicio = 3;
inline constexpr uint64_t rar5_cabecera_cifrado = 4;
inline constexpr uint64_t rar5_cabecera_fin = 5;

// Any header.
inline constexpr uint64_t rar5_cabecera_con_extra = 0x0001;
inline constexpr uint64_t rar5_cabecera_con_datos = 0x0002;
inline constexpr uint64_t rar5_cabecera_partida_antes = 0x0008;
inline constexpr uint64_t rar5_cabecera_partida_despues = 0x0010;

// Main header.
inline constexpr uint64_t rar5_principal_volumen = 0x0001;
inline constexpr uint64_t rar5_principal_numero_volumen = 0x0002;
inline constexpr uint64_t rar5_principal_solido = 0x0004;
inline constexpr uint64_t rar5_principal_recuperacion = 0x0008;
inline constexpr uint64_t rar5_principal_bloqueado = 0x0010;

// File and service headers.
inline constexpr uint64_t rar5_fichero_carpeta = 0x0001;
inline constexpr uint64_t rar5_fichero_hora_unix = 0x0002;
inline constexpr uint64_t rar5_fichero_crc = 0x0004;
inline constexpr uint64_t rar5_fichero_tamano_desconocido = 0x0008;

// Compression information of a file or service header.
inline constexpr uint64_t rar5_compresion_solido = 0x0040;
inline constexpr unsigned rar5_compresion_metodo_desplazamiento = 7;
inline constexpr uint64_t rar5_compresion_metodo = 7;
inline constexpr unsigned rar5_compresion_ventana_desplazamiento = 10;
inline constexpr uint64_t rar5_compresion_ventana = 0x0f;
inline constexpr unsigned rar5_metodo_guardado = 0;

// Host system of a file header; anything but Windows is Unix.
inline constexpr uint64_t rar5_host_windows = 0;

// End of archive.
inline constexpr uint64_t rar5_fin_sigue_volumen = 0x0001;

// Extra records of a file header.
inline constexpr uint64_t rar5_extra_cifrado = 0x01;
inline constexpr uint64_t rar5_extra_hash = 0x02;
inline constexpr uint64_t rar5_hash_blake2 = 0;
inline constexpr uint64_t rar5_extra_hora = 0x03;
inline constexpr uint64_t rar5_hora_unix = 0x0001;
inline constexpr uint64_t rar5_hora_modificacion = 0x0002;
inline constexpr uint64_t rar5_extra_enlace = 0x05;

// A stored comment longer than this is not read.
inline constexpr uint64_t largo_maximo_comentario = 65536;

// DOS attribute of a folder, for members made on DOS, OS/2 and Windows.
inline constexpr uint32_t atributo_dos_carpeta = 0x10;
