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


# The flag over the castle tells the version's language.
BANDERAS = {
    "lure": ("cruz", (255, 255, 255), (200, 16, 46)),
    "lure_de": ("franjas", (0, 0, 0), (221, 0, 0), (255, 206, 0)),
    "lure_es": ("franjas", (170, 21, 27), (241, 191, 0), (170, 21, 27)),
    "lure_fr": ("barras", (0, 35, 149), (255, 255, 255), (237, 41, 57)),
    "lure_it": ("barras", (0, 146, 70), (255, 255, 255), (206, 43, 55)),
}


def castillo(bandera, fase):
    """A castle on a hill at dusk (night in the second picture), a flag on
    its keep."""
    cielo_alto = mezcla((40, 30, 90), (5, 5, 25), fase)
    cielo_bajo = mezcla((250, 140, 60), (40, 40, 90), fase)

    def muro(x, y):
        colina = 170 - 25 * math.cos((x - 160) / 110.0)
        if y > colina:
            return True
        if 90 <= x < 230 and y > 110:  # curtain wall with battlements
            return y > 104 or (x // 8) % 2 == 0
        for izq, der, alto in ((70, 100, 80), (220, 250, 80), (140, 180, 45)):
            if izq <= x < der and y > alto:
                return y > alto + 6 or (x // 6) % 2 == 0
        return False

    def p(x, y):
        if 177 <= x < 179 and 18 <= y < 45:  # flagpole
            return (60, 50, 40)
        if 179 <= x < 209 and 18 <= y < 36:
            u, v = (x - 179) / 30.0, (y - 18) / 18.0
            if bandera[0] == "cruz":
                return bandera[2] if abs(u - 0.5) < 0.1 or abs(v - 0.5) < 0.12 else bandera[1]
            if bandera[0] == "franjas":
                return bandera[1 + min(2, int(v * 3))]
            return bandera[1 + min(2, int(u * 3))]
        if muro(x, y):
            ventana = (x % 14 in (6, 7)) and (y % 22 in range(8, 14)) and y < 150
            return (250, 210, 90) if ventana and fase > 0.5 else (25, 20, 30)
        if fase > 0.5 and (x * 37 + y * 101) % 211 == 0:
            return (255, 255, 255)
        return mezcla(cielo_alto, cielo_bajo, y / 170.0)
    return p


if __name__ == "__main__":
    for nombre, dibujo in (("democuev", cueva), ("democarr", carrera), ("demopuzl", puzle)):
        for n, fase in enumerate((0.0, 1.0)):
            png("imgs/%s_%03d.png" % (nombre, n), dibujo(fase))
    for nombre, bandera in BANDERAS.items():
        for n, fase in enumerate((0.0, 1.0)):
            png("imgs/%s_%03d.png" % (nombre, n), castillo(bandera, fase))
