"""The whole game in the browser with the keys of the game's key table alone: no press of a
mouse or a finger reaches the page. F1's list shows the whole table, as README has it; the zoom
keys step the game's drawn size and Ctrl 0 brings it back."""
import os
import re
import shutil
import unittest

from cdp import CTRL
from jugadas import Teclas, jugar_con_teclas, jugar_el_recorrido, pulsar
from pagina import ALTO_JUEGO, ANCHO_JUEGO, PruebaWeb, recorrido

README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")


def tabla_del_readme():
    """README's table of keys, held to the game's own by the core's tests: (where, keys, pad, what)
    for each row."""
    with open(README, encoding="utf-8") as f:
        texto = f.read()
    tabla = texto[texto.index("<!-- teclas -->"):texto.index("<!-- /teclas -->")]
    filas = [l for l in tabla.splitlines() if l.startswith("|")][2:]
    return [tuple(c.strip().replace("\\|", "|") for c in re.split(r"(?<!\\)\|", l)[1:-1]) for l in filas]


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


    def test_f1_y_el_tamano_del_juego(self):
        # Room for two zoom steps up from the first, and not a third.
        self.n.tamano(1500, 1200)
        self.abrir()
        self.clic("Primero", "jugar")
        self.esperar_ventana("Juego")
        self.esperar_quieto()

        def medida():
            r = self.n.rect("#Juego")
            return round(r["width"], 1), round(r["height"], 1)

        self.assertEqual(medida(), (ANCHO_JUEGO, ALTO_JUEGO), "a first visit at 1x")
        pasos = (("+", 1.5, "Zoom 1,5×"), ("=", 2, "Zoom 2×"), ("+", 2, "Zoom máximo"),
                 ("-", 1.5, "Zoom 1,5×"), ("0", 1, "Zoom 1×"), ("-", 1, "Zoom mínimo"), ("+", 1.5, "Zoom 1,5×"),
                 ("0", 1, "Zoom 1×"))
        for tecla, zoom, aviso in pasos:
            self.n.tecla(tecla, CTRL)
            self.assertEqual(medida(), (ANCHO_JUEGO * zoom, ALTO_JUEGO * zoom), f"Ctrl+{tecla} to {zoom}")
            self.assertEqual(self.n.texto("#nota"), aviso, f"Ctrl+{tecla}")

        # F1: the whole table, where, keys, pad and what, in the table's order.
        self.n.tecla("F1")
        self.n.esperar_visible("#teclas")
        lista = self.n.evaluar("[...document.querySelectorAll('#teclas section')].flatMap(s =>"
                               " [...s.querySelectorAll('tr')].map(f => [s.querySelector('h2').textContent,"
                               " ...[...f.cells].map(c => c.textContent)]))")
        self.assertEqual([tuple(f) for f in lista], tabla_del_readme())
        # It is in front: the game's keys wait.
        self.n.tecla("2")
        self.assertNotEqual(self.n.texto("#Juego #acciones").strip(), "Mirar")
        self.n.tecla("Escape")
        self.assertFalse(self.n.visible("#teclas"), "Escape closed the list")
        self.n.tecla("2")
        self.assertEqual(self.n.texto("#Juego #acciones").strip(), "Mirar")


if __name__ == "__main__":
    unittest.main()
