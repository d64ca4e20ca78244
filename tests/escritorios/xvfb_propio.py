"""What the desktop tests share: the screen they make, the saved game they load, an X server of
their own, the test keyboard and mouse on it, the waits, and the tally of what failed."""
import os
import random
import shutil
import subprocess
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

PANTALLA = (1920, 1080)
# A saved game with the diary in hand: "Cargar" in the title menu brings it back.
PARTIDA = b'2\r\n"Biblia"\r\n"Diario"\r\n0,#FALSE#,0,0,0,1\r\n'
CARGAR = (132, 276)  # the middle of "Cargar" in the title menu at 1x, client pixels
# How long to wait for what a compositor and the game do on a loaded 2-core machine: a window
# mapped, the keyboard given, a picture painted; the compositor itself and the first window, longer.
PLAZO = 30
PLAZO_DE_ARRANQUE = 60


def esperar(que, cosa, segundos=PLAZO, paso=0.05):
    """What `que()` gives once it gives something; None when `segundos` pass first, saying
    that `cosa` did not come."""
    fin = time.monotonic() + segundos
    while True:
        r = que()
        if r:
            return r
        if time.monotonic() >= fin:
            print("esperado %g s: %s" % (segundos, cosa))
            return None
        time.sleep(paso)


def asentado(que, cosa, segundos=PLAZO, paso=0.3):
    """What `que()` gives once two looks `paso` seconds apart agree on it: on a busy machine a
    compositor and the game may still be moving or resizing a window."""
    antes = [None]

    def igual():
        r = que()
        quieto = r is not None and r == antes[0]
        antes[0] = r
        return r if quieto else None

    return esperar(igual, cosa + ", quieto", segundos, paso)


def conectar(nombre):
    try:
        return display.Display(nombre)
    except Exception:
        return None


def arrancar_xvfb():
    """An X server on a display number of its own; another test's may hold the one it tries."""
    for _ in range(8):
        numero = str(random.randrange(100, 1000))
        xvfb = subprocess.Popen(["Xvfb", ":" + numero, "-screen", "0", "%dx%dx24" % PANTALLA, "-nolisten", "tcp"],
                                stderr=subprocess.DEVNULL, start_new_session=True)
        d = esperar(lambda: xvfb.poll() is not None or conectar(":" + numero), "Xvfb :" + numero)
        if d is not None and d is not True:
            return xvfb, d, numero
        if xvfb.poll() is None:
            os.killpg(xvfb.pid, 15)
    return None, None, None


def tecla(d, nombre, *mods, pausa=0.15):
    """The key `nombre` pressed and let go on the X server's test keyboard, with `mods` held."""
    codigos = [d.keysym_to_keycode(XK.string_to_keysym(m)) for m in mods]
    codigo = d.keysym_to_keycode(XK.string_to_keysym(nombre))
    for c in codigos:
        xtest.fake_input(d, X.KeyPress, c)
    xtest.fake_input(d, X.KeyPress, codigo)
    xtest.fake_input(d, X.KeyRelease, codigo)
    for c in reversed(codigos):
        xtest.fake_input(d, X.KeyRelease, c)
    d.sync()
    time.sleep(pausa)


def clic(d, x, y):
    """A left click at (x, y) of the screen, the pointer there a moment first, as a hand does."""
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)
    d.sync()
    time.sleep(0.15)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    time.sleep(0.15)


def falta(*programas):
    """The first of `programas` not installed, said as the reason to skip the test; None if none."""
    for p in programas:
        if not shutil.which(p):
            print("sin %s: no se prueba" % p)
            return p
    return None


class Fallos:
    """What a run found wrong: each check says so on the spot, and the run ends with the count."""

    def __init__(self):
        self.lista = []

    def __call__(self, cond, que):
        if not cond:
            self.lista.append(que)
            print("FALLO:", que)
        return cond

    def __len__(self):
        return len(self.lista)

    def estado(self):
        print("bien" if not self.lista else "%d fallos" % len(self.lista))
        return 1 if self.lista else 0


def terminar(procesos):
    """Each process started in a session of its own ends with its whole group, the last first:
    a compositor goes with its D-Bus session."""
    for p in reversed(procesos):
        if p.poll() is None:
            os.killpg(p.pid, 15)
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, 9)
                p.wait()
