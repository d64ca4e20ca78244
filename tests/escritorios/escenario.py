"""What a player does on every desktop, with its checks, written once: the title menu, "Cargar",
the diary and the keys box over the windowed game, full screen and back, the diary and the keys
box over the full-screen game, full screen kept through "Menú" and "Jugar", and the way out.

Each desktop test gives an `Escritorio`: how its compositor starts, and how the game's windows and
the boxes over them are found there (what the window manager or compositor tells, or the game's
own pixels). Side windows are windows of their own on X11 and drawn inside the game on Wayland;
the checks ask the desktop, never the look of its decorations."""
import os
import subprocess
import sys
import tempfile
import time

from capturas import Captura, blancos, colores, mas_claros, muestra_escalada, parecido, pixeles_distintos
from xvfb_propio import (CARGAR, PANTALLA, PARTIDA, PLAZO, PLAZO_DE_ARRANQUE, Fallos, arrancar_xvfb, asentado,
                         clic, esperar, falta, tecla, terminar)

CLIENTE = (703, 519)  # the game window's client area at 1x, the zoom a first start takes here
MENU = (432, 296)     # the title menu's
SALIR = (144, 244)    # the middle of "Salir" in the title menu at 1x, client pixels
# Parts of the game window's 1x layout that stay as they were through a box's opening, client
# pixels (left, top, width, height): pictures, a label and the list's empty lower part.
SIN_CAMBIOS = (("la escena", (8, 8, 545, 397)), ("los verbos", (8, 456, 640, 56)),
               ("«Objetos»", (600, 56, 65, 17)), ("la lista", (586, 120, 93, 140)))
NOMBRE = {"diario": "el diario", "teclas": "la lista de teclas"}
DIARIO = (291, 405)   # the diary's client area at 1x


def tamano(r):
    return r[2] - r[0], r[3] - r[1]


def zoom(juego):
    """The zoom the game window `juego` (x0, y0, x1, y1) is drawn at, by its width."""
    return tamano(juego)[0] / CLIENTE[0]


def completo():
    """The game at full screen: the zoom that fits it to the screen, and where it is drawn."""
    z = min(PANTALLA[0] / CLIENTE[0], PANTALLA[1] / CLIENTE[1])
    ancho, alto = int(CLIENTE[0] * z), int(CLIENTE[1] * z)
    x, y = (PANTALLA[0] - ancho) // 2, (PANTALLA[1] - alto) // 2
    return z, (x, y, x + ancho, y + alto)


def en_medio(juego, tam):
    """A box of `tam` at 1x drawn in the middle of the game `juego`, at its zoom (x0, y0, x1, y1)."""
    z = zoom(juego)
    ancho, alto = int(tam[0] * z), int(tam[1] * z)
    x, y = (juego[0] + juego[2] - ancho) // 2, (juego[1] + juego[3] - alto) // 2
    return x, y, x + ancho, y + alto


class Escritorio:
    """The hooks a desktop gives the scenario. Rectangles are (x0, y0, x1, y1) on the screen."""
    programas = ()                      # what must be installed, else the test is skipped
    devuelve_el_sitio = False           # F11 F11 gives the window back where it was
    devuelve_el_sitio_tras_menu = False  # and so after "Menú" and "Jugar" at full screen
    repetir_si_no_carga = False         # clicks may reach nothing of a new window: the run again
    # F11 pressed again before the compositor has answered counts: the game holds it for the
    # answer on Wayland; on X11 it asks at once, and KWin loses the quick ones.
    f11_de_golpe = True
    centra_a_pantalla_completa = True   # the boxes over the full-screen game in its middle
    cajas_dentro = False                # the boxes drawn inside the game, not windows of their own

    def __init__(self, d, numero, tmp, carpeta, exigir):
        self.d, self.raiz, self.numero, self.tmp, self.carpeta, self.exigir = (
            d, d.screen().root, numero, tmp, carpeta, exigir)

    # What each desktop says of itself.
    def arrancar(self):
        """The compositor's processes, started and taking clients; None when it does not come up."""
        raise NotImplementedError

    def entorno_del_juego(self):
        raise NotImplementedError

    def menu(self):
        """The title menu's client area on show, or None."""
        raise NotImplementedError

    def juego(self):
        """The game window's client area on show, or None."""
        raise NotImplementedError

    def a_pantalla_completa(self):
        raise NotImplementedError

    def caja(self, cual, juego):
        """Where box `cual` ("diario" or "teclas") is on show over the game window `juego`, or None."""
        raise NotImplementedError

    def descentrada(self, cual, caja, juego):
        """None when box `cual` at `caja` is centred on the game; else how it is off."""
        raise NotImplementedError

    def ventana_aparte(self, cual):
        """Whether box `cual`, to be drawn inside the game, came as a window of its own, where the
        compositor tells."""
        return False

    def delante(self, cual, caja, antes):
        """Box `cual` still in front with the keyboard; `antes` is how it looked."""
        raise NotImplementedError

    def teclado_en_el_juego(self):
        """Whether the game window has the keyboard, where the desktop can tell."""
        return True

    def marco(self):
        """The game window with the decoration round it, or None where the desktop cannot tell."""
        return None

    def maximizar(self, si):
        """The window manager's maximise (or back); False where a test cannot ask for it."""
        return False

    def salir(self):
        """The way out a player takes on this desktop."""
        raise NotImplementedError

    def comprobar_menu(self, menu):
        """Whatever more the desktop can tell of the title menu."""

    def comprobar_caja(self, cual, juego):
        """Whatever more the desktop can tell of a box over the full-screen game."""

    # The same on every desktop.
    def pantalla(self, nombre=None):
        return self.captura((0, 0) + PANTALLA, nombre)

    def captura(self, rect, nombre=None):
        x0, y0, x1, y1 = max(0, rect[0]), max(0, rect[1]), min(PANTALLA[0], rect[2]), min(PANTALLA[1], rect[3])
        c = Captura(self.raiz, x0, y0, x1 - x0, y1 - y0)
        if self.carpeta and nombre:
            c.guardar(os.path.join(self.carpeta, nombre + ".png"))
        return c

    def quieta(self, rect, nombre=None):
        """What the screen shows in `rect` once two looks in a row find it the same."""
        ultima = [None]

        def igual():
            c = self.captura(rect)
            antes, ultima[0] = ultima[0], c
            return c if antes and len(c.datos) == len(antes.datos) and parecido(c.datos, antes.datos, 7) > 0.999 else None

        c = esperar(igual, "el dibujo en %s, quieto" % (rect,), PLAZO, 0.2) or ultima[0]
        if self.carpeta and nombre:
            c.guardar(os.path.join(self.carpeta, nombre + ".png"))
        return c

    def tecla(self, nombre, *mods):
        tecla(self.d, nombre, *mods, pausa=0.2)

    def clic(self, x, y):
        clic(self.d, x, y)


def cargar(e, menu):
    """ "Cargar" in the title menu: the game window. Again while the menu is still the menu: a
    click that comes while a compositor is still settling a new window may reach nothing, and a
    player would click again."""
    for _ in range(3):
        ahora = e.menu()
        if ahora and tamano(ahora) == tamano(menu):
            menu = ahora
        e.clic(menu[0] + CARGAR[0], menu[1] + CARGAR[1])
        juego = asentado(lambda: (lambda j: j if j and tamano(j) == CLIENTE else None)(e.juego()),
                         "el juego en ventana tras «Cargar»", PLAZO / 3)
        if juego:
            return juego
    return None


def caja_sobre_el_juego(e, exigir, cual, juego, completa, nombre):
    """Box `cual` opened over the game window `juego` (Mirar, the last thing to point at, Intro for
    the diary; F1 for the keys): in its middle; a click on the game beside it reaches nothing, the
    box stays in front with the keys; the diary's → turns its page; Escape closes it."""
    debajo = e.quieta(juego)
    if cual == "diario":
        e.tecla("m")
        e.tecla("End")
        e.tecla("Return")
    else:
        e.tecla("F1")
    que = "%s %s" % (NOMBRE[cual], "a pantalla completa" if completa else "en ventana")
    caja = esperar(lambda: e.caja(cual, juego), que)
    if not exigir(caja, "%s no se abre" % que):
        return
    print(que, "en", caja)
    # Where the compositor first puts a window of its own the game may move it a moment later.
    mirar = e.centra_a_pantalla_completa or not completa
    if mirar and not esperar(lambda: not e.descentrada(cual, e.caja(cual, juego) or caja, juego), "%s centrada" % que):
        exigir(False, "%s no está centrada sobre el juego: %s" % (que, e.descentrada(cual, caja, juego)))
    caja = e.caja(cual, juego) or caja
    exigir(not e.ventana_aparte(cual), "%s sale como ventana aparte" % que)
    barra = e.cajas_dentro and (caja[0] + 8, caja[1] - 24, caja[2] - 8, caja[1] - 8)
    sobre = barra and e.captura(barra)
    # A window just mapped may show nothing for a moment.
    visto = esperar(lambda: (lambda c: c if colores(c.datos) > 3 else None)(e.quieta(caja)), "%s pintada" % que)
    if not exigir(visto, "%s no se ve pintada" % que):
        return
    e.quieta(caja, nombre)
    # The game's black margin, right of the list, at the window's middle height.
    e.clic(juego[2] - 10, (juego[1] + juego[3]) // 2)
    exigir(esperar(lambda: e.delante(cual, caja, visto), "%s delante tras un clic en el juego" % que),
           "tras un clic en el juego %s no sigue delante con el teclado" % que)
    if cual == "diario":
        e.tecla("Right")
        otra = esperar(lambda: (lambda c: c if parecido(c.datos, visto.datos) < 0.98 else None)(e.captura(caja)),
                       "otra página en %s" % que)
        exigir(otra and blancos(dentro_de(otra)) > 0.5, "→ no pasa la página en %s" % que)
    e.comprobar_caja(cual, juego)
    e.tecla("Escape")

    def cerrada():
        return not e.caja(cual, juego) and e.teclado_en_el_juego() and parecido(e.captura(juego).datos, debajo.datos) > 0.9

    if not esperar(cerrada, "%s cerrada, el juego como antes y con el teclado" % que):
        e.pantalla("fallo-cierre-" + cual)
        exigir(False, "Escape no cierra %s: %s a la vista, el teclado %sen el juego, el juego %d%% como antes"
               % (que, "sigue" if e.caja(cual, juego) else "no está", "" if e.teclado_en_el_juego() else "no ",
                  100 * parecido(e.captura(juego).datos, debajo.datos)))
        return
    if barra:
        # A box drawn inside has no title bar of its own, which would give the player a button to
        # minimise the window the game waits for. The cover over the game only darkens it:
        # whatever a decoration looks like, a title bar would show lighter than the game there.
        n = mas_claros(sobre, e.captura(barra))
        exigir(n < 0.1, "%s sale con barra de título: %d%% de %s más claro que el juego" % (que, 100 * n, barra))


def dentro_de(c):
    """The middle of a capture of a box, without its frame and buttons."""
    return c.parte(c.ancho // 8, c.alto // 8, c.ancho * 3 // 4, c.alto * 5 // 8)


def lleno(e, en_ventana, nombre):
    """The game at full screen, its pictures at the zoom that fits it, in the middle of the screen."""
    z, area = completo()

    def ya():
        if not e.a_pantalla_completa():
            return None
        c = e.pantalla()
        return c if all(muestra_escalada(c, en_ventana, r, z, area[:2]) > 0.85 for _, r in SIN_CAMBIOS[:2]) else None

    return esperar(ya, "el juego a pantalla completa") and e.quieta((0, 0) + PANTALLA, nombre)


def fuera(e, exigir, paso, cliente, sitio, en_ventana, exacto):
    """F11 out of full screen: the windowed game, the size it had (and `sitio` where the desktop
    gives it back), drawn as before: every pixel (`exacto`), or what a box changed nothing of."""
    e.tecla("F11")
    v = asentado(lambda: (lambda j: j if j and not e.a_pantalla_completa() else None)(e.juego()),
                 "%s: el juego en ventana" % paso)
    if not exigir(v and tamano(v) == tamano(cliente), "%s: fuera de pantalla completa mide %s, no %s"
                  % (paso, v and tamano(v), tamano(cliente))):
        return None
    if sitio:
        exigir(v == cliente, "%s: fuera de pantalla completa el juego está en %s, no en %s" % (paso, v, cliente))

    # A loaded machine may show the windowed frame, still for a moment, before the game has
    # painted it at its windowed size: the picture is waited for, then looked at once still.
    def como_antes():
        c = e.captura(v)
        if exacto:
            return c if not pixeles_distintos(c, en_ventana)[0] else None
        return c if all(parecido(c.parte(*r), en_ventana.parte(*r)) > 0.97 for _, r in SIN_CAMBIOS) else None

    esperar(como_antes, "%s: el juego dibujado en ventana como antes" % paso)
    ahora = e.quieta(v, paso)
    if exacto:
        n, primero, ultimo = pixeles_distintos(ahora, en_ventana)
        exigir(not n, "%s: el juego no se ve como antes: %d píxeles distintos, entre %s y %s"
               % (paso, n, primero, ultimo))
    else:
        for nombre, r in SIN_CAMBIOS:
            exigir(parecido(ahora.parte(*r), en_ventana.parte(*r)) > 0.97,
                   "%s: fuera de pantalla completa %s no se ve como antes" % (paso, nombre))
    return v


def jugar(e, exigir, proceso):
    """The scenario; returns False when the clicks on "Cargar" never reached the menu on a desktop
    that may lose them, for the run to be made again."""
    menu = asentado(e.menu, "el menú en pantalla", PLAZO_DE_ARRANQUE)
    if not exigir(menu, "el menú no sale"):
        return True
    print("el menú, en", menu)
    e.comprobar_menu(menu)
    exigir(colores(e.quieta(menu, "1-menu").datos) > 40, "el menú no se ve pintado")
    cliente = cargar(e, menu)
    if not cliente and e.repetir_si_no_carga and not len(exigir):
        e.pantalla("fallo-carga")
        return False
    if not exigir(cliente, "«Cargar» no carga la partida"):
        return True
    print("el juego, en", cliente)
    primero = e.quieta(cliente, "2-juego")

    # Ctrl + grows the window up to the screen, not past it; Ctrl 0 brings the size back, and the
    # picture, once repainted.
    if e.marco():
        for _ in range(4):
            e.tecla("equal", "Control_L")
            time.sleep(0.2)
            m = e.marco()
            exigir(m and tamano(m)[0] <= PANTALLA[0] and tamano(m)[1] <= PANTALLA[1],
                   "con Ctrl + el juego no cabe en la pantalla: %s" % (m,))
        e.tecla("0", "Control_L")
        cliente = asentado(lambda: (lambda j: j if j and tamano(j) == CLIENTE else None)(e.juego()),
                           "el juego a su tamaño tras Ctrl 0")
        if not exigir(cliente, "Ctrl 0 no vuelve al tamaño de antes"):
            return True
        # Every pixel, once the notice of the zoom is gone.
        exigir(esperar(lambda: parecido(e.captura(cliente).datos, primero.datos) > 0.999,
                       "el juego tras Ctrl 0 dibujado como antes"), "tras Ctrl 0 el juego no se ve como antes")

    for cual in ("diario", "teclas"):
        caja_sobre_el_juego(e, exigir, cual, cliente, False, "3-%s-en-ventana" % cual)
    en_ventana = e.quieta(cliente, "4-juego")

    # F11 and F11 again: the windowed game as it was, every pixel of it.
    e.tecla("F11")
    exigir(lleno(e, en_ventana, "5-pantalla-completa"), "F11 no pone el juego a pantalla completa")
    fuera(e, exigir, "6-fuera-de-pantalla-completa", cliente, e.devuelve_el_sitio, en_ventana, True)

    # Full screen from F11 pressed three times at once, each before the compositor has answered
    # the one before: the last is the one that counts. Then the boxes over it.
    veces = 3 if e.f11_de_golpe else 1
    for _ in range(veces):
        tecla(e.d, "F11", pausa=0)
    _, area = completo()
    if not exigir(lleno(e, en_ventana, "7-pantalla-completa"), "F11 %d veces no pone el juego a pantalla completa" % veces):
        return True
    for cual in ("diario", "teclas"):
        caja_sobre_el_juego(e, exigir, cual, area, True, "8-%s-a-pantalla-completa" % cual)
    fuera(e, exigir, "9-fuera-tras-las-cajas", cliente, e.devuelve_el_sitio, en_ventana, False)

    # Full screen kept through "Menú" (Escape) and "Jugar" (Intro): the title menu at the zoom of
    # full screen meanwhile, with the keyboard on "Jugar"; out of it, the windowed size again.
    e.tecla("F11")
    if exigir(lleno(e, en_ventana, "10-pantalla-completa"), "F11 no vuelve a poner pantalla completa"):
        e.tecla("Escape")
        menu = asentado(lambda: (lambda m: m if m and not e.juego() else None)(e.menu()), "el menú tras «Menú»")
        if exigir(menu, "Escape no va al menú"):
            exigir(tamano(menu)[0] > MENU[0], "a pantalla completa el menú mide %s" % (tamano(menu),))
            e.quieta(menu, "11-menu-ampliado")
            e.tecla("Return")
            if exigir(lleno(e, en_ventana, "12-jugar-a-pantalla-completa"),
                      "tras «Menú» y «Jugar» el juego ya no está a pantalla completa"):
                fuera(e, exigir, "13-fuera-tras-jugar", cliente, e.devuelve_el_sitio_tras_menu, en_ventana, False)

    # Maximised by the window manager: the same picture in the middle of the black; back, in the corner.
    ahora = e.juego()
    if ahora and e.maximizar(True):
        g = asentado(lambda: (lambda j: j if j and tamano(j) != CLIENTE else None)(e.juego()), "el juego maximizado")
        if exigir(g, "maximizado, el juego no cambia de tamaño"):
            dx, dy = (tamano(g)[0] - CLIENTE[0]) // 2, (tamano(g)[1] - CLIENTE[1]) // 2
            x0, y0 = g[0] + dx, g[1] + dy
            centro = e.quieta((x0, y0, x0 + CLIENTE[0], y0 + CLIENTE[1]), "14-maximizado")
            for nombre, r in SIN_CAMBIOS:
                exigir(parecido(centro.parte(*r), en_ventana.parte(*r)) > 0.97,
                       "maximizado (%dx%d), %s no se ve en medio" % (tamano(g) + (nombre,)))
        e.maximizar(False)
        fuera_max = asentado(lambda: (lambda j: j if j and tamano(j) == CLIENTE else None)(e.juego()),
                             "el juego sin maximizar")
        if exigir(fuera_max, "sin maximizar el juego no vuelve a %dx%d" % CLIENTE):
            n, primero, ultimo = pixeles_distintos(e.quieta(fuera_max, "15-sin-maximizar"), en_ventana)
            exigir(not n, "sin maximizar el juego no se ve como antes: %d píxeles distintos, entre %s y %s"
                   % (n, primero, ultimo))
    elif ahora:
        exigir(tamano(ahora) == CLIENTE, "sin maximizar, el juego mide %s" % (tamano(ahora),))

    # The way out, with status 0.
    e.salir()
    try:
        exigir(proceso.wait(PLAZO) == 0, "la salida no termina con estado 0")
    except subprocess.TimeoutExpired:
        exigir(False, "la salida no termina el programa en %d s" % PLAZO)
    return True


def principal(clase, argumentos, uso):
    """A desktop test's whole run: `argumentos` are the game and, optionally, a folder where the
    screenshots are left as PNG files, to look at. Exits 77 (CTest's skip) when something the
    desktop needs is missing."""
    if not 1 <= len(argumentos) <= 2:
        print("uso:", uso, file=sys.stderr)
        return 2
    programa = os.path.abspath(argumentos[0])
    carpeta = os.path.abspath(argumentos[1]) if len(argumentos) > 1 else None
    if falta(*clase.programas):
        return 77
    if carpeta:
        os.makedirs(carpeta, exist_ok=True)
    for vez in range(2):
        exigir = Fallos()
        with tempfile.TemporaryDirectory() as tmp:
            xvfb, d, numero = arrancar_xvfb()
            if d is None:
                print("Xvfb no ha arrancado")
                return 1
            procesos = [xvfb]
            try:
                e = clase(d, numero, tmp, carpeta, exigir)
                compositor = e.arrancar()
                if compositor is None:
                    print("el escritorio no ha arrancado")
                    return 1
                procesos += compositor
                with open(os.path.join(tmp, "partida"), "wb") as f:
                    f.write(PARTIDA)
                juego = subprocess.Popen([programa], cwd=tmp, env=e.entorno_del_juego(), start_new_session=True)
                procesos.append(juego)
                if jugar(e, exigir, juego):
                    return exigir.estado()
            finally:
                terminar(procesos)
        # Seen about once in eight runs of weston on a loaded machine: the clicks land where the
        # compositor said the menu was, and reach nothing of the game. The test's input, not the game.
        print("los clics no llegan al menú: otra vez, con otro compositor")
    return 1
