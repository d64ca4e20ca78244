#!/usr/bin/python3
"""The game under a real window manager (GNOME's mutter or KDE's KWin, X11) on an Xvfb of its own,
played as a person would with the X server's test keyboard and mouse: full screen, the diary over
it, a click on the game, the diary minimised, "Menú" and "Jugar", the game window maximised, and
the window manager's close.

    bajo_gestor.py mutter|kwin GARROFO3

Exits 77 (CTest's skip) when that window manager, Xvfb or dbus-run-session is missing."""
import collections
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xutil, error, protocol

from xvfb_propio import CARGAR, PANTALLA, PARTIDA, Fallos, arrancar_xvfb, clic, falta, tecla, terminar

CLIENTE = (703, 519)  # the game window's layout at 1x, the zoom a first start takes on this screen

# Each window manager: its command, what it needs besides the test's own X server, session bus,
# home and XDG folders, and whether it takes a missing minimise button as a refusal (mutter follows
# the Motif hints; KWin lets any dialog be minimised, and the game must bring it back).
Gestor = collections.namedtuple("Gestor", "orden entorno sin_boton_no_minimiza")
GESTORES = {
    # Settings from memory, not from a dconf of the user's; no session manager to talk to.
    "mutter": Gestor(["mutter", "--x11", "--replace", "--sm-disable"], {"GSETTINGS_BACKEND": "memory"}, True),
    # No compositing: Xvfb has no GPU, and drawing every frame through Mesa would only cost CPU.
    "kwin": Gestor(["kwin_x11", "--replace"], {"KWIN_COMPOSE": "N"}, False),
}


def entorno(tmp, numero, gestor):
    """A home, XDG folders and a display of the test's own: nothing of the user's is read."""
    env = dict(os.environ, DISPLAY=":" + numero, HOME=tmp, XDG_CONFIG_HOME=tmp + "/config",
               XDG_DATA_HOME=tmp + "/data", XDG_CACHE_HOME=tmp + "/cache", XDG_RUNTIME_DIR=tmp,
               QT_QPA_PLATFORM="xcb", **GESTORES[gestor].entorno)
    for v in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "SESSION_MANAGER"):
        env.pop(v, None)
    return env


def arrancar_gestor(gestor, env):
    """The window manager in a D-Bus session of its own, each in a process group to end at once."""
    return subprocess.Popen(["dbus-run-session", "--"] + GESTORES[gestor].orden, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)


def esperar(que, segundos=10.0, paso=0.05):
    fin = time.monotonic() + segundos
    while time.monotonic() < fin:
        r = que()
        if r is not None and r is not False and r != set():
            return r
        time.sleep(paso)
    return None


def caja_de_lo_dibujado(imagen, ancho, alto):
    """The smallest rectangle (left, top, right, bottom) holding every pixel that is not black, in
    an X image of 32 bits a pixel; None when all is black."""
    izquierda, arriba, derecha, abajo = ancho, None, -1, None
    fila = ancho * 4
    for y in range(alto):
        f = bytearray(imagen[y * fila:(y + 1) * fila])
        f[3::4] = bytes(ancho)  # the unused fourth byte
        sin_ceros = f.strip(b"\0")
        if not sin_ceros:
            continue
        delante = len(f) - len(f.lstrip(b"\0"))
        detras = len(f) - len(f.rstrip(b"\0"))
        izquierda = min(izquierda, delante // 4)
        derecha = max(derecha, (len(f) - detras - 1) // 4)
        arriba = y if arriba is None else arriba
        abajo = y
    return None if arriba is None else (izquierda, arriba, derecha, abajo)


class Escritorio:
    def __init__(self, d):
        self.d = d
        self.raiz = d.screen().root
        self.atomos = {}

    def atomo(self, nombre):
        if nombre not in self.atomos:
            self.atomos[nombre] = self.d.intern_atom(nombre)
        return self.atomos[nombre]

    def prop(self, ventana, nombre):
        p = ventana.get_full_property(self.atomo(nombre), X.AnyPropertyType)
        return p.value if p else None

    def ventanas(self):
        """The game's managed windows by title, lowest in the stack first."""
        ids = self.prop(self.raiz, "_NET_CLIENT_LIST_STACKING") or []
        out = []
        for i in ids:
            v = self.d.create_resource_object("window", i)
            try:
                clase = v.get_wm_class() or ()
                titulo = self.prop(v, "_NET_WM_NAME")
            except error.BadWindow:  # gone since the list was read
                continue
            if "garrofo3" in clase:
                out.append((titulo.decode() if titulo else "", v))
        return out

    def ventana(self, titulo):
        for t, v in self.ventanas():
            if t == titulo:
                return v
        return None

    def activa(self):
        a = self.prop(self.raiz, "_NET_ACTIVE_WINDOW")
        return a[0] if a else None

    def esperar_activa(self, v):
        """Until the window manager hands `v` the keyboard, and the game has seen it too."""
        esperar(lambda: self.activa() == v.id, 5)
        time.sleep(0.3)

    def estado(self, v):
        return {self.d.get_atom_name(a) for a in (self.prop(v, "_NET_WM_STATE") or [])}

    def a_la_vista(self, v):
        """Mapped with every window above it in the tree, and not iconified."""
        try:
            if v.get_attributes().map_state != X.IsViewable:
                return False
            estado = v.get_wm_state()
        except error.BadWindow:
            return False
        return estado is None or estado.state != Xutil.IconicState

    def transitoria_de(self, v):
        t = v.get_wm_transient_for()
        return t.id if t else None

    def tecla(self, nombre):
        tecla(self.d, nombre)

    def clic(self, x, y):
        clic(self.d, x, y)

    def en_pantalla(self, v, x, y):
        t = self.raiz.translate_coords(v, x, y)
        return t.x, t.y

    def centro_del_marco(self, v):
        """The middle of the window with the window manager's frame round it, in screen pixels."""
        g = v.get_geometry()
        x, y = self.en_pantalla(v, 0, 0)
        izquierda, derecha, arriba, abajo = self.prop(v, "_NET_FRAME_EXTENTS") or (0, 0, 0, 0)
        return (x - izquierda + (g.width + izquierda + derecha) / 2, y - arriba + (g.height + arriba + abajo) / 2)

    def centrada_sobre(self, v, dueno):
        """`v`'s frame centred on `dueno`'s, to a pixel; None otherwise."""
        a, b = self.centro_del_marco(v), self.centro_del_marco(dueno)
        return abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1 or None

    def pedir(self, v, tipo, datos):
        """A client message to the window manager about `v`, as a task bar or a pager sends it."""
        e = protocol.event.ClientMessage(window=v, client_type=self.atomo(tipo),
                                         data=(32, (list(datos) + [0] * 5)[:5]))
        self.raiz.send_event(e, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()

    def cerrar(self, v):
        self.pedir(v, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2])

    def minimizar(self, v):
        self.pedir(v, "WM_CHANGE_STATE", [Xutil.IconicState])

    def maximizar(self, v, si):
        self.pedir(v, "_NET_WM_STATE", [1 if si else 0, self.atomo("_NET_WM_STATE_MAXIMIZED_VERT"),
                                        self.atomo("_NET_WM_STATE_MAXIMIZED_HORZ"), 2])

    def dibujado(self, v):
        """Where the window's picture is not black, in its own pixels."""
        try:
            g = v.get_geometry()
            imagen = v.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
        except (error.BadMatch, error.BadWindow, error.BadDrawable):  # not on show
            return None
        return caja_de_lo_dibujado(imagen, g.width, g.height)

    def dibujado_quieto(self, v):
        """The same once painting is over: two looks a moment apart agree."""
        def quieto():
            antes = self.dibujado(v)
            time.sleep(0.2)
            return antes if antes is not None and antes == self.dibujado(v) else None
        return esperar(quieto, 5)


def lista_de_teclas(e, exigir, dueno, nombre):
    """F1 over `dueno`: the keys box, its transient, with the keyboard, closed again by Escape."""
    e.tecla("F1")
    caja = esperar(lambda: e.ventana("Teclas"), 5)
    if exigir(caja, "F1 sobre %s no abre la lista de teclas" % nombre):
        exigir(e.transitoria_de(caja) == dueno.id, "WM_TRANSIENT_FOR de la lista no es %s" % nombre)
        e.esperar_activa(caja)
        e.tecla("Escape")
        exigir(esperar(lambda: not e.ventana("Teclas"), 5), "sobre %s, la lista de teclas no se cierra" % nombre)


def jugar(e, gestor, juego, exigir):
    """What a player does, with the checks; returns early when there is nothing left to check."""
    menu = esperar(lambda: e.ventana("Garrofo 3") if e.ventanas() else None, 20)
    if not exigir(menu, "el menú no sale"):
        return
    # The window manager knows it by the menu entry's class.
    exigir(menu.get_wm_class() == ("garrofo3", "garrofo3"), "WM_CLASS %s" % (menu.get_wm_class(),))
    # Its icon in every size a desktop shows, given once the menu has been painted:
    # _NET_WM_ICON is width, height, pixels, again.
    icono, lados = list(esperar(lambda: e.prop(menu, "_NET_WM_ICON"), 5) or []), set()
    while len(icono) >= 2:
        lados.add((icono[0], icono[1]))
        icono = icono[2 + icono[0] * icono[1]:]
    exigir({(16, 16), (32, 32), (48, 48), (256, 256)} <= lados, "tamaños del icono: %s" % sorted(lados))
    time.sleep(0.5)
    e.clic(*e.en_pantalla(menu, *CARGAR))
    # The game window (the same title) takes the menu's place.
    juego_v = esperar(lambda: (lambda vs: vs[-1][1] if vs and vs[-1][1].id != menu.id else None)(
        [(t, v) for t, v in e.ventanas() if t == "Garrofo 3" and v.get_attributes().map_state == X.IsViewable]))
    if not exigir(juego_v, "la partida no se carga"):
        return
    e.esperar_activa(juego_v)
    donde = e.en_pantalla(juego_v, 0, 0)

    # Windowed, the diary (Mirar, the last thing in the list, Intro) and the keys box open centred
    # on the game, title bars included, from their first showing.
    e.tecla("m")
    e.tecla("End")
    e.tecla("Return")
    for titulo, abrir in (("Diario de Mr. Davavezi", None), ("Teclas", "F1")):
        if abrir:
            e.tecla(abrir)
        v = esperar(lambda: e.ventana(titulo), 5)
        if exigir(v, "%s no se abre" % titulo):
            exigir(esperar(lambda: e.centrada_sobre(v, juego_v), 3), "%s no está centrada sobre el juego: %s y %s"
                   % (titulo, e.centro_del_marco(v), e.centro_del_marco(juego_v)))
            e.esperar_activa(v)
            e.tecla("Escape")
            exigir(esperar(lambda: not e.ventana(titulo), 5), "Escape no cierra %s" % titulo)
        e.esperar_activa(juego_v)

    e.tecla("F11")
    exigir(esperar(lambda: "_NET_WM_STATE_FULLSCREEN" in e.estado(juego_v), 5), "F11 no pone pantalla completa")
    # Mirar, the diary again, Intro.
    e.tecla("m")
    e.tecla("End")
    e.tecla("Return")
    diario = esperar(lambda: e.ventana("Diario de Mr. Davavezi"), 5)
    if exigir(diario, "el diario no se abre"):
        exigir(e.transitoria_de(diario) == juego_v.id, "WM_TRANSIENT_FOR del diario no es el juego")
        acciones = {e.d.get_atom_name(a) for a in (e.prop(diario, "_NET_WM_ALLOWED_ACTIONS") or [])}
        negadas = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
        if gestor.sin_boton_no_minimiza:
            negadas.add("_NET_WM_ACTION_MINIMIZE")
        exigir(acciones and not acciones & negadas, "el diario se puede minimizar o maximizar: %s" % sorted(acciones))
        # A click on the full-screen game: the diary stays on top and keeps the keyboard.
        e.clic(20, PANTALLA[1] - 20)
        time.sleep(0.3)
        orden = [v.id for _, v in e.ventanas()]
        exigir(orden.index(diario.id) > orden.index(juego_v.id), "el juego tapa al diario")
        exigir(esperar(lambda: e.activa() == diario.id, 3), "el diario no tiene el teclado")
        # Minimised from outside (a task bar's button, the window menu): the game waits for the
        # diary, so the diary comes back at once, over the game, with the keyboard.
        diario.change_attributes(event_mask=X.PropertyChangeMask)
        e.minimizar(diario)
        exigir(esperar(lambda: e.a_la_vista(diario) and e.a_la_vista(juego_v) and e.activa() == diario.id, 5),
               "minimizado, el diario no vuelve con el teclado")
        orden = [v.id for _, v in e.ventanas()]
        exigir(orden.index(diario.id) > orden.index(juego_v.id), "tras minimizarlo, el juego tapa al diario")
        # WM_STATE changes only when the window manager iconifies the window (and back).
        wm_state = e.atomo("WM_STATE")
        cambios = [ev for ev in iter(lambda: e.d.next_event() if e.d.pending_events() else None, None)
                   if ev.type == X.PropertyNotify and ev.window.id == diario.id and ev.atom == wm_state]
        print("el gestor minimiza el diario y el juego lo devuelve" if cambios else "el gestor no minimiza el diario")
        time.sleep(0.3)
        # The keys box (F1) over the diary belongs to the diary.
        lista_de_teclas(e, exigir, diario, "el diario")
        e.esperar_activa(diario)
        e.tecla("Escape")
        exigir(esperar(lambda: not e.ventana("Diario de Mr. Davavezi"), 5), "Escape no cierra el diario")
    # A box over the game window belongs to it.
    e.esperar_activa(juego_v)
    lista_de_teclas(e, exigir, juego_v, "el juego")
    # "Menú" (Escape) and "Jugar" (Intro): full screen still.
    e.esperar_activa(juego_v)
    e.tecla("Escape")
    exigir(esperar(lambda: juego_v.get_attributes().map_state != X.IsViewable, 5), "Escape no va al menú")
    e.esperar_activa(menu)
    e.tecla("Return")
    exigir(esperar(lambda: juego_v.get_attributes().map_state == X.IsViewable, 5), "Jugar no vuelve al juego")
    exigir(esperar(lambda: "_NET_WM_STATE_FULLSCREEN" in e.estado(juego_v), 5),
           "tras Menú y Jugar el juego ya no está a pantalla completa")
    geo = juego_v.get_geometry()
    exigir((geo.width, geo.height) == PANTALLA, "tras Menú y Jugar el juego mide %dx%d" % (geo.width, geo.height))

    # F11 again: the window at its own size and place; maximised by the window manager, the same
    # picture in the middle of the black; back, the same picture in the corner.
    e.esperar_activa(juego_v)
    e.tecla("F11")
    exigir(esperar(lambda: (lambda g: (g.width, g.height) == CLIENTE)(juego_v.get_geometry()), 5),
           "sin pantalla completa el juego no vuelve a %dx%d" % CLIENTE)
    exigir(esperar(lambda: e.en_pantalla(juego_v, 0, 0) == donde, 3),
           "sin pantalla completa el juego está en %s y no en %s" % (e.en_pantalla(juego_v, 0, 0), donde))
    en_ventana = e.dibujado_quieto(juego_v)
    exigir(en_ventana, "el juego en ventana no se ve")
    e.maximizar(juego_v, True)
    if esperar(lambda: {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= e.estado(juego_v), 3):
        g = juego_v.get_geometry()
        dx, dy = max(0, (g.width - CLIENTE[0]) // 2), max(0, (g.height - CLIENTE[1]) // 2)
        centrado = en_ventana and (en_ventana[0] + dx, en_ventana[1] + dy, en_ventana[2] + dx, en_ventana[3] + dy)
        maximizado = esperar(lambda: (lambda c: c if c == centrado else None)(e.dibujado(juego_v)), 5)
        exigir(maximizado, "maximizado (%dx%d), el dibujo está en %s y no en %s"
               % (g.width, g.height, e.dibujado(juego_v), centrado))
        e.maximizar(juego_v, False)
        exigir(esperar(lambda: (lambda g: (g.width, g.height) == CLIENTE)(juego_v.get_geometry()), 5),
               "sin maximizar el juego no vuelve a %dx%d" % CLIENTE)
        exigir(esperar(lambda: e.dibujado(juego_v) == en_ventana, 5),
               "sin maximizar, el dibujo está en %s y no en %s" % (e.dibujado(juego_v), en_ventana))
    else:
        print("el gestor no maximiza el juego")
        g = juego_v.get_geometry()
        exigir((g.width, g.height) == CLIENTE, "sin maximizar, el juego mide %dx%d" % (g.width, g.height))

    # The window manager's close ends the program, with status 0.
    e.cerrar(juego_v)
    try:
        exigir(juego.wait(10) == 0, "el cierre del gestor no termina con estado 0")
    except subprocess.TimeoutExpired:
        exigir(False, "el cierre del gestor no termina el programa")


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in GESTORES:
        print("uso: bajo_gestor.py %s GARROFO3" % "|".join(GESTORES), file=sys.stderr)
        return 2
    gestor, programa = sys.argv[1], os.path.abspath(sys.argv[2])
    if falta(GESTORES[gestor].orden[0], "Xvfb", "dbus-run-session"):
        return 77
    exigir = Fallos()

    with tempfile.TemporaryDirectory() as tmp:
        xvfb, d, numero = arrancar_xvfb()
        if d is None:
            print("Xvfb no ha arrancado")
            return 1
        env = entorno(tmp, numero, gestor)
        procesos = [xvfb]
        try:
            procesos.append(arrancar_gestor(gestor, env))
            e = Escritorio(d)
            if not esperar(lambda: e.prop(e.raiz, "_NET_SUPPORTING_WM_CHECK"), 20):
                print("%s no ha arrancado" % gestor)
                return 1
            with open(os.path.join(tmp, "partida"), "wb") as f:
                f.write(PARTIDA)
            juego = subprocess.Popen([programa], cwd=tmp, env=env, start_new_session=True)
            procesos.append(juego)
            jugar(e, GESTORES[gestor], juego, exigir)
        finally:
            terminar(procesos)
    return exigir.estado()


if __name__ == "__main__":
    sys.exit(main())
