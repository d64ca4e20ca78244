"""The whole game in the browser with the keys of the game's key table alone: no press of a
mouse or a finger reaches the page."""
import shutil
import unittest

from jugadas import Teclas, jugar_con_teclas, jugar_el_recorrido, pulsar
from pagina import PruebaWeb, recorrido

# Counts every press of a pointer the page receives.
SIN_RATON = r"""
(() => { let n = 0; Object.defineProperty(window, '__punteros', {get: () => n});
  for (const t of ['pointerdown', 'mousedown', 'touchstart'])
    addEventListener(t, e => { if (e.isTrusted) n++; }, true); })();
"""


class ConTeclas(PruebaWeb):
    def test_de_jugar_a_fin_con_el_teclado_solo(self):
        datos, partidas = recorrido()
        shutil.rmtree(partidas, True)
        teclas = Teclas(datos["teclas"])
        self.n.antes_de_cargar(SIN_RATON)
        self.abrir()
        # "Jugar" has the focus when the title menu opens.
        self.n.esperar("document.activeElement?.id === 'jugar'", que="the focus on Jugar")
        pulsar(self, teclas.de("Menu", "BotonElegido")[0])
        self.esperar_ventana("Juego")
        self.assertFalse(self.en_pantalla("Primero"))
        self.esperar_quieto()

        jugar_el_recorrido(self, datos["pasos"], lambda paso: jugar_con_teclas(self, teclas, paso))
        self.assertEqual(self.ventanas_en_pantalla(), [], "nothing on show after Fin")
        self.assertEqual(self.n.evaluar("window.__punteros"), 0)


if __name__ == "__main__":
    unittest.main()
