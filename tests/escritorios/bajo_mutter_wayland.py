#!/usr/bin/python3
"""The game on Wayland under GNOME's compositor: mutter nested, its output one window on an Xvfb
of the test's own, and the game running natively on it, played through the scenario every desktop
shares with the X server's test keyboard and mouse, which mutter takes as its own. Mutter tells no
one where its windows are: they are found by the game's own pixels, read back from the X server.

    bajo_mutter_wayland.py GARROFO3 [FOLDER]

With FOLDER the screenshots are left there as PNG files. Exits 77 (CTest's skip) when mutter,
Xvfb or dbus-run-session is missing."""
import subprocess
import sys

from Xlib import X
from Xlib.ext import xtest

from escenario import principal
from wayland import SOCKET, PorSuDibujo
from xvfb_propio import PANTALLA, terminar


class Mutter(PorSuDibujo):
    programas = ("mutter", "Xvfb", "dbus-run-session")

    def arrancar(self):
        # Settings from memory, no session manager; the nested output as large as the X screen.
        p = subprocess.Popen(
            ["dbus-run-session", "--", "mutter", "--wayland", "--nested", "--no-x11",
             "--wayland-display=" + SOCKET, "--sm-disable"],
            env=dict(self.env(), DISPLAY=":" + self.numero, GSETTINGS_BACKEND="memory",
                     MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % PANTALLA),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        if not self.salida_en_pantalla("mutter"):
            terminar([p])
            return None
        # Mutter draws the pointer where it last saw it move inside its output.
        xtest.fake_input(self.d, X.MotionNotify, x=PANTALLA[0] // 2, y=PANTALLA[1] // 2)
        self.reposo()
        return [p]


if __name__ == "__main__":
    sys.exit(principal(Mutter, sys.argv[1:], "bajo_mutter_wayland.py GARROFO3 [CARPETA]"))
