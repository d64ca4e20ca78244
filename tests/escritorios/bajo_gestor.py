#!/usr/bin/python3
"""The game under a real window manager on X11 (GNOME's mutter or KDE's KWin), on an Xvfb of its
own, played through the scenario every desktop shares. The window manager tells where the game's
windows are, which lies on top, which has the keyboard and what it allows them; the boxes are
windows of their own, transient for the window they belong to.

    bajo_gestor.py mutter|kwin GARROFO3 [FOLDER]

With FOLDER the screenshots are left there as PNG files. Exits 77 (CTest's skip) when that window
manager, Xvfb or dbus-run-session is missing."""
import os
import subprocess
import sys
import time

from Xlib import X, Xutil, error, protocol

from escenario import MENU, Escritorio, principal
from xvfb_propio import PANTALLA, PLAZO_DE_ARRANQUE, esperar, terminar

TITULO = {"diario": "Diario de Mr. Davavezi", "teclas": "Teclas"}


class EnX11(Escritorio):
    programas = ("Xvfb", "dbus-run-session")
    orden, entorno = (), {}
    # Whether a missing minimise button is taken as a refusal (mutter follows the Motif hints;
    # KWin lets any dialog be minimised, and the game must bring it back).
    sin_boton_no_minimiza = False
    devuelve_el_sitio = devuelve_el_sitio_tras_menu = True
    f11_de_golpe = False
    # Over the full-screen game a box is centred by the last frame the game saw; KWin at times
    # places it where it chooses itself, away from where the game asked.
    centra_a_pantalla_completa = False

    def __init__(self, *args):
        super().__init__(*args)
        self.atomos, self.v_menu, self.v_juego = {}, None, None

    def env(self):
        """A home, XDG folders and a display of the test's own: nothing of the user's is read."""
        t = self.tmp
        env = dict(os.environ, DISPLAY=":" + self.numero, HOME=t, XDG_CONFIG_HOME=t + "/config",
                   XDG_DATA_HOME=t + "/data", XDG_CACHE_HOME=t + "/cache", XDG_RUNTIME_DIR=t, **self.entorno)
        for v in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "SESSION_MANAGER"):
            env.pop(v, None)
        return env

    def arrancar(self):
        """The window manager in a D-Bus session of its own, up once it says so on the root window."""
        p = subprocess.Popen(["dbus-run-session", "--"] + list(self.orden), env=self.env(),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        if not esperar(lambda: self.prop(self.raiz, "_NET_SUPPORTING_WM_CHECK"), "%s en marcha" % self.orden[0],
                       PLAZO_DE_ARRANQUE):
            terminar([p])
            return None
        return [p]

    def entorno_del_juego(self):
        return dict(self.env(), QT_QPA_PLATFORM="xcb")

    # What the window manager tells.
    def atomo(self, nombre):
        if nombre not in self.atomos:
            self.atomos[nombre] = self.d.intern_atom(nombre)
        return self.atomos[nombre]

    def prop(self, ventana, nombre):
        try:
            p = ventana.get_full_property(self.atomo(nombre), X.AnyPropertyType)
        except error.BadWindow:
            return None
        return p.value if p else None

    def ventanas(self):
        """The game's managed windows by title, lowest in the stack first."""
        out = []
        for i in self.prop(self.raiz, "_NET_CLIENT_LIST_STACKING") or []:
            v = self.d.create_resource_object("window", i)
            try:
                clase = v.get_wm_class() or ()
                titulo = self.prop(v, "_NET_WM_NAME")
            except error.BadWindow:  # gone since the list was read
                continue
            if "garrofo3" in clase:
                out.append((titulo.decode() if titulo else "", v))
        return out

    def a_la_vista(self, v):
        """Mapped with every window above it in the tree, and not iconified."""
        try:
            if v.get_attributes().map_state != X.IsViewable:
                return False
            estado = v.get_wm_state()
        except error.BadWindow:
            return False
        return estado is None or estado.state != Xutil.IconicState

    def ventana(self, titulo):
        return next((v for t, v in self.ventanas() if t == titulo and self.a_la_vista(v)), None)

    def cliente(self, v):
        """Where `v`'s client area is on the screen."""
        try:
            g = v.get_geometry()
            t = self.raiz.translate_coords(v, 0, 0)
        except error.BadWindow:
            return None
        return t.x, t.y, t.x + g.width, t.y + g.height

    def marco_de(self, v):
        x0, y0, x1, y1 = self.cliente(v)
        izquierda, derecha, arriba, abajo = self.prop(v, "_NET_FRAME_EXTENTS") or (0, 0, 0, 0)
        return x0 - izquierda, y0 - arriba, x1 + derecha, y1 + abajo

    def activa(self):
        a = self.prop(self.raiz, "_NET_ACTIVE_WINDOW")
        return a[0] if a else None

    def con_teclado(self, v, nombre):
        """Until the window manager hands `v` the keyboard, and the game has seen it too."""
        self.exigir(esperar(lambda: self.activa() == v.id, "el teclado en %s" % nombre), "%s no tiene el teclado" % nombre)
        time.sleep(0.3)

    def estado(self, v):
        return {self.d.get_atom_name(a) for a in (self.prop(v, "_NET_WM_STATE") or [])}

    def encima(self, v, w):
        orden = [u.id for _, u in self.ventanas()]
        return v.id in orden and w.id in orden and orden.index(v.id) > orden.index(w.id)

    def pedir(self, v, tipo, datos):
        """A client message to the window manager about `v`, as a task bar or a pager sends it."""
        e = protocol.event.ClientMessage(window=v, client_type=self.atomo(tipo), data=(32, (list(datos) + [0] * 5)[:5]))
        self.raiz.send_event(e, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()

    # The scenario's hooks. The title menu is the first window; the game window has its title too.
    def menu(self):
        if self.v_menu is None:
            self.v_menu = self.ventana("Garrofo 3")
        v = self.v_menu
        return v and self.a_la_vista(v) and self.activa() == v.id and self.cliente(v) or None

    def teclado_en_el_juego(self):
        return self.activa() == self.v_juego.id

    def juego(self):
        if self.v_juego is None:
            self.v_juego = next((v for t, v in self.ventanas() if t == "Garrofo 3" and self.v_menu
                                 and v.id != self.v_menu.id), None)
        if self.v_juego is None or not self.a_la_vista(self.v_juego):
            return None
        if not self.teclado_en_el_juego() and not any(self.ventana(t) for t in TITULO.values()):
            return None  # not handed the keyboard yet
        return self.cliente(self.v_juego)

    def a_pantalla_completa(self):
        v = self.v_juego
        return v is not None and "_NET_WM_STATE_FULLSCREEN" in self.estado(v) and self.cliente(v) == (0, 0) + PANTALLA

    def caja(self, cual, juego):
        v = self.ventana(TITULO[cual])
        return v and self.cliente(v) or None

    def descentrada(self, cual, caja, juego):
        """The box's frame centred on the game's, title bars included, to a pixel."""
        v = self.ventana(TITULO[cual])
        if v is None:
            return "no está a la vista"
        medio = lambda r: ((r[0] + r[2]) / 2, (r[1] + r[3]) / 2)
        a, b = medio(self.marco_de(v)), medio(self.marco_de(self.v_juego))
        if abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1:
            return None
        return "su marco tiene el centro en %s, el del juego en %s" % (a, b)

    def delante(self, cual, caja, antes):
        v = self.ventana(TITULO[cual])
        return v is not None and self.encima(v, self.v_juego) and self.activa() == v.id

    def marco(self):
        return self.v_juego and self.a_la_vista(self.v_juego) and self.marco_de(self.v_juego)

    def maximizar(self, si):
        self.pedir(self.v_juego, "_NET_WM_STATE", [1 if si else 0, self.atomo("_NET_WM_STATE_MAXIMIZED_VERT"),
                                                   self.atomo("_NET_WM_STATE_MAXIMIZED_HORZ"), 2])
        ambos = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
        return esperar(lambda: (ambos <= self.estado(self.v_juego)) == si,
                       "el juego %s por el gestor" % ("maximizado" if si else "sin maximizar"), 5)

    def salir(self):
        """The window manager's close."""
        self.pedir(self.v_juego, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2])

    def comprobar_menu(self, menu):
        v, exigir = self.v_menu, self.exigir
        # The window manager knows it by the menu entry's class.
        exigir(v.get_wm_class() == ("garrofo3", "garrofo3"), "WM_CLASS %s" % (v.get_wm_class(),))
        # Its icon in every size a desktop shows, given once the menu has been painted:
        # _NET_WM_ICON is width, height, pixels, again.
        icono, lados = list(esperar(lambda: self.prop(v, "_NET_WM_ICON"), "el icono del menú") or []), set()
        while len(icono) >= 2:
            lados.add((icono[0], icono[1]))
            icono = icono[2 + icono[0] * icono[1]:]
        exigir({(16, 16), (32, 32), (48, 48), (256, 256)} <= lados, "tamaños del icono: %s" % sorted(lados))
        exigir(tuple(map(lambda a, b: b - a, menu[:2], menu[2:])) == MENU, "el menú mide %s, no %s" % (menu, MENU))

    def comprobar_caja(self, cual, juego):
        """A box is transient for the window it belongs to. The diary can be neither maximised nor
        (where the window manager listens to the game) minimised; minimised from outside anyway, it
        comes back at once, over the game, with the keyboard. The keys box over it is the diary's."""
        exigir, v = self.exigir, self.ventana(TITULO[cual])
        exigir(v.get_wm_transient_for() and v.get_wm_transient_for().id == self.v_juego.id,
               "WM_TRANSIENT_FOR de %s no es el juego" % cual)
        if cual != "diario":
            return
        acciones = {self.d.get_atom_name(a) for a in (self.prop(v, "_NET_WM_ALLOWED_ACTIONS") or [])}
        negadas = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
        if self.sin_boton_no_minimiza:
            negadas.add("_NET_WM_ACTION_MINIMIZE")
        exigir(acciones and not acciones & negadas, "el diario se puede minimizar o maximizar: %s" % sorted(acciones))
        # WM_STATE changes only when the window manager iconifies the window (and back).
        v.change_attributes(event_mask=X.PropertyChangeMask)
        self.d.sync()
        while self.d.pending_events():
            self.d.next_event()
        self.pedir(v, "WM_CHANGE_STATE", [Xutil.IconicState])
        exigir(esperar(lambda: self.a_la_vista(v) and self.a_la_vista(self.v_juego) and self.activa() == v.id
                       and self.encima(v, self.v_juego), "el diario minimizado de vuelta, con el teclado"),
               "minimizado, el diario no vuelve encima del juego con el teclado")
        wm_state = self.atomo("WM_STATE")
        cambios = [ev for ev in iter(lambda: self.d.next_event() if self.d.pending_events() else None, None)
                   if ev.type == X.PropertyNotify and ev.window.id == v.id and ev.atom == wm_state]
        print("el gestor minimiza el diario y el juego lo devuelve" if cambios else "el gestor no minimiza el diario")
        time.sleep(0.3)
        self.tecla("F1")
        teclas = esperar(lambda: self.ventana(TITULO["teclas"]), "la lista de teclas sobre el diario")
        if exigir(teclas, "F1 sobre el diario no abre la lista de teclas"):
            exigir(teclas.get_wm_transient_for().id == v.id, "WM_TRANSIENT_FOR de la lista no es el diario")
            self.con_teclado(teclas, "la lista de teclas sobre el diario")
            self.tecla("Escape")
            exigir(esperar(lambda: not self.ventana(TITULO["teclas"]), "la lista de teclas sobre el diario cerrada"),
                   "sobre el diario, la lista de teclas no se cierra")
        self.con_teclado(v, "el diario")


class Mutter(EnX11):
    # Settings from memory, not from a dconf of the user's; no session manager to talk to.
    programas = EnX11.programas + ("mutter",)
    orden, entorno = ("mutter", "--x11", "--replace", "--sm-disable"), {"GSETTINGS_BACKEND": "memory"}
    sin_boton_no_minimiza = True
    centra_a_pantalla_completa = True


class KWin(EnX11):
    # No compositing: Xvfb has no GPU, and drawing every frame through Mesa would only cost CPU.
    programas = EnX11.programas + ("kwin_x11",)
    orden, entorno = ("kwin_x11", "--replace"), {"KWIN_COMPOSE": "N"}


if __name__ == "__main__":
    GESTORES = {"mutter": Mutter, "kwin": KWin}
    if len(sys.argv) < 2 or sys.argv[1] not in GESTORES:
        print("uso: bajo_gestor.py %s GARROFO3 [CARPETA]" % "|".join(GESTORES), file=sys.stderr)
        sys.exit(2)
    sys.exit(principal(GESTORES[sys.argv[1]], sys.argv[2:], "bajo_gestor.py mutter|kwin GARROFO3 [CARPETA]"))
