#!/usr/bin/python3
"""The game on Wayland under weston 10 (its desktop shell, drawn by its X11 backend into an Xvfb
of the test's own), the game running natively on it, played through the scenario every desktop
shares with the X server's test keyboard and mouse, which weston takes as its own. Where each
window is and which lies on top comes from weston's scene graph (`weston-debug scene-graph`,
weston started with --debug); what the player sees is read back from the X server.

    bajo_weston.py GARROFO3 [FOLDER]

With FOLDER the screenshots are left there as PNG files. Exits 77 (CTest's skip) when weston is
missing."""
import os
import re
import subprocess
import sys
import time

from Xlib import X
from Xlib.ext import xtest

from escenario import MENU, principal, tamano
from wayland import SOCKET, EscritorioWayland
from xvfb_propio import PANTALLA, PLAZO_DE_ARRANQUE, esperar, terminar

TITULO = {"diario": "Diario de Mr. Davavezi", "teclas": "Teclas"}


class Vista:
    """A window as weston's scene graph tells it: its title, application, place and client area."""

    def __init__(self, que):
        self.que = que
        m = re.search(r"top-level window '(.*)' of (\S+),", que)
        self.titulo, self.app = (m.group(1), m.group(2)) if m else (None, None)
        self.marco = self.cliente = None


def leer_escena(entorno):
    """Every view, topmost first (weston lists its layers and their views top to bottom)."""
    try:
        texto = subprocess.run(["weston-debug", "scene-graph"], env=entorno, capture_output=True, text=True,
                               timeout=10).stdout
    except subprocess.TimeoutExpired:
        return []
    vistas = []
    for linea in texto.splitlines():
        if m := re.match(r"\tView \d+ \((.*)\):$", linea):
            vistas.append(Vista(m.group(1)))
        elif vistas and (m := re.match(r"\t\tposition: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", linea)):
            vistas[-1].marco = tuple(map(int, m.groups()))
        elif vistas and (m := re.match(r"\t\t\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]", linea)):
            # The client area: Qt's frame round it has a shadow, the area itself is opaque.
            vistas[-1].cliente = tuple(map(int, m.groups()))
    return vistas


def del_menu(r):
    """Whether a client area has the title menu's shape, at whatever zoom."""
    return abs(tamano(r)[0] * MENU[1] - tamano(r)[1] * MENU[0]) <= 0.02 * MENU[0] * tamano(r)[1]


class Weston(EscritorioWayland):
    programas = ("weston", "Xvfb")
    repetir_si_no_carga = True

    def arrancar(self):
        # No animations: a window growing into place would take clicks at other spots.
        ajustes = os.path.join(self.tmp, "weston.ini")
        with open(ajustes, "w") as f:
            f.write("[core]\nidle-time=0\n[shell]\nanimation=none\nclose-animation=none\n"
                    "startup-animation=none\nfocus-animation=none\n")
        p = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--config=" + ajustes, "--debug",
             "--width=%d" % PANTALLA[0], "--height=%d" % PANTALLA[1], "--socket=" + SOCKET],
            env=dict(self.env(), DISPLAY=":" + self.numero), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        # Up once its desktop shell has put the panel on the screen.
        if not esperar(lambda: any("panel" in v.que for v in self.vistas()), "weston en marcha, con su panel",
                       PLAZO_DE_ARRANQUE):
            terminar([p])
            return None
        self.entrar_el_puntero()
        return [p]

    def entrar_el_puntero(self):
        """Weston's X11 backend follows the pointer from the moment it enters weston's window. On a
        quiet machine weston's window may come up under a pointer that never crosses into it, and
        every later move is lost: a click then lands where weston last saw the pointer, on its
        panel's launcher. So the pointer is taken onto a small window of the test's own and that
        window removed: the pointer enters weston's window under it, as a hand coming in would."""
        pantalla = self.d.screen()
        tapa = self.raiz.create_window(0, 0, 16, 16, 0, pantalla.root_depth, override_redirect=True)
        tapa.map()
        tapa.raise_window()
        self.d.sync()
        time.sleep(0.2)
        xtest.fake_input(self.d, X.MotionNotify, x=8, y=8)
        self.d.sync()
        time.sleep(0.2)
        tapa.destroy()
        self.d.sync()
        time.sleep(0.2)
        xtest.fake_input(self.d, X.MotionNotify, x=PANTALLA[0] - 4, y=PANTALLA[1] - 4)
        self.d.sync()
        time.sleep(0.2)

    def vistas(self):
        return leer_escena(self.entorno_del_juego())

    def ventana(self, titulo):
        """The game's window of that title, once weston has placed it on the screen."""
        return next((v for v in self.vistas() if v.app == "es.pelufrax.garrofo3" and v.titulo == titulo
                     and v.marco and v.marco[0] >= 0 and v.marco[1] >= 0), None)

    # The title menu and the game window share their title; the menu's shape tells them apart.
    def menu(self):
        v = self.ventana("Garrofo 3")
        return v.cliente if v and v.cliente and del_menu(v.cliente) else None

    def juego(self):
        v = self.ventana("Garrofo 3")
        return v.cliente if v and v.cliente and not del_menu(v.cliente) else None

    def marco(self):
        v = self.ventana("Garrofo 3")
        return v and v.cliente and not del_menu(v.cliente) and v.marco

    def a_pantalla_completa(self):
        v = self.ventana("Garrofo 3")
        return v is not None and v.marco == (0, 0) + PANTALLA

    def ventana_aparte(self, cual):
        return self.ventana(TITULO[cual]) is not None


if __name__ == "__main__":
    sys.exit(principal(Weston, sys.argv[1:], "bajo_weston.py GARROFO3 [CARPETA]"))
