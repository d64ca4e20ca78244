#!/usr/bin/python3
"""The game on Wayland under GNOME's compositor: mutter as a nested Wayland compositor, its output
one window on an Xvfb of the test's own, and the game running natively on it. Played as a person
would with the X server's test keyboard and mouse, which mutter takes as its own; what the player
sees is read back from the X server. Mutter tells no one where its windows are: each is found
where the screen stops showing mutter's empty background.

    bajo_mutter_wayland.py GARROFO3 [FOLDER]

With FOLDER the screenshots are left there as PNG files, to look at. Exits 77 (CTest's skip)
when mutter, Xvfb or dbus-run-session is missing."""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X
from Xlib.ext import xtest

from bajo_weston import SIN_CAMBIOS, Captura, blancos, colores, esperar, parecido
from xvfb_propio import CARGAR, PANTALLA, PARTIDA, Fallos, arrancar_xvfb, clic, diario_dentro, falta, tecla, terminar

SALIR = (144, 244)  # the middle of "Salir" in the title menu at 1x, client pixels
# Mutter draws no frames for Wayland clients: Qt draws its own round the client area, this wide
# (left, top, right, bottom), the title bar above.
MARCO = (3, 30, 3, 3)
# Where the pointer rests between clicks, over nothing of the game: mutter draws it into its
# output, and the screen's corner round it is left out of every comparison.
REPOSO = (PANTALLA[0] - 4, PANTALLA[1] - 4)
ESQUINA = 48


def recortar(c, x, y, ancho, alto):
    """A part of a capture of the whole screen, as a capture of its own."""
    parte = Captura.__new__(Captura)
    parte.ancho, parte.alto, parte.datos = ancho, alto, c.parte(x, y, ancho, alto)
    return parte


def distinto(a, b, i):
    """Pixel `i` of two captures differs by more than mutter's background dithering."""
    i *= 4
    return abs(a[i] - b[i]) + abs(a[i + 1] - b[i + 1]) + abs(a[i + 2] - b[i + 2]) > 24


def fuera_de_la_esquina(x, y):
    return x < PANTALLA[0] - ESQUINA or y < PANTALLA[1] - ESQUINA


def cambiado(a, b, paso=8):
    """The rectangle (x0, y0, x1, y1) of the screen where capture `b` shows a window that `a` did
    not, found on a grid of `paso` pixels and then to the pixel along its middle lines; None when
    nothing changed."""
    ancho, alto = PANTALLA[0] // paso, PANTALLA[1] // paso
    malla = [[fuera_de_la_esquina(x * paso, y * paso) and distinto(a, b, y * paso * PANTALLA[0] + x * paso)
              for x in range(ancho)] for y in range(alto)]
    columnas = [x for x in range(ancho) if any(malla[y][x] for y in range(alto))]
    if not columnas:
        return None
    filas = [y for y in range(alto) if any(malla[y][x] for x in columnas)]
    if not filas:
        return None
    x0, y0, x1, y1 = columnas[0] * paso, filas[0] * paso, (columnas[-1] + 1) * paso, (filas[-1] + 1) * paso
    ym, xm = (y0 + y1) // 2, (x0 + x1) // 2

    # To the pixel: the first and the last that changed near each coarse edge, or the coarse edge.
    def primero(v, pixel):
        return next((u for u in range(max(0, v - paso), v + paso) if distinto(a, b, pixel(u))), v)

    def ultimo(v, tope, pixel):
        return next((u + 1 for u in range(min(tope, v + paso) - 1, v - paso - 1, -1) if distinto(a, b, pixel(u))), v)

    fila, columna = (lambda x: ym * PANTALLA[0] + x), (lambda y: y * PANTALLA[0] + xm)
    return (primero(x0, fila), primero(y0, columna), ultimo(x1, PANTALLA[0], fila), ultimo(y1, PANTALLA[1], columna))


def como_el_fondo(a, fondo):
    """The share of the screen (every 29th pixel) that shows mutter's empty background."""
    muestras = range(0, PANTALLA[0] * PANTALLA[1], 29)
    return sum(1 for i in muestras if not distinto(a, fondo, i)) / len(muestras)


def claro(datos, i):
    """Pixel `i` is as light as a box's background: the game under its cover is darker."""
    i *= 4
    return datos[i] + datos[i + 1] + datos[i + 2] > 3 * 190


def claros(datos):
    return sum(1 for i in range(len(datos) // 4) if claro(datos, i)) / (len(datos) // 4)


def caja_dentro(c, cliente):
    """The box drawn inside the game's client area (x0, y0, x1, y1) of capture `c`, found from the
    middle of the client area along its middle row and column: what is light there; None when the
    middle is not."""
    xm, ym = (cliente[0] + cliente[2]) // 2, (cliente[1] + cliente[3]) // 2
    fila = [x for x in range(cliente[0], cliente[2]) if claro(c.datos, ym * c.ancho + x)]
    columna = [y for y in range(cliente[1], cliente[3]) if claro(c.datos, y * c.ancho + xm)]
    if not fila or not columna or not claro(c.datos, ym * c.ancho + xm):
        return None
    return fila[0], columna[0], fila[-1] + 1, columna[-1] + 1


def negros(datos):
    return sum(1 for i in range(0, len(datos), 4) if datos[i] < 16 and datos[i + 1] < 16 and datos[i + 2] < 16) / (
        len(datos) // 4)


class Escritorio:
    def __init__(self, d, carpeta):
        self.d, self.raiz, self.carpeta = d, d.screen().root, carpeta
        self.fondo = None

    def pantalla(self, nombre=None):
        c = Captura(self.raiz, 0, 0, *PANTALLA)
        if self.carpeta and nombre:
            c.guardar(os.path.join(self.carpeta, nombre + ".png"))
        return c

    def ventana(self):
        """The frame and the client area of the one window on show over mutter's background."""
        marco = cambiado(self.fondo.datos, self.pantalla().datos)
        if not marco or marco[2] - marco[0] < 100 or marco[3] - marco[1] < 100:
            return None
        cliente = (marco[0] + MARCO[0], marco[1] + MARCO[1], marco[2] - MARCO[2], marco[3] - MARCO[3])
        return marco, cliente

    def asentada(self, cual=lambda v: True, segundos=10):
        """The window that `cual` takes, once it stays where and as large as it is for a moment:
        on a busy machine mutter and the game may still be changing it."""
        fin, antes = time.monotonic() + segundos, None
        while time.monotonic() < fin:
            v = self.ventana()
            if v and v == antes and cual(v):
                return v
            antes = v
            time.sleep(0.3)
        return None

    def quieta(self, rect, nombre=None):
        """What the screen shows in `rect` (x0, y0, x1, y1) once two looks in a row find it the same."""
        antes = None
        for _ in range(15):
            c = recortar(self.pantalla(), rect[0], rect[1], *tamano(rect))
            if antes and (c.datos == antes.datos
                          or not any(distinto(c.datos, antes.datos, i) for i in range(0, c.ancho * c.alto, 7))):
                break
            antes = c
            time.sleep(0.2)
        if self.carpeta and nombre:
            self.pantalla(nombre)
        return c

    def reposo(self):
        xtest.fake_input(self.d, X.MotionNotify, x=REPOSO[0], y=REPOSO[1])
        self.d.sync()

    def tecla(self, nombre, *mods):
        tecla(self.d, nombre, *mods, pausa=0.2)

    def clic(self, x, y):
        # The pointer then rests in the corner every comparison leaves out.
        clic(self.d, x, y)
        self.reposo()
        time.sleep(0.15)


def tamano(r):
    return r[2] - r[0], r[3] - r[1]


def main():
    programa = os.path.abspath(sys.argv[1])
    carpeta = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    if falta("mutter", "Xvfb", "dbus-run-session"):
        return 77
    if carpeta:
        os.makedirs(carpeta, exist_ok=True)
    exigir = Fallos()

    with tempfile.TemporaryDirectory() as tmp:
        runtime = os.path.join(tmp, "runtime")
        os.mkdir(runtime, 0o700)
        xvfb, d, numero = arrancar_xvfb()
        if d is None:
            print("Xvfb no ha arrancado")
            return 1
        procesos = [xvfb]
        base = dict(os.environ, HOME=tmp, XDG_CONFIG_HOME=tmp + "/config", XDG_DATA_HOME=tmp + "/data",
                    XDG_CACHE_HOME=tmp + "/cache", XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="garrofo-prueba")
        for v in ("DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "SESSION_MANAGER"):
            base.pop(v, None)
        try:
            # Settings from memory, no session manager; the nested output as large as the X screen.
            compositor = subprocess.Popen(
                ["dbus-run-session", "--", "mutter", "--wayland", "--nested", "--no-x11",
                 "--wayland-display=garrofo-prueba", "--sm-disable"],
                env=dict(base, DISPLAY=":" + numero, GSETTINGS_BACKEND="memory",
                         MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % PANTALLA),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
            procesos.append(compositor)
            e = Escritorio(d, carpeta)

            # Up once its output is on the X screen and takes clients, its empty background painted.
            def salida():
                hijos = d.screen().root.query_tree().children
                return (os.path.exists(os.path.join(runtime, "garrofo-prueba"))
                        and any(h.get_geometry().width == PANTALLA[0] for h in hijos if h.get_attributes().map_state))

            if not esperar(salida, 20):
                print("mutter no ha arrancado")
                return 1
            # Mutter draws the pointer where it last saw it move inside its output.
            xtest.fake_input(d, X.MotionNotify, x=PANTALLA[0] // 2, y=PANTALLA[1] // 2)
            e.reposo()
            e.fondo = esperar(lambda: (lambda c: c if colores(c.datos) > 1 else None)(e.quieta((0, 0) + PANTALLA)), 10)
            if not e.fondo:
                print("mutter no pinta su salida")
                return 1
            with open(os.path.join(tmp, "partida"), "wb") as f:
                f.write(PARTIDA)
            juego = subprocess.Popen([programa], cwd=tmp, env=dict(base, QT_QPA_PLATFORM="wayland"),
                                     start_new_session=True)
            procesos.append(juego)

            # The title menu, painted.
            menu = e.asentada(segundos=20)
            if not exigir(menu, "el menú no sale"):
                return 1
            print("el menú, en", menu[1])
            exigir(colores(e.quieta(menu[1], "1-menu").datos) > 40, "el menú no se ve pintado")
            # "Cargar", again while the menu is still the menu: a click that comes while mutter is
            # still settling a new window may reach nothing, and a player would click again.
            for _ in range(3):
                e.clic(menu[1][0] + CARGAR[0], menu[1][1] + CARGAR[1])
                ventanal = e.asentada(lambda v: tamano(v[1]) != tamano(menu[1]), 5)
                if ventanal:
                    break
            if not exigir(ventanal, "«Cargar» no carga la partida"):
                return 1
            cliente = ventanal[1]
            print("el juego, en", cliente)
            en_ventana = e.quieta(cliente, "2-juego")

            # Windowed, the diary is drawn inside the game too, in the middle of its client area:
            # mutter would put a window of its own at its left, and Qt's title bar on it would let
            # the player minimise the window the game waits for. A click beside it reaches nothing.
            e.tecla("m")
            e.tecla("End")
            e.tecla("Return")
            ancho, alto = 291, 405
            x0, y0 = cliente[0] + (tamano(cliente)[0] - ancho) // 2, cliente[1] + (tamano(cliente)[1] - alto) // 2
            hoja = (x0 + 8, y0 + 8, ancho - 16, alto - 80)
            pagina = esperar(lambda: (lambda c: c if blancos(c) > 0.5 else None)(e.pantalla().parte(*hoja)), 5)
            if exigir(pagina, "en ventana, el diario no se ve en medio del juego"):
                e.pantalla("5-diario-en-ventana")
                for lado in ((x0 - 14, y0 + 8, 8, alto - 16), (x0 + ancho + 6, y0 + 8, 8, alto - 16)):
                    exigir(blancos(e.pantalla().parte(*lado)) < 0.2, "en ventana, el diario no está centrado en el juego")
                e.clic(cliente[2] - 20, cliente[1] + 20)
                e.tecla("Escape")
                exigir(esperar(lambda: blancos(e.pantalla().parte(*hoja)) < 0.3, 3), "en ventana, Escape no cierra el diario")
            en_ventana = e.quieta(cliente, "2-juego")

            # F1 over the windowed game: the keys box drawn inside it too, in the middle. A click on
            # the game beside it would hand a window of its own's keyboard to the game, and mutter
            # would then keep every key from the box: Escape still closes it.
            medio = lambda: recortar(e.pantalla(), (cliente[0] + cliente[2]) // 2 - 60,
                                     (cliente[1] + cliente[3]) // 2 - 20, 120, 40).datos
            e.tecla("F1")
            caja = esperar(lambda: caja_dentro(e.pantalla(), cliente), 5)
            if exigir(caja, "F1 no saca la lista de teclas en medio del juego"):
                e.pantalla("2b-teclas")
                print("la lista de teclas, en", caja)
                for eje in (0, 1):
                    exigir(abs(caja[eje] + caja[eje + 2] - cliente[eje] - cliente[eje + 2]) <= 4,
                           "la lista de teclas no está centrada en el juego: %s en %s" % (caja, cliente))
                e.clic(cliente[0] + 6, cliente[1] + 6)
                time.sleep(0.5)
                exigir(caja_dentro(e.pantalla("2c-teclas-tras-clic"), cliente) == caja,
                       "tras un clic en el juego la lista de teclas no sigue igual")
                antes = en_ventana.parte(tamano(cliente)[0] // 2 - 60, tamano(cliente)[1] // 2 - 20, 120, 40)
                e.tecla("Escape")
                exigir(esperar(lambda: parecido(medio(), antes) > 0.97, 3),
                       "tras un clic en el juego Escape no cierra la lista de teclas")
            en_ventana = e.quieta(cliente, "2-juego")

            def completa(nombre):
                """Full screen: the game on the whole output, with no title bar and no background left."""
                def llena():
                    c = e.pantalla()
                    return c if (negros(c.parte(0, 0, PANTALLA[0] - ESQUINA, 8)) > 0.95
                                 and como_el_fondo(c.datos, e.fondo.datos) < 0.1) else None
                return esperar(llena, 5) and e.quieta((0, 0) + PANTALLA, nombre)

            def fuera(paso):
                """Out of full screen: the window where it settles, the size it had before full screen."""
                v = e.asentada(lambda v: v[0] != (0, 0) + PANTALLA)
                if exigir(v and tamano(v[1]) == tamano(cliente), "%s: fuera de pantalla completa mide %s, no %s"
                          % (paso, v and tamano(v[1]), tamano(cliente))):
                    return e.quieta(v[1], paso)
                return None

            # F11 and F11 again, at once: the windowed game as it was, every pixel of it repainted.
            e.tecla("F11")
            exigir(completa("3-pantalla-completa"), "F11 no llena la salida de mutter")
            e.tecla("F11")
            ahora = fuera("4-fuera-de-pantalla-completa")
            if ahora:
                # The same state drawn at the same size: the same pixels; any other is a piece of
                # another picture, the full-screen one's.
                otros = [] if ahora.datos == en_ventana.datos else [
                    (i % ahora.ancho, i // ahora.ancho) for i in range(ahora.ancho * ahora.alto)
                    if distinto(ahora.datos, en_ventana.datos, i)]
                exigir(not otros, "tras F11 F11 el juego no se ve como antes: %d píxeles distintos, entre %s y %s"
                       % (len(otros), min(otros, default=None), max(otros, default=None)))

            # Full screen, from F11 pressed three times at once, each before mutter has answered the
            # one before: the last is the one that counts. Then the diary over it: Mirar, the last
            # thing to point at (the diary), Intro.
            for _ in range(3):
                tecla(e.d, "F11")
            lleno = completa("5-pantalla-completa")
            if not exigir(lleno, "F11 no vuelve a llenar la salida de mutter"):
                return 1
            e.tecla("m")
            e.tecla("End")
            e.tecla("Return")
            # Drawn inside the game, in its middle: its page, above its buttons.
            x0, y0, ancho, alto = diario_dentro()
            area = (x0 + 16, y0 + 16, ancho - 32, alto - 120)
            visto = esperar(lambda: (lambda c: c if blancos(c) > 0.5 else None)(e.pantalla().parte(*area)), 5)
            if exigir(visto, "no se ve la página del diario en medio del juego"):
                e.pantalla("6-diario")
                exigir(parecido(visto, lleno.parte(*area)) < 0.5, "donde va el diario se ve el juego")

                # A click on the game's black margin beside it reaches nothing: the diary stays, with the keys.
                e.clic(PANTALLA[0] - 60, PANTALLA[1] // 2)
                time.sleep(0.5)
                tras_clic = e.pantalla("7-diario-tras-clic").parte(*area)
                exigir(parecido(tras_clic, visto) > 0.95, "tras un clic en el juego el diario no se ve")
                e.tecla("Right")
                otra = esperar(lambda: (lambda c: c if parecido(c, tras_clic) < 0.98 else None)(
                    e.pantalla().parte(*area)), 3)
                exigir(otra and blancos(otra) > 0.5, "tras un clic en el juego → no pasa la página del diario")
                e.pantalla("8-diario-pagina-siguiente")
                e.tecla("Escape")
                exigir(esperar(lambda: blancos(e.pantalla().parte(*area)) < 0.3, 3),
                       "tras un clic en el juego Escape no cierra el diario")
                e.pantalla("9-sin-diario")

            # Out of full screen: the windowed size, and what the diary changed nothing of, as before.
            e.tecla("F11")
            ahora = fuera("10-fuera-tras-el-diario")
            if ahora:
                for nombre, r in SIN_CAMBIOS:
                    exigir(parecido(ahora.parte(*r), en_ventana.parte(*r)) > 0.97,
                           "tras el diario, fuera de pantalla completa %s no se ve como antes" % nombre)

            # The game's own way out: "Menú" (Escape), then "Salir", with status 0.
            e.tecla("Escape")
            menu = e.asentada(lambda v: tamano(v[1]) != tamano(cliente))
            if exigir(menu, "Escape no va al menú"):
                e.clic(menu[1][0] + SALIR[0], menu[1][1] + SALIR[1])
                try:
                    exigir(juego.wait(10) == 0, "«Salir» no termina con estado 0")
                except subprocess.TimeoutExpired:
                    exigir(False, "«Salir» no termina el programa")
        finally:
            terminar(procesos)
    return exigir.estado()


if __name__ == "__main__":
    sys.exit(main())
