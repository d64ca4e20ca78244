#!/usr/bin/python3
"""The game on Wayland: weston 10 (its desktop shell, drawn by its X11 backend into an Xvfb of
its own) with the game running natively, played as a person would with the X server's test
keyboard and mouse, which weston takes as its own. Where each window is and which lies on top
comes from weston's scene graph (`weston-debug scene-graph`, weston started with --debug); what
the player sees is read back from the X server, weston's screen.

    bajo_weston.py GARROFO3 [FOLDER]

With FOLDER the screenshots are left there as PNG files, to look at. Exits 77 (CTest's skip)
when weston is missing."""
import os
import re
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from Xlib import X

from xvfb_propio import CARGAR, PANTALLA, PARTIDA, Fallos, arrancar_xvfb, clic, diario_dentro, falta, tecla, terminar

# Middles of the title menu's buttons at 1x, client pixels (its layout table, in twips / 15).
SALIR = (144, 244)
# Parts of the game window's 1x layout that stay as they were through the diary's opening,
# client pixels (left, top, width, height): pictures, a label and the list's empty lower part.
SIN_CAMBIOS = (("la escena", (8, 8, 545, 397)), ("los verbos", (8, 456, 640, 56)),
               ("«Objetos»", (600, 56, 65, 17)), ("la lista", (586, 120, 93, 140)))
TITULO_DIARIO = "Diario de Mr. Davavezi"


def esperar(que, segundos=10.0, paso=0.05):
    fin = time.monotonic() + segundos
    while time.monotonic() < fin:
        try:
            r = que()
        except AttributeError:  # the window asked about is not on the screen (yet)
            r = None
        if r:
            return r
        time.sleep(paso)
    return None


# main()'s answer when the run is to be made again.
OTRA_VEZ = 3


class Vista:
    """A window as weston's scene graph tells it: its layer, title, place and client area."""

    def __init__(self, capa, que):
        self.capa, self.que = capa, que
        m = re.search(r"top-level window '(.*)' of (\S+),", que)
        self.titulo, self.app = (m.group(1), m.group(2)) if m else (None, None)
        self.marco = self.cliente = None

    def tamano(self):
        c = self.cliente or self.marco
        return c[2] - c[0], c[3] - c[1]


def leer_escena(entorno):
    """Every view, topmost first (weston lists its layers and their views top to bottom)."""
    try:
        texto = subprocess.run(["weston-debug", "scene-graph"], env=entorno, capture_output=True, text=True,
                               timeout=5).stdout
    except subprocess.TimeoutExpired:
        return []
    vistas, capa = [], None
    for linea in texto.splitlines():
        if m := re.match(r"Layer \d+ \(pos (0x[0-9a-f]+)\)", linea):
            capa = int(m.group(1), 16)
        elif m := re.match(r"\tView \d+ \((.*)\):$", linea):
            vistas.append(Vista(capa, m.group(1)))
        elif vistas and (m := re.match(r"\t\tposition: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", linea)):
            vistas[-1].marco = tuple(map(int, m.groups()))
        elif vistas and (m := re.match(r"\t\t\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]", linea)):
            # The client area: Qt's frame round it has a shadow, the area itself is opaque.
            vistas[-1].cliente = tuple(map(int, m.groups()))
    return vistas


class Captura:
    """What weston shows in a rectangle of its screen: 32-bit pixels, blue, green, red, unused."""

    def __init__(self, raiz, x, y, ancho, alto):
        self.ancho, self.alto = ancho, alto
        self.datos = raiz.get_image(x, y, ancho, alto, X.ZPixmap, 0xFFFFFFFF).data

    def parte(self, x, y, ancho, alto):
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


def parecido(a, b):
    """The share of pixels two pictures of one size have alike, within a few levels."""
    iguales = sum(1 for i in range(0, len(a), 4) if abs(a[i] - b[i]) + abs(a[i + 1] - b[i + 1]) + abs(a[i + 2] - b[i + 2]) < 24)
    return iguales / (len(a) // 4)


def blancos(a):
    """The share of paper-white pixels: the diary's page is mostly that, a night scene is not."""
    return sum(1 for i in range(0, len(a), 4) if a[i] > 225 and a[i + 1] > 225 and a[i + 2] > 225) / (len(a) // 4)


def colores(a):
    return len({a[i:i + 3] for i in range(0, len(a), 4 * 7)})


class Escritorio:
    def __init__(self, d, entorno, carpeta):
        self.d, self.raiz, self.entorno, self.carpeta = d, d.screen().root, entorno, carpeta

    def vistas(self):
        return leer_escena(self.entorno)

    def ventana(self, titulo, vistas=None):
        for v in vistas if vistas is not None else self.vistas():
            if v.app == "es.pelufrax.garrofo3" and v.titulo == titulo:
                return v
        return None

    def captura(self, rect, nombre=None):
        x0, y0, x1, y1 = rect
        c = Captura(self.raiz, max(0, x0), max(0, y0), min(x1, PANTALLA[0]) - max(0, x0),
                    min(y1, PANTALLA[1]) - max(0, y0))
        if self.carpeta and nombre:
            c.guardar(os.path.join(self.carpeta, nombre + ".png"))
        return c

    def tecla(self, nombre, *mods):
        tecla(self.d, nombre, *mods)

    def clic(self, x, y):
        clic(self.d, x, y)


def main():
    programa = os.path.abspath(sys.argv[1])
    carpeta = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    if falta("weston"):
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
                    XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="garrofo-prueba")
        base.pop("DISPLAY", None)
        try:
            # No animations: a window growing into place would take clicks at other spots.
            ajustes = os.path.join(tmp, "weston.ini")
            with open(ajustes, "w") as f:
                f.write("[core]\nidle-time=0\n[shell]\nanimation=none\nclose-animation=none\n"
                        "startup-animation=none\nfocus-animation=none\n")
            compositor = subprocess.Popen(
                ["weston", "--backend=x11-backend.so", "--use-pixman", "--config=" + ajustes, "--debug",
                 "--width=%d" % PANTALLA[0], "--height=%d" % PANTALLA[1], "--socket=garrofo-prueba"],
                env=dict(base, DISPLAY=":" + numero), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                start_new_session=True)
            procesos.append(compositor)
            e = Escritorio(d, base, carpeta)
            # Up once its desktop shell has put the panel on the screen.
            if not esperar(lambda: any("panel" in v.que for v in e.vistas()), 20):
                print("weston no ha arrancado")
                return 1
            with open(os.path.join(tmp, "partida"), "wb") as f:
                f.write(PARTIDA)
            juego = subprocess.Popen([programa], cwd=tmp, env=dict(base, QT_QPA_PLATFORM="wayland"),
                                     start_new_session=True)
            procesos.append(juego)

            # The title menu, painted, under the menu entry's name.
            menu = esperar(lambda: (lambda v: v if v and v.cliente else None)(e.ventana("Garrofo 3")), 20)
            if not exigir(menu, "el menú no sale"):
                return 1
            # Where it settles: on a busy machine the first showing may still change.
            for _ in range(20):
                time.sleep(0.3)
                ahora = e.ventana("Garrofo 3")
                if ahora and ahora.cliente == menu.cliente:
                    break
                menu = ahora or menu
            exigir(colores(e.captura(menu.cliente, "1-menu").datos) > 40, "el menú no se ve pintado")
            x, y = menu.cliente[:2]
            cargada = lambda: (lambda v: v if v and v.cliente and v.tamano() != menu.tamano() else None)(
                e.ventana("Garrofo 3"))
            # On a busy machine weston may still be settling the menu and lose the first click; a
            # click on "Cargar" again, while the menu is still the menu, is what a player would do.
            for _ in range(3):
                # Where the menu is now: weston may still move it after its first showing, and a
                # click where it was could fall on the panel.
                ahora = esperar(lambda: (lambda v: v if v and v.cliente and v.cliente[0] >= 0 and v.cliente[1] > 0
                                         else None)(e.ventana("Garrofo 3")), 5)
                if ahora and ahora.tamano() == menu.tamano():
                    x, y = ahora.cliente[:2]
                e.clic(x + CARGAR[0], y + CARGAR[1])
                ventanal = esperar(cargada, 5)
                if ventanal:
                    break
            if not ventanal and not len(exigir):
                # Seen about once in eight runs on a loaded machine: the clicks land where weston's
                # scene graph said the menu was, and reach nothing of the game. The test's input,
                # not the game: the whole run is made again once, with a new weston.
                e.captura((0, 0) + PANTALLA, "fallo-carga")
                return OTRA_VEZ
            if not exigir(ventanal, "la partida no se carga"):
                return 1
            time.sleep(0.3)
            en_ventana = e.captura(ventanal.cliente, "2-juego")

            # Ctrl + grows the window up to the screen, not past it; Ctrl 0 brings the size back.
            for _ in range(4):
                e.tecla("equal", "Control_L")
                time.sleep(0.2)
                v = e.ventana("Garrofo 3")
                exigir(v and v.marco[2] - v.marco[0] <= PANTALLA[0] and v.marco[3] - v.marco[1] <= PANTALLA[1],
                       "con Ctrl + el juego no cabe en la pantalla: %s" % (v.marco if v else None,))
            e.tecla("0", "Control_L")
            exigir(esperar(lambda: e.ventana("Garrofo 3").tamano() == ventanal.tamano(), 5),
                   "Ctrl 0 no vuelve al tamaño de antes")

            e.tecla("F11")
            completa = esperar(lambda: (lambda v: v if v.marco == (0, 0) + PANTALLA else None)(e.ventana("Garrofo 3")), 5)
            if not exigir(completa, "F11 no pone pantalla completa"):
                return 1
            time.sleep(0.3)
            juego_lleno = e.captura((0, 0) + PANTALLA, "3-pantalla-completa")

            # Mirar, the last thing that can be pointed at (the diary, last in the list), Intro.
            e.tecla("m")
            e.tecla("Left")
            e.tecla("Return")
            # Weston would put a window of its own anywhere, and may bring the full-screen game
            # over it: the diary is drawn inside the game, in its middle, and no window of its own
            # is ever listed.
            x0, y0, ancho, alto = diario_dentro()
            # Inside the diary's place by a few pixels, and strips just beside it left and right.
            hoja = (x0 + 6, y0 + 6, x0 + ancho - 6, y0 + alto - 6)
            lados = ((x0 - 16, y0 + 6, x0 - 6, y0 + alto - 6), (x0 + ancho + 6, y0 + 6, x0 + ancho + 16, y0 + alto - 6))
            sin_ventana = lambda: exigir(not e.ventana(TITULO_DIARIO), "el diario sale como ventana aparte")
            debajo = juego_lleno.parte(hoja[0], hoja[1], hoja[2] - hoja[0], hoja[3] - hoja[1])

            def abierto():
                c = e.captura(hoja).datos
                return c if blancos(c) > 0.5 else None

            pagina = esperar(abierto, 5)
            if exigir(pagina, "el diario no se ve en medio del juego"):
                e.captura((0, 0) + PANTALLA, "4-diario-dentro")
                sin_ventana()
                exigir(parecido(pagina, debajo) < 0.5, "donde va el diario se ve el juego")
                for lado in lados:
                    exigir(blancos(e.captura(lado).datos) < 0.2, "el diario no está centrado en el juego")

                # A click on the game beside the diary reaches nothing: the diary stays, with the keys.
                e.clic(20, PANTALLA[1] - 20)
                time.sleep(0.3)
                sin_ventana()
                tras_clic = e.captura(hoja, "5-diario-tras-clic").datos
                exigir(parecido(tras_clic, pagina) > 0.95, "tras un clic en el juego el diario no se ve")
                e.tecla("Right")
                siguiente = esperar(lambda: (lambda c: c if parecido(c, pagina) < 0.98 else None)(
                    e.captura(hoja).datos), 3)
                exigir(siguiente and blancos(siguiente) > 0.5, "→ no pasa la página: el diario no tiene el teclado")
                e.captura((0, 0) + PANTALLA, "6-diario-pagina-siguiente")
                sin_ventana()
                e.tecla("Escape")
                exigir(esperar(lambda: parecido(e.captura(hoja).datos, debajo) > 0.9, 5), "Escape no cierra el diario")
                # The game has the keys again, with no click: the next F11 is pressed on it.

            # Out of full screen: the windowed size and layout, painted whole.
            def vuelve(paso):
                e.tecla("F11")
                v = esperar(lambda: (lambda v: v if v and v.cliente and v.marco != (0, 0) + PANTALLA else None)(
                    e.ventana("Garrofo 3")), 5)
                if not exigir(v, "%s: F11 no sale de pantalla completa" % paso):
                    return
                # The size it settles at, once the compositor's and the game's answers are in.
                time.sleep(0.8)
                v = e.ventana("Garrofo 3")
                if not exigir(v.tamano() == ventanal.tamano(), "%s: fuera de pantalla completa mide %dx%d, no %dx%d"
                              % ((paso,) + v.tamano() + ventanal.tamano())):
                    return
                c = e.captura(v.cliente, paso)
                for nombre, r in SIN_CAMBIOS:
                    exigir(parecido(c.parte(*r), en_ventana.parte(*r)) > 0.97,
                           "%s: fuera de pantalla completa %s no se ve como antes" % (paso, nombre))

            vuelve("7-fuera-de-pantalla-completa")
            # Full screen again, "Menú" (Escape) and "Jugar" (Intro): out of it, the same size again.
            e.tecla("F11")
            exigir(esperar(lambda: e.ventana("Garrofo 3").marco == (0, 0) + PANTALLA, 5), "F11 no vuelve a pantalla completa")
            e.tecla("Escape")
            menu = esperar(lambda: (lambda v: v if v and v.cliente and v.tamano() != PANTALLA else None)(
                e.ventana("Garrofo 3")), 5)
            exigir(menu, "Escape no va al menú")
            e.tecla("Return")
            exigir(esperar(lambda: e.ventana("Garrofo 3").marco == (0, 0) + PANTALLA, 5),
                   "tras Menú y Jugar el juego no está a pantalla completa")
            vuelve("8-fuera-tras-menu-y-jugar")

            # The game's own way out: "Menú", then "Salir", with status 0.
            e.tecla("Escape")
            menu = esperar(lambda: (lambda v: v if v and v.cliente and v.tamano() != ventanal.tamano() else None)(
                e.ventana("Garrofo 3")), 5)
            if exigir(menu, "Escape no va al menú"):
                time.sleep(0.3)
                e.clic(menu.cliente[0] + SALIR[0], menu.cliente[1] + SALIR[1])
                try:
                    exigir(juego.wait(10) == 0, "Salir no termina con estado 0")
                except subprocess.TimeoutExpired:
                    exigir(False, "Salir no termina el programa")
        finally:
            terminar(procesos)
    return exigir.estado()


if __name__ == "__main__":
    estado = main()
    if estado == OTRA_VEZ:
        print("los clics no llegan al menú: otra vez, con otro weston")
        estado = main()
    sys.exit(1 if estado == OTRA_VEZ else estado)
