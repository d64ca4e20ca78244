"""What the Wayland desktops share: a compositor nested on the test's own Xvfb, the game running
natively on it, and the boxes drawn inside the game window, found by their pixels."""
import os

from Xlib import X
from Xlib.ext import xtest

from capturas import blancos, caja_dibujada, negros, parecido
from escenario import DIARIO, MENU, SALIR, Escritorio, completo, en_medio, tamano, zoom
from xvfb_propio import PANTALLA, PLAZO_DE_ARRANQUE, asentado, clic, esperar

SOCKET = "garrofo-prueba"


class EscritorioWayland(Escritorio):
    cajas_dentro = True

    def __init__(self, *args):
        super().__init__(*args)
        self.runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(self.runtime, 0o700)

    def env(self):
        """A home and XDG folders of the test's own, and no display but the compositor's."""
        t = self.tmp
        env = dict(os.environ, HOME=t, XDG_CONFIG_HOME=t + "/config", XDG_DATA_HOME=t + "/data",
                   XDG_CACHE_HOME=t + "/cache", XDG_RUNTIME_DIR=self.runtime)
        for v in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "SESSION_MANAGER",
                  "KDE_FULL_SESSION", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(v, None)
        return env

    def entorno_del_juego(self):
        return dict(self.env(), QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET)

    def salida_en_pantalla(self, nombre):
        """Up once the compositor takes clients and its output is on the X screen."""
        def salida():
            hijos = self.raiz.query_tree().children
            return (os.path.exists(os.path.join(self.runtime, SOCKET))
                    and any(h.get_geometry().width == PANTALLA[0] for h in hijos if h.get_attributes().map_state))

        return esperar(salida, "%s en marcha, su salida en la pantalla" % nombre, PLAZO_DE_ARRANQUE)

    def hoja(self, juego):
        """The diary's page where it is drawn in the middle of the game `juego`, inside by a few
        pixels, above its buttons."""
        x0, y0, x1, y1 = en_medio(juego, DIARIO)
        z = zoom(juego)
        return x0 + int(8 * z), y0 + int(8 * z), x1 - int(8 * z), y1 - int(60 * z)

    def caja(self, cual, juego):
        if cual == "diario":
            return en_medio(juego, DIARIO) if blancos(self.captura(self.hoja(juego)).datos) > 0.5 else None
        return caja_dibujada(self.pantalla(), juego)

    def descentrada(self, cual, caja, juego):
        if cual == "diario":
            # Strips just beside the page, left and right: not paper.
            z, (x0, y0, x1, y1) = zoom(juego), self.hoja(juego)
            lados = [(x0 - int(22 * z), y0, x0 - int(14 * z), y1), (x1 + int(14 * z), y0, x1 + int(22 * z), y1)]
            blanco = [round(blancos(self.captura(r).datos), 2) for r in lados]
            return None if max(blanco) < 0.2 else "papel a sus lados: %s" % blanco
        if all(abs(caja[k] + caja[k + 2] - juego[k] - juego[k + 2]) <= 4 for k in (0, 1)):
            return None
        return "en %s, el juego en %s" % (caja, juego)

    def delante(self, cual, caja, antes):
        return parecido(self.captura(caja).datos, antes.datos) > 0.95

    def salir(self):
        """ "Menú" (Escape), then "Salir"."""
        self.tecla("Escape")
        menu = asentado(lambda: (lambda m: m if m and not self.juego() else None)(self.menu()), "el menú para salir")
        if self.exigir(menu, "Escape no va al menú"):
            z = tamano(menu)[0] / MENU[0]
            self.clic(menu[0] + int(SALIR[0] * z), menu[1] + int(SALIR[1] * z))


# The game's own colours: the title menu's grey, the command line's grey and the name field's white.
GRIS = b"\xc0\xc0\xc0\x00"
BLANCO = b"\xff\xff\xff\x00"


def _corrida(datos, desde, paso, color, tope):
    """How many pixels of `color` from byte `desde` on, `paso` bytes apart, up to `tope` of them."""
    n = 0
    while n < tope and 0 <= desde + n * paso < len(datos) and datos[desde + n * paso:desde + n * paso + 4] == color:
        n += 1
    return n


def _buscar(fila, color, largo):
    """The first pixel of `fila` that begins `largo` pixels of `color`, or -1."""
    i = fila.find(color * largo)
    while i >= 0 and i % 4:
        i = fila.find(color * largo, i + 1)
    return -1 if i < 0 else i // 4


def menu_por_su_dibujo(c):
    """The title menu on capture `c` (x0, y0, x1, y1), by its grey: a rectangle of it, the menu's
    shape, with the grey margin round its pictures and buttons. None when there is none."""
    ancho, fila_b = c.ancho, c.ancho * 4
    y = 0
    while y < c.alto:
        x = _buscar(c.datos[y * fila_b:(y + 1) * fila_b], GRIS, 200)
        if x < 0:
            y += 2
            continue
        # To its top left corner, then right along its top row and down its left margin.
        arriba = y - _corrida(c.datos, (y * ancho + x + 1) * 4, -fila_b, GRIS, y + 1) + 1
        x0 = x - _corrida(c.datos, (arriba * ancho + x) * 4, -4, GRIS, x + 1) + 1
        x1 = x0 + _corrida(c.datos, (arriba * ancho + x0) * 4, 4, GRIS, ancho - x0)
        abajo = arriba + _corrida(c.datos, (arriba * ancho + x0 + 1) * 4, fila_b, GRIS, c.alto - arriba)
        if abs((x1 - x0) * MENU[1] - (abajo - arriba) * MENU[0]) <= 0.02 * MENU[0] * (abajo - arriba):
            return x0, arriba, x1, abajo
        y = abajo + 1
    return None


# Where the name field's white begins in the game window at 1x, and the command line's grey
# right of it: the field's frame is the same width on both.
MUESTRA = (9, 425)
ACCIONES_X = 161


def juego_por_su_dibujo(c):
    """The game window's client area on capture `c` (x0, y0, x1, y1), at whatever zoom it is drawn:
    found by the name field's white with the command line's grey just right of it, below the
    scene; their distance gives the zoom. None when they are not on show."""
    ancho, fila_b = c.ancho, c.ancho * 4
    for y in range(0, c.alto, 2):
        fila = c.datos[y * fila_b:(y + 1) * fila_b]
        g = _buscar(fila, GRIS, 300)
        if g < 0:
            continue
        gx0 = g - _corrida(fila, g * 4, -4, GRIS, g + 1) + 1
        # The white field ends a few pixels left of the grey one.
        blanco = next((x for x in range(gx0 - 1, max(0, gx0 - 40), -1) if fila[x * 4:x * 4 + 4] == BLANCO), None)
        if blanco is None:
            continue
        wx0 = blanco - _corrida(fila, blanco * 4, -4, BLANCO, blanco + 1) + 1
        if blanco - wx0 < 100:
            continue
        z = (gx0 - wx0) / (ACCIONES_X - MUESTRA[0])
        arriba = y - _corrida(c.datos, (y * ancho + wx0 + 2) * 4, -fila_b, BLANCO, y + 1) + 1
        x0, y0 = wx0 - round(MUESTRA[0] * z), arriba - round(MUESTRA[1] * z)
        return x0, y0, x0 + round(703 * z), y0 + round(519 * z)
    return None


class PorSuDibujo(EscritorioWayland):
    """A compositor that tells no one where its windows are: each is found by the game's own pixels."""

    def menu(self):
        return menu_por_su_dibujo(self.pantalla())

    def juego(self):
        return juego_por_su_dibujo(self.pantalla())

    def a_pantalla_completa(self):
        """The game drawn at the zoom that fits the screen, in its middle, with nothing of a title
        bar above: the screen's top rows are the game's black margin."""
        j, (_, area) = self.juego(), completo()
        return (j is not None and all(abs(a - b) <= 3 for a, b in zip(j, area))
                and negros(self.captura((0, 0, PANTALLA[0] - 48, 6)).datos) > 0.95)

    def reposo(self):
        """The pointer in the screen's corner, over nothing of the game: a nested compositor may
        draw it into its output, where it would be part of every picture."""
        xtest.fake_input(self.d, X.MotionNotify, x=PANTALLA[0] - 4, y=PANTALLA[1] - 4)
        self.d.sync()

    def clic(self, x, y):
        clic(self.d, x, y)
        self.reposo()
