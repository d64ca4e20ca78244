#!/usr/bin/python3
"""The game on Wayland under KDE's compositor: kwin_wayland nested, its output one window on an
Xvfb of the test's own, and the game running natively on it, played through the scenario every
desktop shares with the X server's test keyboard and mouse, which KWin takes as its own. The
game's windows are found by the game's own pixels, read back from the X server: KWin draws its
title bars round them in whatever look the desktop's theme gives.

    bajo_kwin_wayland.py GARROFO3 [FOLDER]

With FOLDER the screenshots are left there as PNG files. Exits 77 (CTest's skip) when
kwin_wayland, Xvfb or dbus-run-session is missing."""
import os
import shutil
import subprocess
import sys

from escenario import principal
from wayland import SOCKET, PorSuDibujo
from xvfb_propio import PANTALLA, terminar


class KWin(PorSuDibujo):
    programas = ("kwin_wayland", "Xvfb", "dbus-run-session")
    # F11 F11 gives the window back where it was. Not after "Menú" and "Jugar": shown anew full
    # screen, the window has no windowed place for KWin to give back, and KWin chooses one.
    devuelve_el_sitio = True

    def arrancar(self):
        # Debian gives kwin_wayland the file capability CAP_SYS_RESOURCE, and where the bounding
        # set lacks it (a container) the kernel refuses to run it at all. A copy without it runs the
        # same; it keeps the name, by which KWin's own Qt platform plugin knows it is in KWin.
        os.mkdir(os.path.join(self.tmp, "bin"))
        kwin = os.path.join(self.tmp, "bin", "kwin_wayland")
        shutil.copyfile(shutil.which("kwin_wayland"), kwin)
        os.chmod(kwin, 0o755)
        # A session bus of its own; nothing of a Plasma session; the output as large as the X
        # screen, painted with QPainter, which costs a shared machine less than software OpenGL.
        p = subprocess.Popen(
            ["dbus-run-session", "--", kwin, "--x11-display", ":" + self.numero, "--socket", SOCKET,
             "--width", str(PANTALLA[0]), "--height", str(PANTALLA[1]), "--no-lockscreen",
             "--no-global-shortcuts", "--no-kactivities"],
            env=dict(self.env(), DISPLAY=":" + self.numero, KWIN_COMPOSE="Q"),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        if not self.salida_en_pantalla("kwin_wayland"):
            terminar([p])
            return None
        self.reposo()
        return [p]


if __name__ == "__main__":
    sys.exit(principal(KWin, sys.argv[1:], "bajo_kwin_wayland.py GARROFO3 [CARPETA]"))
