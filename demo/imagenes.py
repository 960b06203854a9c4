#!/usr/bin/env python3
"""Draws the demo's preview pictures (320 x 200 PNG, two per game) with
nothing but the standard library, so the demo ships no borrowed artwork.
Run it from this folder to make demo/imgs/ again."""
import math
import struct
import zlib

ANCHO, ALTO = 320, 200


def png(ruta, pixel):
    filas = bytearray()
    for y in range(ALTO):
        filas.append(0)
        for x in range(ANCHO):
            filas.extend(pixel(x, y))

    def trozo(tipo, datos):
        c = tipo + datos
        return struct.pack(">I", len(datos)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    with open(ruta, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(trozo(b"IHDR", struct.pack(">IIBBBBB", ANCHO, ALTO, 8, 2, 0, 0, 0)))
        f.write(trozo(b"IDAT", zlib.compress(bytes(filas), 9)))
        f.write(trozo(b"IEND", b""))


def mezcla(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def cueva(fase):
    def p(x, y):
        techo = 40 + 18 * math.sin(x / 23.0 + fase) + 9 * math.sin(x / 7.0)
        suelo = 150 + 14 * math.sin(x / 31.0 + 2 * fase)
        if y < techo or y > suelo:
            return (40, 28, 22) if (x * 7 + y * 3) % 11 else (60, 44, 32)
        luz = max(0.0, 1.0 - math.hypot(x - 160 - 60 * fase, y - 100) / 140.0)
        return mezcla((8, 10, 30), (250, 200, 90), luz)
    return p


def carrera(fase):
    def p(x, y):
        if y < 90:
            estrella = (x * 73 + y * 151) % 97 == 0
            return (255, 255, 255) if estrella else mezcla((5, 5, 30), (60, 20, 90), y / 90.0)
        d = (y - 90) / 110.0
        borde = abs(x - 160) < 10 + 150 * d
        raya = abs(x - 160) < 2 + 4 * d and int((1.0 / (d + 0.05)) * 3 + fase * 5) % 2 == 0
        if raya:
            return (240, 240, 240)
        return (50, 50, 58) if borde else mezcla((10, 60, 20), (20, 120, 40), d)
    return p


def puzle(fase):
    colores = [(220, 60, 60), (60, 180, 90), (70, 110, 230), (240, 200, 60), (170, 80, 200)]

    def p(x, y):
        cx, cy = x // 20, y // 20
        if (x % 20) in (0, 19) or (y % 20) in (0, 19):
            return (20, 20, 20)
        alto = 10 - int(4 + 3 * math.sin(cx * 1.7 + fase * 3))
        if cy < alto:
            return mezcla((30, 30, 50), (60, 60, 90), cy / 10.0)
        return colores[(cx * 3 + cy + int(fase * 2)) % len(colores)]
    return p


if __name__ == "__main__":
    for nombre, dibujo in (("democuev", cueva), ("democarr", carrera), ("demopuzl", puzle)):
        for n, fase in enumerate((0.0, 1.0)):
            png("imgs/%s_%03d.png" % (nombre, n), dibujo(fase))
