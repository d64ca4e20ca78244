"""The game in the browser from a pad alone: the test puts its own pad where
navigator.getGamepads() looks, presses its buttons between animation frames, and plays the whole
walkthrough to "Fin" with no key, mouse or finger; the pad comes and goes, and one the browser
cannot map is told once. The stick moves the ring, past its dead zone only, and A presses where
the ring is; the ring's speed and its stopping outlive a reload."""
import json
import shutil
import unittest

from cdp import PLAZO
from jugadas import esperar_el_final, esperar_fin_de_conversacion, jugar_el_recorrido
from pagina import LISTO, PruebaWeb, recorrido
from test_teclas import SIN_RATON

# The browser's standard layout.
A, B, X, Y, LB, RB, VISTA, INICIO, STICK = 0, 1, 2, 3, 4, 5, 8, 9, 10
ARRIBA, ABAJO, IZQUIERDA, DERECHA = 12, 13, 14, 15
XBOX = "Xbox 360 Controller (XInput STANDARD GAMEPAD)"

_PALABRAS = {"abrir": "Ir a", "Mirar": "Mirar", "hablar": "Hablar con", "coger": "Coger", "usar": "Usar"}

# Two frames: the page reads the pad on each.
DOS_FOTOGRAMAS = "new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))"

# The ring's centre in the viewport.
ANILLO = ("(() => { const r = document.querySelector('#Juego #punteroDelMando').getBoundingClientRect();"
          " return [r.left + r.width / 2, r.top + r.height / 2]; })()")

# The stick steered on every animation frame, as a thumb would, towards a viewport point until
# the name field says the name; then let go. True when it did, false at the deadline.
LLEVAR = r"""
((x, y, nombre, plazo) => new Promise(listo => {
  const anillo = document.querySelector('#Juego #punteroDelMando'), muestra = document.querySelector('#Juego #muestra');
  const ejes = __mandos[0].axes, fin = performance.now() + plazo;
  const soltar = si => { ejes[0] = ejes[1] = 0; listo(si); };
  const paso = () => {
    if (muestra.textContent.trim() === nombre) return soltar(true);
    if (performance.now() > fin) return soltar(false);
    const r = anillo.getBoundingClientRect(), dx = x - (r.left + r.width / 2), dy = y - (r.top + r.height / 2);
    const d = Math.hypot(dx, dy), m = d ? Math.min(1, 0.4 + d / 200) / d : 0;
    ejes[0] = dx * m;
    ejes[1] = dy * m;
    requestAnimationFrame(paso);
  };
  requestAnimationFrame(paso);
}))
"""


class ConMando(PruebaWeb):
    def conectar(self, id_=XBOX, mapping="standard"):
        self.n.evaluar(f"""__mandos[0] = {{id: {json.dumps(id_)}, index: 0, connected: true, mapping: '{mapping}',
            buttons: Array.from({{length: 17}}, () => ({{pressed: false, value: 0}})), axes: [0, 0, 0, 0],
            timestamp: 0}}; dispatchEvent(new Event('gamepadconnected')); true""")
        self.n.evaluar(DOS_FOTOGRAMAS)

    def desconectar(self):
        self.n.evaluar("__mandos[0] = null; dispatchEvent(new Event('gamepaddisconnected')); true")
        self.n.evaluar(DOS_FOTOGRAMAS)

    def boton(self, b):
        for pulsado in ("true", "false"):
            self.n.evaluar(f"__mandos[0].buttons[{b}].pressed = {pulsado}; __mandos[0].buttons[{b}].value = {pulsado} ? 1 : 0; true")
            self.n.evaluar(DOS_FOTOGRAMAS)

    def stick(self, x, y):
        self.n.evaluar(f"__mandos[0].axes[0] = {x}; __mandos[0].axes[1] = {y}; true")

    def fotogramas(self, n):
        self.n.evaluar(f"new Promise(r => {{ let n = {n}; const f = () => --n ? requestAnimationFrame(f) : r(true);"
                       " requestAnimationFrame(f); })")

    def anillo(self):
        """The ring's place as the page draws it."""
        return self.n.evaluar("(s => [s.left, s.top])(document.querySelector('#Juego #punteroDelMando').style)")

    def llevar(self, nombre, punto):
        """The stick towards the viewport point until the name field says `nombre`."""
        if not self.n.evaluar(f"{LLEVAR}({punto[0]}, {punto[1]}, {json.dumps(nombre)}, {PLAZO * 1000})"):
            self.fail(f"the stick never took the ring to {nombre} at {punto}: it is at {self.n.evaluar(ANILLO)}, "
                      f"the name field says {self.muestra()!r}")
        self.n.evaluar(DOS_FOTOGRAMAS)

    def ultima_nota(self):
        """The last notice's text, also once it has gone from the screen."""
        return self.n.texto("#nota")

    def al_juego(self):
        """A pad plugged in on the title menu, and A on "Jugar"."""
        self.conectar()
        self.n.esperar("document.activeElement?.id === 'jugar'", que="the focus on Jugar")
        self.boton(A)
        self.esperar_ventana("Juego")
        self.esperar_quieto()
        self.n.esperar_visible("#Juego #punteroDelMando")

    def muestra(self):
        return (self.n.texto("#Juego #muestra") or "").strip()

    def nota(self):
        return self.n.evaluar("document.getElementById('nota').hidden ? '' : document.getElementById('nota').textContent")

    def verbo(self, control):
        palabras = _PALABRAS[control]
        for _ in range(8):
            if (self.n.texto("#Juego #acciones") or "").strip() == palabras:
                return
            self.boton(DERECHA)
        self.fail(f"the D-pad never chose {palabras}")

    def elegir(self, nombre, entrada=False):
        """The shoulder to the next target until the pointer is on `nombre`, then A."""
        for _ in range(40):
            self.boton(RB)
            if entrada:
                if self.n.evaluar("document.querySelector('#Juego #objetos li.enfocada')?.textContent") == nombre:
                    break
            elif self.muestra() == nombre:
                break
        else:
            self.fail(f"the shoulders never took the pointer to {nombre}")
        self.boton(A)

    def jugar(self, paso):
        jugada = paso["jugada"]
        self.verbo(paso["verbo"])
        if jugada in ("Ir", "Verbo", "UsarCon", "Caja", "Conversacion"):
            self.elegir(paso["cosa"])
        if jugada == "UsarCon":
            self.elegir(paso["objeto"], entrada=True)
        if jugada == "Conversacion":
            for _ in range(paso["siguientes"]):
                self.n.esperar_visible("#Juego #Siguiente")
                self.boton(A)
            esperar_fin_de_conversacion(self)
        if jugada == "Diario":
            self.elegir(paso["objeto"], entrada=True)
            self.esperar_ventana("LibroAbierto")
            for _ in paso["botones"][:-1]:
                self.boton(DERECHA)
            self.assertFalse(self.n.visible("#LibroAbierto #Command2"), "the last page has no next page")
            self.boton(B)
            self.esperar_oculta("LibroAbierto")
        if jugada == "Caja":
            self.esperar_ventana("CajaFuerte")
            for boton in paso["botones"]:
                for _ in range(14):
                    if self.n.evaluar("document.activeElement?.id") == boton:
                        break
                    self.boton(DERECHA)
                self.assertEqual(self.n.evaluar("document.activeElement?.id"), boton, "the D-pad round the pad")
                self.boton(A)
            self.esperar_oculta("CajaFuerte")
        if jugada == "Tirar":
            self.elegir(paso["objeto"], entrada=True)
            self.elegir(paso["cosa"])
            self.esperar_ventana("YasTa")
            self.boton(A)
            esperar_el_final(self)

    def test_de_jugar_a_fin_con_el_mando_solo(self):
        datos, partidas = recorrido()
        shutil.rmtree(partidas, True)
        self.n.antes_de_cargar(SIN_RATON)
        self.abrir()
        self.conectar()
        self.assertEqual(self.nota(), "Mando conectado: " + XBOX)
        # "Jugar" has the focus on the title menu: A presses it.
        self.n.esperar("document.activeElement?.id === 'jugar'", que="the focus on Jugar")
        self.boton(A)
        self.esperar_ventana("Juego")
        self.esperar_quieto()
        self.assertTrue(self.n.visible("#Juego #punteroDelMando"), "the ring shows while a pad plays")

        # B from the game is "Menú"; the D-pad and A bring the game back.
        self.boton(B)
        self.esperar_ventana("Primero")
        self.boton(A)  # the focus is on "Jugar" again
        self.esperar_ventana("Juego")

        # Pulled out mid-game: the ring goes, and a pad plugged in again plays on.
        pasos = datos["pasos"]
        jugar_el_recorrido(self, pasos[:3], self.jugar)
        self.desconectar()
        self.assertEqual(self.nota(), "Mando desconectado")
        self.assertFalse(self.n.visible("#Juego #punteroDelMando"))
        self.conectar("Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 09cc)")
        jugar_el_recorrido(self, pasos[3:], self.jugar)
        self.assertEqual(self.ventanas_en_pantalla(), [], "nothing on show after Fin")
        self.assertEqual(self.n.evaluar("window.__punteros"), 0)

    def test_el_stick_lleva_el_anillo_y_a_pulsa_donde_esta(self):
        datos, partidas = recorrido()
        shutil.rmtree(partidas, True)
        self.n.antes_de_cargar(SIN_RATON)
        self.abrir()
        self.al_juego()

        # Inside the dead zone the ring stays, however long the stick is held; past it, it moves.
        quieto = self.anillo()
        for x, y in ((0.19, 0), (0, -0.19), (-0.14, 0.14), (0.1, 0.1)):
            self.stick(x, y)
            self.fotogramas(30)
            self.assertEqual(self.anillo(), quieto, f"the stick at ({x}, {y})")
        self.stick(0.3, 0)
        self.fotogramas(30)
        self.stick(0, 0)
        self.assertNotEqual(self.anillo(), quieto, "the stick past its dead zone")

        # Each move as a click there: the verb from the D-pad, the thing under the ring by the
        # stick, A; what must hold after it is what holds after the click.
        def jugar(paso):
            self.verbo(paso["verbo"])
            self.llevar(paso["cosa"], self.punto_de_escena(paso["puntos"]))
            self.boton(A)

        jugar_el_recorrido(self, datos["pasos"][:2], jugar)
        self.assertEqual(self.n.evaluar("window.__punteros"), 0)

    def test_la_velocidad_y_la_parada_del_anillo_se_guardan(self):
        self.abrir()
        self.al_juego()
        self.boton(ARRIBA)
        self.assertEqual(self.ultima_nota(), "Velocidad del puntero: 1,5")
        self.boton(STICK)
        self.assertEqual(self.ultima_nota(), "El puntero ya no se detiene")

        # A step on from each, after the reload: from where they were left.
        self.n.recargar(LISTO)
        self.esperar_ventana("Primero")
        self.al_juego()
        self.boton(ARRIBA)
        self.assertEqual(self.ultima_nota(), "Velocidad del puntero: 2")
        self.boton(STICK)
        self.assertEqual(self.ultima_nota(), "El puntero se detiene en lo que se puede señalar")

    def test_un_mando_que_no_se_sabe_usar_se_dice_una_vez(self):
        self.abrir()
        rara = "Palanca rara (Vendor: 1234 Product: 5678)"
        self.conectar(rara, mapping="")
        self.assertEqual(self.nota(), "No se sabe usar el mando «" + rara + "»: el juego sigue sin él.")
        self.n.evaluar("document.getElementById('nota').hidden = true; true")
        self.desconectar()
        self.conectar(rara, mapping="")
        self.assertEqual(self.nota(), "", "told once")
        self.boton(A)
        self.assertTrue(self.en_pantalla("Primero"), "its buttons do nothing")


if __name__ == "__main__":
    unittest.main()
