#!/usr/bin/env python3
"""The game as a screen reader sees it through AT-SPI: the verbs, the scene picture and its
targets are found by name, and pressing "Mirar" and then the moon gives the moon's reply.
Runs inside its own session bus and X server (con-at-spi); usage: jugar_con_at_spi.py <garrofo3>"""
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# get_action_name has no successor in the libatspi of Debian 12.
warnings.filterwarnings("ignore", category=DeprecationWarning)

RESPUESTA_DE_LA_LUNA = "Es la luna, con cara de imbecil... Pero es la luna."
VERBOS = ["Ir a", "Mirar", "Hablar con", "Coger", "Usar"]
ESCENA_1 = "La fachada"
OBJETIVOS_DE_LA_ESCENA_1 = ["Luna", "Casa", "Cementerio", "Jardin"]
PLAZO = 30.0  # seconds to wait for anything the game should show, on a busy machine too


def fallo(texto):
    print("FALLO:", texto, flush=True)
    sys.exit(1)


def esperar(que, como, plazo=PLAZO):
    fin = time.monotonic() + plazo
    while time.monotonic() < fin:
        encontrado = como()
        if encontrado:
            return encontrado
        time.sleep(0.05)
    fallo("no aparece " + que)


def aplicacion():
    escritorio = Atspi.get_desktop(0)
    escritorio.clear_cache()
    for i in range(escritorio.get_child_count()):
        app = escritorio.get_child_at_index(i)
        if app is not None and app.get_name() == "garrofo3":
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def recorrer(nodo, profundidad=0):
    """Every accessible under `nodo`, with no cache: what the game shows now."""
    if nodo is None or profundidad > 12:
        return
    yield nodo
    for i in range(nodo.get_child_count()):
        yield from recorrer(nodo.get_child_at_index(i), profundidad + 1)


def buscar(app, nombre, rol=None, visible=True):
    for n in recorrer(app):
        if n.get_name() != nombre or (rol is not None and n.get_role() != rol):
            continue
        if visible and not n.get_state_set().contains(Atspi.StateType.SHOWING):
            continue
        return n
    return None


def pulsar(nodo):
    if "Action" not in nodo.get_interfaces():
        fallo(f"«{nodo.get_name()}» no tiene acciones")
    nombres = [Atspi.Action.get_action_name(nodo, i) for i in range(Atspi.Action.get_n_actions(nodo))]
    if "Press" not in nombres:
        fallo(f"«{nodo.get_name()}» no se puede pulsar: {nombres}")
    Atspi.Action.do_action(nodo, nombres.index("Press"))


def main():
    # The accessibility bus first: Qt joins it only once it is there.
    Atspi.get_desktop(0)
    juego = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=sys.stderr)
    try:
        app = esperar("el juego en AT-SPI", aplicacion)
        pulsar(esperar("«Jugar»", lambda: buscar(app, "Jugar", Atspi.Role.PUSH_BUTTON)))

        for verbo in VERBOS:
            esperar(f"el verbo «{verbo}»", lambda v=verbo: buscar(app, v, Atspi.Role.PUSH_BUTTON))
        escena = esperar(f"el dibujo «{ESCENA_1}»", lambda: buscar(app, ESCENA_1))
        hijos = {}
        for i in range(escena.get_child_count()):
            h = escena.get_child_at_index(i)
            hijos[h.get_name()] = h
        faltan = [n for n in OBJETIVOS_DE_LA_ESCENA_1 if n not in hijos]
        if faltan:
            fallo(f"faltan en la escena {faltan}; tiene {list(hijos)}")
        luna = hijos["Luna"]
        caja = luna.get_extents(Atspi.CoordType.SCREEN)
        if caja.width <= 0 or caja.height <= 0:
            fallo(f"«Luna» sin rectángulo: {caja.x},{caja.y} {caja.width}x{caja.height}")

        pulsar(buscar(app, "Mirar", Atspi.Role.PUSH_BUTTON))
        esperar("«Mirar » en la frase", lambda: buscar(app, "Mirar ", Atspi.Role.LABEL))
        pulsar(luna)
        esperar("la respuesta de la luna", lambda: buscar(app, RESPUESTA_DE_LA_LUNA, Atspi.Role.LABEL))
        print("la luna contesta:", RESPUESTA_DE_LA_LUNA, flush=True)
    finally:
        juego.terminate()
        try:
            juego.wait(5)
        except subprocess.TimeoutExpired:
            juego.kill()


if __name__ == "__main__":
    main()
