#!/usr/bin/env python3
"""Writes a solid RAR 4 archive of a folder, for the demo's RAR game: no RAR
writer is packaged for Debian. Members are stored (method 0x30) and marked the
way the archiver marks a solid archive: the main header's solid flag (0x0008)
and the solid flag (0x0010) on every file header after the first. libarchive
refuses such an archive; the program's RAR library reads it through unarr.

Layout (all little-endian; CRC16 = low half of the CRC-32 of the header from
its type byte on):
  "Rar!" 1A 07 00                               signature
  CRC16, 73, flags, 13, 0 (2 bytes), 0 (4 bytes)  main header
  per file: CRC16, 74, flags|8000, size, packed, unpacked, host 2 (Windows),
            CRC-32, DOS time, version 29, method 30, name length,
            attributes 20, name ("\\" separators), then the data
  CRC16, 7B, 4000, 7                            end of archive

Usage: rar_solido.py FOLDER ARCHIVE
"""
import os
import struct
import sys
import time
import zlib


def bloque(cuerpo):
    return struct.pack("<H", zlib.crc32(cuerpo) & 0xFFFF) + cuerpo


def hora_dos(segundos):
    t = time.localtime(segundos)
    return ((t.tm_year - 1980) << 25 | t.tm_mon << 21 | t.tm_mday << 16 |
            t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec // 2)


def main(carpeta, archivo):
    ficheros = []
    for raiz, carpetas, nombres in os.walk(carpeta):
        carpetas.sort()
        for n in sorted(nombres):
            ficheros.append(os.path.join(raiz, n))
    with open(archivo, "wb") as f:
        f.write(b"Rar!\x1a\x07\x00")
        f.write(bloque(bytes([0x73]) + struct.pack("<HHHI", 0x0008, 13, 0, 0)))
        for i, ruta in enumerate(ficheros):
            with open(ruta, "rb") as g:
                datos = g.read()
            nombre = os.path.relpath(ruta, carpeta).replace(os.sep, "\\").encode()
            flags = 0x8000 | (0x0010 if i > 0 else 0)
            cuerpo = bytes([0x74]) + struct.pack(
                "<HHIIBIIBBHI", flags, 32 + len(nombre), len(datos), len(datos), 2,
                zlib.crc32(datos), hora_dos(os.path.getmtime(ruta)), 29, 0x30,
                len(nombre), 0x20) + nombre
            f.write(bloque(cuerpo) + datos)
        f.write(bloque(bytes([0x7B]) + struct.pack("<HH", 0x4000, 7)))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
