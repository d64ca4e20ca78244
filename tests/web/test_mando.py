"""The game in the browser from a pad alone: the test puts its own pad where
navigator.getGamepads() looks, presses its buttons between animation frames, and plays the whole
walkthrough to "Fin" with no key, mouse or finger; the pad comes and goes, and one the browser
cannot map is told once."""
import json
import shutil
import unittest

from jugadas import esperar_el_final, esperar_fin_de_conversacion, jugar_el_recorrido
from pagina import PruebaWeb, recorrido
from test_teclas import SIN_RATON

# The browser's standard layout.
A, B, X, Y, LB, RB, VISTA, INICIO = 0, 1, 2, 3, 4, 5, 8, 9
ARRIBA, ABAJO, IZQUIERDA, DERECHA = 12, 13, 14, 15
XBOX = "Xbox 360 Controller (XInput STANDARD GAMEPAD)"

_PALABRAS = {"abrir": "Ir a", "Mirar": "Mirar", "hablar": "Hablar con", "coger": "Coger", "usar": "Usar"}

# Two frames: the page reads the pad on each.
DOS_FOTOGRAMAS = "new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))"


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
