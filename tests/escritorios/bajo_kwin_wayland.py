#!/usr/bin/python3
"""The game on Wayland under KDE's compositor: kwin_wayland nested, its output one window on an
Xvfb of the test's own, and the game running natively on it. Played as a person would with the X
server's test keyboard and mouse, which KWin takes as its own; what the player sees is read back
from the X server. KWin's empty output is black, as the game's own background is, so a window is
found by its title bar, which KWin draws light and as wide as the window; below it lies the
client area, its height the one the window has at 1x.

    bajo_kwin_wayland.py GARROFO3 [FOLDER]

With FOLDER the screenshots are left there as PNG files, to look at. Exits 77 (CTest's skip)
when kwin_wayland, Xvfb or dbus-run-session is missing."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import bajo_mutter_wayland
from bajo_mutter_wayland import distinto, negros, tamano
from bajo_weston import SIN_CAMBIOS, blancos, colores, esperar, parecido
from xvfb_propio import CARGAR, PANTALLA, PARTIDA, Fallos, arrancar_xvfb, diario_dentro, falta, tecla, terminar

SALIR = (144, 244)  # the middle of "Salir" in the title menu at 1x, client pixels
# The client areas at 1x by their width, which the title bar above them shows: the title menu
# and the game window.
ALTO = {432: 296, 703: 519}
MENU, JUEGO = 432, 703


def claro(datos, i):
    """Pixel `i` is as light as KWin's title bars (the game's greys and pictures are darker)."""
    i *= 4
    return datos[i] > 200 and datos[i + 1] > 200 and datos[i + 2] > 200


def barra_de_titulo(datos):
    """The title bar highest on the screen (x0, y0, x1, y1), or None: the first row with a light
    run at least 100 pixels long, then to the pixel down its left side and along its middle row,
    below its rounded corners."""
    ancho, alto = PANTALLA
    for y in range(0, alto, 2):
        fila = [x for x in range(0, ancho, 4) if claro(datos, y * ancho + x)]
        if len(fila) < 25 or fila[-1] - fila[0] < 100:
            continue
        lado = fila[0] + 12
        y0 = next((v for v in range(max(0, y - 2), alto) if claro(datos, v * ancho + lado)), y)
        y1 = next((v for v in range(y0, alto) if not claro(datos, v * ancho + lado)), alto)
        medio = (y0 + y1) // 2 * ancho
        x0 = next((x for x in range(max(0, fila[0] - 8), ancho) if claro(datos, medio + x)), fila[0])
        x1 = next((x for x in range(min(ancho, fila[-1] + 8) - 1, 0, -1) if claro(datos, medio + x)), fila[-1]) + 1
        return x0, y0, x1, y1
    return None


def muestra_escalada(lleno, cliente, r, z, origen):
    """The share of points of `r` (a part of the game at 1x, left, top, width, height) that the
    windowed capture `cliente` and the full-screen capture `lleno` show alike, `lleno` being the
    game drawn at zoom `z` from `origen` on the screen."""
    x, y, ancho, alto = r
    puntos = [(u, v) for v in range(y + 2, y + alto - 2, 6) for u in range(x + 2, x + ancho - 2, 6)]
    iguales = 0
    for u, v in puntos:
        a = (v * cliente.ancho + u) * 4
        b = ((origen[1] + int((v + 0.5) * z)) * lleno.ancho + origen[0] + int((u + 0.5) * z)) * 4
        iguales += sum(abs(cliente.datos[a + k] - lleno.datos[b + k]) for k in range(3)) < 48
    return iguales / len(puntos)


def sin_barra(c, x0, y0, ancho):
    """Nothing like a title bar just above a side window whose top left corner is (x0, y0) on
    capture `c`: drawn inside the game it has none. A window of its own would get KWin's, and its
    button to minimise the window the game waits for, which no flag of the game can take away."""
    return blancos(c.parte(x0 + 8, y0 - 24, ancho - 16, 16)) < 0.5


class Escritorio(bajo_mutter_wayland.Escritorio):
    """Mutter's desktop, but KWin's empty screen is black like the game's background: a window is
    found by its light title bar instead."""

    def ventana(self):
        """The frame (x0, y0, x1, y1) of the window whose title bar is highest on the screen, and its
        client area, None when the title bar is not as wide as one of the game's windows at 1x."""
        barra = barra_de_titulo(self.pantalla().datos)
        if not barra:
            return None
        x0, y0, x1, y1 = barra
        alto = ALTO.get(x1 - x0)
        if alto is None:
            return (x0, y0, x1, y1), None
        return (x0, y0, x1, y1 + alto), (x0, y1, x1, y1 + alto)


def de_ancho(ancho):
    return lambda v: v[1] is not None and tamano(v[1])[0] == ancho


def main():
    programa = os.path.abspath(sys.argv[1])
    carpeta = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    if falta("kwin_wayland", "Xvfb", "dbus-run-session"):
        return 77
    if carpeta:
        os.makedirs(carpeta, exist_ok=True)
    exigir = Fallos()

    with tempfile.TemporaryDirectory() as tmp:
        runtime = os.path.join(tmp, "runtime")
        os.mkdir(runtime, 0o700)
        # Debian gives kwin_wayland the file capability CAP_SYS_RESOURCE, and where the bounding
        # set lacks it (a container) the kernel refuses to run it at all. A copy without it runs the
        # same; it keeps the name, by which KWin's own Qt platform plugin knows it is in KWin.
        os.mkdir(os.path.join(tmp, "bin"))
        kwin = os.path.join(tmp, "bin", "kwin_wayland")
        shutil.copyfile(shutil.which("kwin_wayland"), kwin)
        os.chmod(kwin, 0o755)
        xvfb, d, numero = arrancar_xvfb()
        if d is None:
            print("Xvfb no ha arrancado")
            return 1
        procesos = [xvfb]
        base = dict(os.environ, HOME=tmp, XDG_CONFIG_HOME=tmp + "/config", XDG_DATA_HOME=tmp + "/data",
                    XDG_CACHE_HOME=tmp + "/cache", XDG_RUNTIME_DIR=runtime)
        for v in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "SESSION_MANAGER",
                  "KDE_FULL_SESSION", "DBUS_SESSION_BUS_ADDRESS"):
            base.pop(v, None)
        try:
            # A session bus of its own; nothing of a Plasma session; the output as large as the X
            # screen, painted with QPainter, which costs a shared machine less than software OpenGL.
            compositor = subprocess.Popen(
                ["dbus-run-session", "--", kwin, "--x11-display", ":" + numero, "--socket", "garrofo-prueba",
                 "--width", str(PANTALLA[0]), "--height", str(PANTALLA[1]), "--no-lockscreen",
                 "--no-global-shortcuts", "--no-kactivities"],
                env=dict(base, DISPLAY=":" + numero, KWIN_COMPOSE="Q"),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
            procesos.append(compositor)
            e = Escritorio(d, carpeta)

            # Up once it takes clients and its output is on the X screen.
            def salida():
                hijos = d.screen().root.query_tree().children
                return (os.path.exists(os.path.join(runtime, "garrofo-prueba"))
                        and any(h.get_geometry().width == PANTALLA[0] for h in hijos if h.get_attributes().map_state))

            if not esperar(salida, 20):
                print("kwin_wayland no ha arrancado")
                return 1
            e.reposo()
            with open(os.path.join(tmp, "partida"), "wb") as f:
                f.write(PARTIDA)
            juego = subprocess.Popen([programa], cwd=tmp,
                                     env=dict(base, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY="garrofo-prueba"),
                                     start_new_session=True)
            procesos.append(juego)

            # The title menu, painted, under KWin's title bar.
            menu = e.asentada(de_ancho(MENU), 20)
            if not exigir(menu, "el menú no sale"):
                return 1
            print("el menú, en", menu[1])
            exigir(colores(e.quieta(menu[1], "1-menu").datos) > 40, "el menú no se ve pintado")
            # "Cargar", again while the menu is still the menu: a click that comes while KWin is
            # still settling a new window may reach nothing, and a player would click again.
            for _ in range(3):
                e.clic(menu[1][0] + CARGAR[0], menu[1][1] + CARGAR[1])
                ventanal = e.asentada(de_ancho(JUEGO), 5)
                if ventanal:
                    break
            if not exigir(ventanal, "«Cargar» no carga la partida"):
                return 1
            cliente = ventanal[1]
            print("el juego, en", cliente)
            e.quieta(cliente, "2-juego")

            # Windowed, the diary is drawn inside the game, in the middle of its client area. A
            # click beside it, on the game, reaches nothing, and Escape still closes it.
            e.tecla("m")
            e.tecla("End")
            e.tecla("Return")
            ancho, alto = 291, 405
            x0, y0 = cliente[0] + (tamano(cliente)[0] - ancho) // 2, cliente[1] + (tamano(cliente)[1] - alto) // 2
            hoja = (x0 + 8, y0 + 8, ancho - 16, alto - 80)
            pagina = esperar(lambda: (lambda c: c if blancos(c) > 0.5 else None)(e.pantalla().parte(*hoja)), 5)
            if exigir(pagina, "en ventana, el diario no se ve en medio del juego"):
                e.pantalla("3-diario-en-ventana")
                for lado in ((x0 - 14, y0 + 8, 8, alto - 16), (x0 + ancho + 6, y0 + 8, 8, alto - 16)):
                    exigir(blancos(e.pantalla().parte(*lado)) < 0.2, "en ventana, el diario no está centrado en el juego")
                exigir(sin_barra(e.pantalla(), x0, y0, ancho), "en ventana, el diario tiene barra de título propia")
                e.clic(cliente[2] - 20, cliente[1] + 20)
                exigir(parecido(e.pantalla().parte(*hoja), pagina) > 0.95,
                       "en ventana, tras un clic al lado el diario no se ve")
                e.tecla("Escape")
                exigir(esperar(lambda: blancos(e.pantalla().parte(*hoja)) < 0.3, 3), "en ventana, Escape no cierra el diario")
            en_ventana = e.quieta(cliente, "4-juego")

            # Full screen: no title bar, and the game, at the zoom that fits it to the output, in
            # its middle: its pictures there, and KWin's black beside them.
            z = min(PANTALLA[0] / JUEGO, PANTALLA[1] / ALTO[JUEGO])
            origen = ((PANTALLA[0] - int(JUEGO * z)) // 2, (PANTALLA[1] - int(ALTO[JUEGO] * z)) // 2)

            def completa(nombre):
                def llena():
                    c = e.pantalla()
                    return c if (negros(c.parte(0, 0, PANTALLA[0], 6)) > 0.95
                                 and all(muestra_escalada(c, en_ventana, r, z, origen) > 0.85
                                         for _, r in SIN_CAMBIOS[:2])) else None
                return esperar(llena, 5) and e.quieta((0, 0) + PANTALLA, nombre)

            def fuera(paso):
                """Out of full screen: the window where it was before, the size it had."""
                v = e.asentada(lambda v: v[1] is not None)
                if exigir(v and v[1] == cliente, "%s: fuera de pantalla completa el juego está en %s, no en %s"
                          % (paso, v and v[1], cliente)):
                    return e.quieta(v[1], paso)
                return None

            # F11 and F11 again: the windowed game as it was, where it was, every pixel of it.
            e.tecla("F11")
            exigir(completa("5-pantalla-completa"), "F11 no llena la salida de KWin con el juego")
            e.tecla("F11")
            ahora = fuera("6-fuera-de-pantalla-completa")
            if ahora:
                otros = [] if ahora.datos == en_ventana.datos else [
                    (i % ahora.ancho, i // ahora.ancho) for i in range(ahora.ancho * ahora.alto)
                    if distinto(ahora.datos, en_ventana.datos, i)]
                exigir(not otros, "tras F11 F11 el juego no se ve como antes: %d píxeles distintos, entre %s y %s"
                       % (len(otros), min(otros, default=None), max(otros, default=None)))

            # Full screen, from F11 pressed three times at once, each before the compositor has
            # answered the one before: the last is the one that counts. Then the diary inside it:
            # Mirar, the last thing to point at (the diary), Intro.
            for _ in range(3):
                tecla(e.d, "F11")
            lleno = completa("7-pantalla-completa")
            if not exigir(lleno, "F11 no vuelve a llenar la salida de KWin"):
                return 1
            e.tecla("m")
            e.tecla("End")
            e.tecla("Return")
            x0, y0, ancho, alto = diario_dentro()
            area = (x0 + 16, y0 + 16, ancho - 32, alto - 120)
            visto = esperar(lambda: (lambda c: c if blancos(c) > 0.5 else None)(e.pantalla().parte(*area)), 5)
            if exigir(visto, "no se ve la página del diario en medio del juego"):
                exigir(sin_barra(e.pantalla("8-diario"), x0, y0, ancho), "el diario tiene barra de título propia")
                exigir(parecido(visto, lleno.parte(*area)) < 0.5, "donde va el diario se ve el juego")

                # A click on the game's black margin beside it reaches nothing: the diary stays, with the keys.
                e.clic(PANTALLA[0] - 60, PANTALLA[1] // 2)
                time.sleep(0.5)
                tras_clic = e.pantalla("9-diario-tras-clic").parte(*area)
                exigir(parecido(tras_clic, visto) > 0.95, "tras un clic en el juego el diario no se ve")
                e.tecla("Right")
                otra = esperar(lambda: (lambda c: c if parecido(c, tras_clic) < 0.98 else None)(
                    e.pantalla().parte(*area)), 3)
                exigir(otra and blancos(otra) > 0.5, "tras un clic en el juego → no pasa la página del diario")
                e.pantalla("10-diario-pagina-siguiente")
                e.tecla("Escape")
                exigir(esperar(lambda: blancos(e.pantalla().parte(*area)) < 0.3, 3),
                       "tras un clic en el juego Escape no cierra el diario")
                e.pantalla("11-sin-diario")

            def como_antes(ahora, tras):
                """What the diary changed nothing of drawn as before, at 1x, where it was in the window."""
                for nombre, r in SIN_CAMBIOS:
                    exigir(parecido(ahora.parte(*r), en_ventana.parte(*r)) > 0.97,
                           "tras %s, fuera de pantalla completa %s no se ve como antes" % (tras, nombre))

            # Out of full screen: the windowed game, and what the diary changed nothing of, as before.
            e.tecla("F11")
            ahora = fuera("12-fuera-tras-el-diario")
            if ahora:
                como_antes(ahora, "el diario")

            # Full screen kept through "Menú" and "Jugar", the game window hidden meanwhile, and out
            # of it the windowed size again. Not its place: shown anew full screen, the window has
            # no windowed place for KWin to give back, and KWin chooses one.
            e.tecla("F11")
            if exigir(completa("13-pantalla-completa"), "F11 no vuelve a llenar la salida de KWin"):
                e.tecla("Escape")
                # The title menu at the zoom of full screen, wider than at 1x; "Jugar" has the keyboard.
                if exigir(e.asentada(lambda v: v[1] is None and v[0][2] - v[0][0] > MENU), "Escape no va al menú"):
                    e.pantalla("14-menu-ampliado")
                    e.tecla("Return")
                    exigir(completa("15-jugar-en-pantalla-completa"),
                           "tras «Menú» y «Jugar» el juego no sigue en pantalla completa")
                    e.tecla("F11")
                    v = e.asentada(lambda v: v[1] is not None)
                    if exigir(v and tamano(v[1]) == tamano(cliente),
                              "tras «Jugar», fuera de pantalla completa mide %s, no %s" % (v and tamano(v[1]), tamano(cliente))):
                        como_antes(e.quieta(v[1], "16-fuera-tras-jugar"), "«Jugar»")

            # The game's own way out: "Menú" (Escape), then "Salir", with status 0.
            e.tecla("Escape")
            menu = e.asentada(de_ancho(MENU))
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
