"""The walkthrough's moves in the browser: with the mouse at the elements, or with the keys of the
game's key table alone; and what the table says must hold after each, read off the page."""
import json

from cdp import _VISIBLE, ALT, CTRL, SHIFT

# The key table's names (programa/acciones.cpp, portable key names) as a keyboard's DOM keys.
_DOM = {"Right": "ArrowRight", "Left": "ArrowLeft", "Up": "ArrowUp", "Down": "ArrowDown", "Esc": "Escape",
        "Return": "Enter", "Enter": "NumpadEnter", "Space": " ", "Del": "Delete", "PgUp": "PageUp",
        "PgDown": "PageDown"}
_MODIFICADORES = {"Ctrl": CTRL, "Shift": SHIFT, "Alt": ALT}


def tecla_dom(nombre):
    """("ArrowRight", 0) for "Right", ("l", CTRL) for "Ctrl+L"."""
    partes = nombre.split("+")
    # "Ctrl++": the key is the plus sign itself.
    if nombre.endswith("++"):
        partes = partes[:-2] + ["+"]
    mods = 0
    for m in partes[:-1]:
        mods |= _MODIFICADORES[m]
    tecla = partes[-1]
    return _DOM.get(tecla, tecla), mods


class Teclas:
    """The key table as the helper printed it."""

    def __init__(self, tabla):
        self.tabla = tabla

    def de(self, ambito, orden):
        """Every key name of the order in that window, in the table's order."""
        v = [t["tecla"] for t in self.tabla if t["ambito"] == ambito and t["orden"] == orden]
        if not v:
            raise AssertionError(f"the key table has no key for {orden} in {ambito}")
        return v


def pulsar(prueba, nombre):
    tecla, mods = tecla_dom(nombre)
    prueba.n.tecla(tecla, mods)


# ---- with the mouse

def jugar_con_raton(prueba, paso):
    """The move, clicked at the elements; inside any window it opens too."""
    jugada = paso["jugada"]
    prueba.clic("Juego", paso["verbo"])
    if jugada in ("Ir", "Verbo", "UsarCon", "Caja"):
        prueba.clic_en_escena(paso["puntos"])
    if jugada == "UsarCon":
        prueba.clic_en_lista(paso["objeto"])
    if jugada == "Conversacion":
        prueba.clic("Juego", paso["cosa"])  # the actor's image bears its name
        for i in range(paso["siguientes"]):
            prueba.n.esperar_visible("#Juego #Siguiente")
            prueba.clic("Juego", "Siguiente")
        esperar_fin_de_conversacion(prueba)
    if jugada == "Diario":
        prueba.clic_en_lista(paso["objeto"])
        prueba.esperar_ventana("LibroAbierto")
        for boton in paso["botones"]:
            prueba.clic("LibroAbierto", boton)
        prueba.esperar_oculta("LibroAbierto")
    if jugada == "Caja":
        prueba.esperar_ventana("CajaFuerte")
        for boton in paso["botones"]:
            prueba.clic("CajaFuerte", boton)
        prueba.esperar_oculta("CajaFuerte")
    if jugada == "Tirar":
        prueba.clic_en_lista(paso["objeto"])
        prueba.clic("Juego", paso["cosa"])
        prueba.esperar_ventana("YasTa")
        prueba.assertTrue(prueba.en_pantalla("Juego"), "the game stays behind the end window")
        for boton in paso["botones"]:
            prueba.clic("YasTa", boton)
        esperar_el_final(prueba)


# ---- with a finger

def tocar_dos_veces(prueba, tocar, que):
    """A first tap names the thing under the finger; a second on it presses it."""
    tocar()
    prueba.n.esperar(f"({_VISIBLE})(document.querySelector('#Juego #muestra'))"
                     " && document.querySelector('#Juego #muestra').textContent.trim() === " + json.dumps(que),
                     que=f"{que} named by the first tap")
    tocar()


def jugar_con_dedo(prueba, paso):
    """The move, tapped: buttons and entries at once, things of the scene and actors named by a
    first tap and pressed by a second."""
    jugada = paso["jugada"]
    prueba.tocar("Juego", paso["verbo"])
    if jugada in ("Ir", "Verbo", "UsarCon", "Caja"):
        tocar_dos_veces(prueba, lambda: prueba.tocar_en_escena(paso["puntos"]), paso["cosa"])
    if jugada == "UsarCon":
        prueba.tocar_en_lista(paso["objeto"])
    if jugada == "Conversacion":
        tocar_dos_veces(prueba, lambda: prueba.tocar("Juego", paso["cosa"]), paso["cosa"])
        for i in range(paso["siguientes"]):
            prueba.n.esperar_visible("#Juego #Siguiente")
            prueba.tocar("Juego", "Siguiente")
        esperar_fin_de_conversacion(prueba)
    if jugada == "Diario":
        prueba.tocar_en_lista(paso["objeto"])
        prueba.esperar_ventana("LibroAbierto")
        for boton in paso["botones"]:
            prueba.tocar("LibroAbierto", boton)
        prueba.esperar_oculta("LibroAbierto")
    if jugada == "Caja":
        prueba.esperar_ventana("CajaFuerte")
        for boton in paso["botones"]:
            prueba.tocar("CajaFuerte", boton)
        prueba.esperar_oculta("CajaFuerte")
    if jugada == "Tirar":
        prueba.tocar_en_lista(paso["objeto"])
        tocar_dos_veces(prueba, lambda: prueba.tocar("Juego", paso["cosa"]), paso["cosa"])
        prueba.esperar_ventana("YasTa")
        for boton in paso["botones"]:
            prueba.tocar("YasTa", boton)
        esperar_el_final(prueba)


def esperar_fin_de_conversacion(prueba):
    prueba.n.esperar("!(" + _visible("#Juego #Siguiente") + ")", que="the dialogue over")
    prueba.assertTrue(prueba.n.visible("#Juego #hablar"), "the verb is back after the dialogue")


def esperar_el_final(prueba):
    """"Fin" ends the program: neither the end window nor the game stays on show."""
    prueba.esperar_oculta("YasTa")
    prueba.esperar_oculta("Juego")


def _visible(selector):
    return f"({_VISIBLE})(document.querySelector({json.dumps(selector)}))"


# ---- with the keys

def enfocar(prueba, teclas, nombre):
    """Right (the table's key for the next target) until the name field shows `nombre`, as a
    player reads it; fails after a whole round of the targets and more."""
    siguiente = teclas.de("Juego", "Siguiente")[0]
    for _ in range(60):
        pulsar(prueba, siguiente)
        if (prueba.n.texto("#Juego #muestra") or "").strip() == nombre:
            return
    prueba.fail(f"{nombre} never shows in the name field (it shows {prueba.n.texto('#Juego #muestra')!r})")


_ORDEN_DEL_VERBO = {"abrir": "IrA", "Mirar": "Mirar", "hablar": "Hablar", "coger": "Coger", "usar": "Usar"}


def jugar_con_teclas(prueba, teclas, paso):
    """The move n with keys alone: the verb by its letter and its number in turn, the targets by
    the name field, the side windows by their own keys."""
    jugada = paso["jugada"]
    nombres = teclas.de("Juego", _ORDEN_DEL_VERBO[paso["verbo"]])  # a number and a letter
    digitos = [t for t in nombres if t.isdigit()]
    letras = [t for t in nombres if t.isalpha()]
    pulsar(prueba, (letras if paso["n"] % 2 else digitos)[0])
    intro, intro_del_teclado_numerico = teclas.de("Juego", "Intro")

    if jugada in ("Ir", "Verbo", "Caja", "Conversacion", "UsarCon"):
        enfocar(prueba, teclas, paso["cosa"])
        pulsar(prueba, intro)
    if jugada == "UsarCon":
        enfocar(prueba, teclas, paso["objeto"])
        pulsar(prueba, intro_del_teclado_numerico)
    if jugada == "Conversacion":
        for _ in range(paso["siguientes"]):
            prueba.n.esperar_visible("#Juego #Siguiente")
            pulsar(prueba, intro)
        esperar_fin_de_conversacion(prueba)
    if jugada == "Diario":
        enfocar(prueba, teclas, paso["objeto"])
        pulsar(prueba, intro)
        prueba.esperar_ventana("LibroAbierto")
        primera = prueba.n.texto("#LibroAbierto #Label1")
        for _ in paso["botones"][:-1]:
            pulsar(prueba, teclas.de("Diario", "PaginaSiguiente")[0])
        prueba.assertFalse(prueba.n.visible("#LibroAbierto #Command2"), "the last page has no next page")
        prueba.assertNotEqual(prueba.n.texto("#LibroAbierto #Label1"), primera)
        pulsar(prueba, teclas.de("Diario", "YaLoHeLeido")[0])
        prueba.esperar_oculta("LibroAbierto")
    if jugada == "Caja":
        prueba.esperar_ventana("CajaFuerte")
        tab, espacio = teclas.de("Caja", "DelBoton")
        for boton in paso["botones"]:
            for _ in range(14):
                if prueba.n.evaluar("document.activeElement?.id") == boton:
                    break
                pulsar(prueba, tab)
            prueba.assertEqual(prueba.n.evaluar("document.activeElement?.id"), boton, "Tab round the pad")
            pulsar(prueba, espacio)
        prueba.esperar_oculta("CajaFuerte")
    if jugada == "Tirar":
        enfocar(prueba, teclas, paso["objeto"])
        pulsar(prueba, intro)
        enfocar(prueba, teclas, paso["cosa"])
        pulsar(prueba, intro)
        prueba.esperar_ventana("YasTa")
        prueba.assertTrue(prueba.en_pantalla("Juego"), "the game stays behind the end window")
        pulsar(prueba, teclas.de("Fin", "Fin")[0])
        esperar_el_final(prueba)


# ---- what must hold

def comprobar(prueba, paso, antes):
    """What the table says must hold after the move, on the page."""
    d = paso["despues"]
    que = paso["descripcion"]
    if paso["jugada"] != "Tirar":
        prueba.esperar_quieto(que)
    estado = prueba.estado()
    prueba.assertEqual(estado["pantalla"], d["escena"], que)
    prueba.assertEqual((estado["brebaje"], estado["cogiLaLlave"]), (d["brebaje"], d["cogiLaLlave"]), que)
    if paso["jugada"] == "Tirar":
        return
    ahora = prueba.inventario()
    for item in d["ganados"]:
        prueba.assertNotIn(item, antes, f"{que}: {item} was in the list before")
    prueba.assertEqual(ahora, d["inventario"], que)
    if "respuesta" in d:
        prueba.assertTrue(prueba.n.visible("#Juego #resultado"), f"{que}: the reply is on show")
        prueba.assertEqual(prueba.n.texto("#Juego #resultado").strip(), d["respuesta"], que)
    prueba.assertEqual(prueba.n.visible("#Juego #Virgen"), d["escena"] == 2, f"{que}: the Virgin on show")
    prueba.assertEqual(prueba.n.visible("#Juego #Fantasma"), d["escena"] == 8, f"{que}: the ghost on show")


def jugar_el_recorrido(prueba, pasos, jugar, despues=None):
    """Every move with `jugar(paso)`, checked; `despues(paso)` after each check."""
    for paso in pasos:
        antes = prueba.inventario()
        try:
            jugar(paso)
            comprobar(prueba, paso, antes)
        except Exception as e:
            raise AssertionError(f"{paso['descripcion']}: {e}") from e
        if despues:
            despues(paso)
