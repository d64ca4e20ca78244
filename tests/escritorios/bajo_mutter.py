#!/usr/bin/python3
"""The game under GNOME's window manager (mutter, X11) on an Xvfb of its own, played as a person
would with the X server's test keyboard and mouse: full screen, the diary over it, a click on the
game, "Menú" and "Jugar", and the window manager's close.

    bajo_mutter.py GARROFO3

Exits 77 (CTest's skip) when mutter or Xvfb is missing."""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

PANTALLA = (1920, 1080)
# A saved game with the diary in hand: "Cargar" in the title menu brings it back.
PARTIDA = b'2\r\n"Biblia"\r\n"Diario"\r\n0,#FALSE#,0,0,0,1\r\n'
CARGAR = (132, 276)  # the middle of "Cargar" in the title menu at 1x, client pixels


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
        r = esperar(lambda: True if xvfb.poll() is not None else conectar(":" + numero), 10)
        if r is not True and r is not None:
            return xvfb, r, numero
        if xvfb.poll() is None:
            os.killpg(xvfb.pid, 15)
    return None, None, None


def esperar(que, segundos=10.0, paso=0.05):
    fin = time.monotonic() + segundos
    while time.monotonic() < fin:
        r = que()
        if r is not None and r is not False and r != set():
            return r
        time.sleep(paso)
    return None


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

    def transitoria_de(self, v):
        t = v.get_wm_transient_for()
        return t.id if t else None

    def tecla(self, nombre):
        codigo = self.d.keysym_to_keycode(XK.string_to_keysym(nombre))
        xtest.fake_input(self.d, X.KeyPress, codigo)
        xtest.fake_input(self.d, X.KeyRelease, codigo)
        self.d.sync()
        time.sleep(0.15)

    def clic(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()
        time.sleep(0.15)

    def en_pantalla(self, v, x, y):
        t = self.raiz.translate_coords(v, x, y)
        return t.x, t.y

    def cerrar(self, v):
        """What a task bar's close does: asks the window manager to close the window."""
        e = protocol.event.ClientMessage(window=v, client_type=self.atomo("_NET_CLOSE_WINDOW"),
                                         data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.raiz.send_event(e, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()


def main():
    programa = os.path.abspath(sys.argv[1])
    if not shutil.which("mutter") or not shutil.which("Xvfb") or not shutil.which("dbus-run-session"):
        print("sin mutter, Xvfb o dbus-run-session: no se prueba")
        return 77
    fallos = []

    def exigir(cond, que):
        if not cond:
            fallos.append(que)
            print("FALLO:", que)
        return cond

    with tempfile.TemporaryDirectory() as tmp:
        xvfb, d, numero = arrancar_xvfb()
        if d is None:
            print("Xvfb no ha arrancado")
            return 1
        env = dict(os.environ, DISPLAY=":" + numero, HOME=tmp, XDG_CONFIG_HOME=tmp + "/config",
                   XDG_DATA_HOME=tmp + "/data", XDG_RUNTIME_DIR=tmp, QT_QPA_PLATFORM="xcb",
                   GSETTINGS_BACKEND="memory")
        env.pop("WAYLAND_DISPLAY", None)
        procesos = [xvfb]
        try:
            gestor = subprocess.Popen(["dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"],
                                      env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                      start_new_session=True)
            procesos.append(gestor)
            e = Escritorio(d)
            if not esperar(lambda: e.prop(e.raiz, "_NET_SUPPORTING_WM_CHECK"), 20):
                print("mutter no ha arrancado")
                return 1
            with open(os.path.join(tmp, "partida"), "wb") as f:
                f.write(PARTIDA)
            juego = subprocess.Popen([programa], cwd=tmp, env=env, start_new_session=True)
            procesos.append(juego)

            menu = esperar(lambda: e.ventana("Garrofo 3") if e.ventanas() else None, 20)
            if not exigir(menu, "el menú no sale"):
                return 1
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
                return 1
            e.esperar_activa(juego_v)

            e.tecla("F11")
            exigir(esperar(lambda: "_NET_WM_STATE_FULLSCREEN" in e.estado(juego_v), 5), "F11 no pone pantalla completa")
            # Mirar, the last thing that can be pointed at (the diary, last in the list), Intro.
            e.tecla("m")
            e.tecla("Left")
            e.tecla("Return")
            diario = esperar(lambda: e.ventana("Diario de Mr. Davavezi"), 5)
            if exigir(diario, "el diario no se abre"):
                exigir(e.transitoria_de(diario) == juego_v.id, "WM_TRANSIENT_FOR del diario no es el juego")
                acciones = {d.get_atom_name(a) for a in (e.prop(diario, "_NET_WM_ALLOWED_ACTIONS") or [])}
                exigir(acciones and not acciones & {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ"},
                       "el diario se puede minimizar o maximizar: %s" % sorted(acciones))
                # A click on the full-screen game: the diary stays on top and keeps the keyboard.
                e.clic(20, PANTALLA[1] - 20)
                time.sleep(0.3)
                orden = [v.id for _, v in e.ventanas()]
                exigir(orden.index(diario.id) > orden.index(juego_v.id), "el juego tapa al diario")
                exigir(e.activa() == diario.id, "el diario no tiene el teclado")
                # The keys box (F1) over the diary belongs to the diary.
                e.tecla("F1")
                caja = esperar(lambda: e.ventana("Teclas"), 5)
                if exigir(caja, "F1 no abre la lista de teclas"):
                    exigir(e.transitoria_de(caja) == diario.id, "WM_TRANSIENT_FOR de la lista no es el diario")
                    e.esperar_activa(caja)
                    exigir(e.activa() == caja.id, "la lista de teclas no tiene el teclado (%s)" % e.activa())
                    e.tecla("Escape")
                    exigir(esperar(lambda: not e.ventana("Teclas"), 5), "la lista de teclas no se cierra")
                    # The keyboard goes back to the diary once the window manager hands it over.
                    e.esperar_activa(diario)
                e.tecla("Escape")
                exigir(esperar(lambda: not e.ventana("Diario de Mr. Davavezi"), 5), "Escape no cierra el diario")
            # A box over the game window belongs to it.
            e.esperar_activa(juego_v)
            e.tecla("F1")
            caja = esperar(lambda: e.ventana("Teclas"), 5)
            if exigir(caja, "F1 no abre la lista de teclas en el juego"):
                exigir(e.transitoria_de(caja) == juego_v.id, "WM_TRANSIENT_FOR de la lista no es el juego")
                e.esperar_activa(caja)
                e.tecla("Escape")
                exigir(esperar(lambda: not e.ventana("Teclas"), 5), "la lista de teclas del juego no se cierra")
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
            # The window manager's close ends the program, with status 0.
            e.cerrar(juego_v)
            try:
                exigir(juego.wait(10) == 0, "el cierre del gestor no termina con estado 0")
            except subprocess.TimeoutExpired:
                exigir(False, "el cierre del gestor no termina el programa")
        finally:
            # Each in a session of its own: the window manager goes with its D-Bus session.
            for p in reversed(procesos):
                if p.poll() is None:
                    os.killpg(p.pid, 15)
                    try:
                        p.wait(5)
                    except subprocess.TimeoutExpired:
                        p.kill()
    print("bien" if not fallos else "%d fallos" % len(fallos))
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
