"""What the player sees, read back from the X server: captures of a part of the screen and the
measures the desktop tests take of them. Pixels are 32 bits: blue, green, red, unused."""
import struct
import zlib

from Xlib import X


class Captura:
    def __init__(self, dibujable, x, y, ancho, alto):
        self.ancho, self.alto = ancho, alto
        # Without the unused byte, so that a colour is the same bytes wherever it is read.
        self.datos = dibujable.get_image(x, y, ancho, alto, X.ZPixmap, 0x00FFFFFF).data

    def parte(self, x, y, ancho, alto):
        """The pixels of a rectangle (left, top, width, height) of the capture, row after row."""
        filas = [self.datos[((y + f) * self.ancho + x) * 4:((y + f) * self.ancho + x + ancho) * 4] for f in range(alto)]
        return b"".join(filas)

    def guardar(self, nombre):
        filas = []
        for f in range(self.alto):
            fila = self.datos[f * self.ancho * 4:(f + 1) * self.ancho * 4]
            rgb = bytearray(self.ancho * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = fila[2::4], fila[1::4], fila[0::4]
            filas.append(b"\0" + bytes(rgb))

        def trozo(tipo, datos):
            return struct.pack(">I", len(datos)) + tipo + datos + struct.pack(">I", zlib.crc32(tipo + datos))

        with open(nombre, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", struct.pack(">IIBBBBB", self.ancho, self.alto, 8, 2, 0, 0, 0))
                    + trozo(b"IDAT", zlib.compress(b"".join(filas), 1)) + trozo(b"IEND", b""))


def distinto(a, b, i):
    """Pixel `i` of two pictures differs by more than a compositor's dithering."""
    i *= 4
    return abs(a[i] - b[i]) + abs(a[i + 1] - b[i + 1]) + abs(a[i + 2] - b[i + 2]) > 24


def parecido(a, b, paso=1):
    """The share of pixels two pictures of one size have alike, within a few levels, looking at
    every `paso`-th pixel."""
    if a == b:
        return 1.0
    muestras = range(0, len(a), 4 * paso)
    iguales = sum(1 for i in muestras if abs(a[i] - b[i]) + abs(a[i + 1] - b[i + 1]) + abs(a[i + 2] - b[i + 2]) < 24)
    return iguales / len(muestras)


def blancos(a):
    """The share of paper-white pixels: the diary's page is mostly that, a night scene is not."""
    return sum(1 for i in range(0, len(a), 4) if a[i] > 225 and a[i + 1] > 225 and a[i + 2] > 225) / (len(a) // 4)


def mas_claros(a, b):
    """The share of pixels capture `a` shows lighter than capture `b` of the same place."""
    a, b = a.datos, b.datos
    return sum(1 for i in range(0, len(a), 4) if sum(a[i:i + 3]) > sum(b[i:i + 3]) + 24) / (len(a) // 4)


def negros(a):
    return sum(1 for i in range(0, len(a), 4) if a[i] < 16 and a[i + 1] < 16 and a[i + 2] < 16) / (len(a) // 4)


def colores(a):
    return len({a[i:i + 3] for i in range(0, len(a), 4 * 7)})


def pixeles_distintos(a, b):
    """Where two captures of one size differ: the count, the first and the last pixel (x, y)."""
    if a.datos == b.datos:
        return 0, None, None
    otros = [i for i in range(a.ancho * a.alto) if distinto(a.datos, b.datos, i)]
    punto = lambda i: (i % a.ancho, i // a.ancho)
    return len(otros), otros and punto(otros[0]), otros and punto(otros[-1])


# The background of the boxes drawn inside the game: nothing of the game under its cover is that.
FONDO_DE_CAJA = b"\xef\xef\xef\x00"


def caja_dibujada(c, cliente):
    """The box (x0, y0, x1, y1) drawn over the client area `cliente` of capture `c`: as far as its
    background shows along the client area's middle row and middle column, which cross its
    margins; None when too little of it shows."""
    xm, ym = (cliente[0] + cliente[2]) // 2, (cliente[1] + cliente[3]) // 2
    es = lambda x, y: c.datos[(y * c.ancho + x) * 4:(y * c.ancho + x) * 4 + 4] == FONDO_DE_CAJA
    fila = [x for x in range(cliente[0], cliente[2]) if es(x, ym)]
    columna = [y for y in range(cliente[1], cliente[3]) if es(xm, y)]
    if len(fila) < 20 or len(columna) < 20:
        return None
    return fila[0], columna[0], fila[-1] + 1, columna[-1] + 1


def muestra_escalada(grande, pequena, r, z, origen):
    """The share of points of `r` (a part of the game at 1x, left, top, width, height) that the
    capture at 1x `pequena` and the capture `grande` show alike, `grande` being the game drawn at
    zoom `z` from `origen` on it."""
    x, y, ancho, alto = r
    puntos = [(u, v) for v in range(y + 2, y + alto - 2, 6) for u in range(x + 2, x + ancho - 2, 6)]
    iguales = 0
    for u, v in puntos:
        a = (v * pequena.ancho + u) * 4
        b = ((origen[1] + int((v + 0.5) * z)) * grande.ancho + origen[0] + int((u + 0.5) * z)) * 4
        iguales += sum(abs(pequena.datos[a + k] - grande.datos[b + k]) for k in range(3)) < 48
    return iguales / len(puntos)
