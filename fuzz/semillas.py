#!/usr/bin/env python3
"""Makes the crafted seeds of fuzz/corpus that no archiver here can make:
RAR 4 sets split into volumes (joined as the unrar target reads them),
solid RAR 4 archives and sets (which go to the other decoder),
members whose data is damaged after a good copy of the same name, links
that lead nowhere yet or out of the folder, absolute names.

    fuzz/semillas.py        (writes into fuzz/corpus/zip and fuzz/corpus/unrar)
"""
import os
import struct
import zipfile
import zlib

AQUI = os.path.dirname(os.path.abspath(__file__))
SEPARADOR = b"\n--tarnyx-volumen--\n"
FUERA = "/tmp/tarnyx-fuzz-fuera"


def bloque4(tipo, flags, cuerpo, datos=b""):
    largo = 7 + len(cuerpo)
    cab = struct.pack("<BHH", tipo, flags, largo) + cuerpo
    return struct.pack("<H", zlib.crc32(cab) & 0xFFFF) + cab + datos


def principal4(flags=0):
    return bloque4(0x73, flags, b"\0" * 6)


def fichero4(nombre, datos, crc=None, flags=0, host=3, modo=0o100644, completo=None):
    """A stored member; `completo` is the whole file when this is one part."""
    entero = datos if completo is None else completo
    if crc is None:
        crc = zlib.crc32(entero if not flags & 0x02 else datos)
    n = nombre if isinstance(nombre, bytes) else nombre.encode()
    cuerpo = struct.pack("<IIBIIBBHI", len(datos), len(entero), host, crc & 0xFFFFFFFF, 0,
                         20, 0x30, len(n), modo) + n
    return bloque4(0x74, 0x8000 | flags, cuerpo, datos)


def fin4(flags=0):
    return bloque4(0x7B, 0x4000 | flags, b"")


MARCA4 = b"Rar!\x1a\x07\x00"


def volumenes_rar4(solido=False):
    # Main header: a volume (0x01), new numbering (0x10), first volume (0x100),
    # solid (0x08); members after the first of a solid set say so (0x10).
    s, m = (0x08, 0x10) if solido else (0, 0)
    texto = bytes(range(256)) * 3
    a, b = texto[:300], texto[300:]
    v1 = MARCA4 + principal4(0x01 | 0x10 | 0x100 | s) + \
        fichero4("juego/DATOS.BIN", a, crc=zlib.crc32(a), flags=0x02, completo=texto) + fin4(0x01)
    v2 = MARCA4 + principal4(0x01 | 0x10 | s) + \
        fichero4("juego/DATOS.BIN", b, crc=zlib.crc32(texto), flags=0x01 | m, completo=texto) + \
        fichero4("juego/LEEME.TXT", b"hola\r\n", flags=m) + fin4()
    return v1 + SEPARADOR + v2


def rar4(*miembros, flags=0):
    return MARCA4 + principal4(flags) + b"".join(miembros) + fin4()


def enlace4(nombre, texto):
    return fichero4(nombre, texto.encode(), modo=0o120777)


def variante(datos, propios=True, password=False, modo=0, cancelar_en=0):
    """Padded to the length that picks the unrar target's variant."""
    datos = bytes(datos)
    quiere = (1 if propios else 0) | (2 if password else 0) | modo << 2
    while len(datos) % 16 != quiere or (modo == 3 and len(datos) // 16 % 8 != cancelar_en):
        datos += b"\0"
    return datos


def escribir(carpeta, nombre, datos):
    with open(os.path.join(AQUI, "corpus", carpeta, nombre), "wb") as f:
        f.write(datos)


def zip_con(miembros):
    import io
    b = io.BytesIO()
    with zipfile.ZipFile(b, "w", zipfile.ZIP_STORED) as z:
        for nombre, datos, enlace in miembros:
            i = zipfile.ZipInfo(nombre)
            i.create_system = 3
            i.external_attr = (0o120777 if enlace else 0o100644) << 16
            z.writestr(i, datos)
    return bytearray(b.getvalue())


def main():
    escribir("unrar", "volumes_rar4.bin", variante(volumenes_rar4()))
    escribir("unrar", "volumes_rar4_asked.bin", variante(volumenes_rar4(), propios=False))
    escribir("unrar", "volumes_rar4_solid.bin", variante(volumenes_rar4(solido=True)))
    # Solid (main header 0x08, later members 0x10): a link, a name that is not
    # UTF-8 (an overlong "."), a member named "./".
    escribir("unrar", "solid_rar4.rar",
             variante(rar4(fichero4("a.txt", b"primero"),
                           fichero4("x", b"a.txt", flags=0x10, modo=0o120777),
                           fichero4(b"\xc0\xae/b.txt", b"nombre", flags=0x10),
                           fichero4("./", b"la carpeta", flags=0x10),
                           fichero4("c.txt", b"el ultimo", flags=0x10), flags=0x08)))
    buena = fichero4("a.txt", b"la copia buena")
    rota = fichero4("a.txt", b"la copia rota!", crc=0x12345678)
    # Another member between the two: the same name twice in a row reads as
    # the parts of one file.
    escribir("unrar", "damaged_after_good.rar",
             variante(rar4(buena, fichero4("b.txt", b"otro"), rota)))
    escribir("unrar", "cancel_after_good.rar",
             variante(rar4(buena, fichero4("b.txt", b"otro"), fichero4("a.txt", b"la nueva")),
                      modo=3, cancelar_en=2))
    escribir("unrar", "links_out.rar",
             variante(rar4(enlace4("x", "../NEWGAME/f"), enlace4("y", FUERA + "/fichero"),
                           fichero4(FUERA + "/nuevo", b"fuera"),
                           enlace4("z", "..\\OTHER\\OTHER.EXE"), fichero4("x/f", b"por el enlace"))))

    z = zip_con([("a.txt", b"la copia buena", False), ("a.txt", b"la copia rota!", False)])
    # The second member's data is changed after its CRC was taken.
    k = z.rfind(b"la copia rota!")
    z[k] = ord("L")
    escribir("zip", "damaged_after_good.zip", bytes(z))
    escribir("zip", "links_out.zip", bytes(zip_con([
        ("x", b"../NEWGAME/f", True), ("y", (FUERA + "/fichero").encode(), True),
        (FUERA + "/nuevo", b"fuera", False), ("x/f", b"por el enlace", False)])))


if __name__ == "__main__":
    main()
