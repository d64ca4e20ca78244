"""What the desktop tests share: the screen they make, the saved game they load, and an X server
of their own."""
import os
import random
import subprocess
import time

from Xlib import display

PANTALLA = (1920, 1080)
# A saved game with the diary in hand: "Cargar" in the title menu brings it back.
PARTIDA = b'2\r\n"Biblia"\r\n"Diario"\r\n0,#FALSE#,0,0,0,1\r\n'
CARGAR = (132, 276)  # the middle of "Cargar" in the title menu at 1x, client pixels


def diario_dentro():
    """Where the diary is drawn inside the full-screen game on Wayland (left, top, width, height):
    its 291 x 405 at the zoom that fits the game's 703 x 519 to the screen, in the middle."""
    z = min(PANTALLA[0] / 703, PANTALLA[1] / 519)
    ancho, alto = int(291 * z), int(405 * z)
    return (PANTALLA[0] - ancho) // 2, (PANTALLA[1] - alto) // 2, ancho, alto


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
        fin = time.monotonic() + 10
        while time.monotonic() < fin and xvfb.poll() is None:
            d = conectar(":" + numero)
            if d:
                return xvfb, d, numero
            time.sleep(0.05)
        if xvfb.poll() is None:
            os.killpg(xvfb.pid, 15)
    return None, None, None
