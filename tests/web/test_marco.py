"""The game inside another page's frame, as a site that hosts games shows it: while the host's
own text field has the keyboard, keys stay there; one click on the game, on a spot that takes no
focus of its own, and the keys reach the game."""
import json
import os
import shutil
import tempfile
import unittest

from cdp import _VISIBLE
from pagina import PruebaWeb
from servidor import Servidor

ANFITRION = """<!DOCTYPE html>
<html lang="es">
<head><meta charset="utf-8"><title>Juegos</title><link rel="icon" href="data:,"></head>
<body>
<input id="campo" autofocus>
<iframe id="marco" src="juego/index.html" width="900" height="700"></iframe>
</body>
</html>
"""

# The game's window and document, inside the frame.
JUEGO = "document.getElementById('marco').contentWindow"


class EnUnMarco(PruebaWeb):
    def en_el_juego(self, expresion):
        """The expression's value with `w` the game's window and `d` its document."""
        return self.n.evaluar(f"((w, d) => {expresion})({JUEGO}, {JUEGO}.document)")

    def esperar_en_el_juego(self, expresion, que):
        self.n.esperar(f"(() => {{ const w = {JUEGO}; if (!w || !w.document) return false; const d = w.document;"
                       f" return {expresion}; }})()", que=que)

    def visible_en_el_juego(self, selector):
        return self.en_el_juego(f"({_VISIBLE})(d.querySelector({json.dumps(selector)}))")

    def punto_en_el_juego(self, selector):
        """The page's point at the middle of the game's element."""
        return self.en_el_juego(f"(() => {{ const m = document.getElementById('marco'), f = m.getBoundingClientRect();"
                                f" const r = d.querySelector({json.dumps(selector)}).getBoundingClientRect();"
                                " return [f.left + m.clientLeft + r.left + r.width / 2,"
                                " f.top + m.clientTop + r.top + r.height / 2]; })()")

    def clic_en_el_juego(self, selector):
        x, y = self.punto_en_el_juego(selector)
        self.n.clic_en(x, y)

    def acciones(self):
        return self.en_el_juego("d.querySelector('#Juego #acciones').textContent.trim()")

    def test_tras_un_clic_en_el_marco_las_teclas_van_al_juego(self):
        carpeta = tempfile.mkdtemp(prefix="garrofo-anfitrion-")
        self.addCleanup(shutil.rmtree, carpeta, True)
        os.symlink(os.path.abspath(self.carpeta), os.path.join(carpeta, "juego"))
        with open(os.path.join(carpeta, "index.html"), "w") as f:
            f.write(ANFITRION)
        anfitrion = Servidor(carpeta)
        self.addCleanup(anfitrion.cerrar)

        self.n.ir(anfitrion.url("index.html"))
        self.esperar_en_el_juego("d.documentElement.dataset.garrofo === 'listo'", "the game ready in the frame")
        self.esperar_en_el_juego(f"({_VISIBLE})(d.querySelector('#escenario > .marco > #Primero'))", "the title menu")
        self.clic_en_el_juego("#Primero #jugar")
        self.esperar_en_el_juego(f"({_VISIBLE})(d.querySelector('#escenario > .marco > #Juego'))", "the game window")
        self.esperar_en_el_juego("w.garrofo.estado().quieto", "the game at rest")

        # The host's field takes the keyboard back: keys go there, not to the game.
        self.n.clic("#campo")
        self.n.esperar("document.activeElement?.id === 'campo'", que="the host's field focused")
        self.n.tecla("2")
        self.assertEqual(self.n.evaluar("document.getElementById('campo').value"), "2")
        self.assertNotEqual(self.acciones(), "Mirar")

        # One click on the game window's title bar, which takes no focus of its own.
        self.clic_en_el_juego("#escenario > .marco:has(> #Juego) > .titulo > span")
        self.n.tecla("2")
        self.assertEqual(self.acciones(), "Mirar", "the verb's key reached the game")
        self.n.tecla("F1")
        self.assertTrue(self.visible_en_el_juego("#teclas"), "F1 opened the keys list")
        self.n.tecla("Escape")
        self.assertFalse(self.visible_en_el_juego("#teclas"), "Escape closed it")
        self.assertEqual(self.n.evaluar("document.getElementById('campo').value"), "2", "nothing more typed there")


if __name__ == "__main__":
    unittest.main()
