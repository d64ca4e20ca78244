"""Reading aloud in the browser: Ctrl L turns it on, and every text the game's core says for the
same events reaches speechSynthesis, in order and in Spanish (recorded by a stand-in)."""
import unittest

from pagina import PruebaWeb, con_voz
from cdp import CTRL


class Voz(PruebaWeb):
    def dichos(self):
        return self.n.evaluar("window.__dichos.filter(d => !d.callar)")

    def test_lo_que_se_dice_al_jugar(self):
        guion = con_voz()
        self.abrir()
        self.clic("Primero", "jugar")
        self.esperar_ventana("Juego")
        self.esperar_quieto()
        self.assertEqual(self.dichos(), [], "nothing is said before speech is on")
        self.n.tecla("l", CTRL)
        for paso in guion["pasos"]:
            self.clic("Juego", paso["verbo"])
            self.clic_en_escena(paso["puntos"])
            self.esperar_quieto()
        esperado = guion["dicho"]
        # Names under the pointer may be said as well, between the core's texts.
        self.n.esperar(f"window.__dichos.some(d => d.texto === {esperado[-1]!r})", que=f"{esperado[-1]!r} said")
        dichos = self.dichos()
        textos = [d["texto"] for d in dichos]
        i = 0
        for t in textos:
            if i < len(esperado) and t == esperado[i]:
                i += 1
        self.assertEqual(i, len(esperado), f"said in order: {esperado}\nthe page said: {textos}")
        self.assertEqual(textos[0], esperado[0], "turning speech on says so first")
        for d in dichos:
            self.assertTrue(d["lang"].lower().startswith("es"), f"{d['texto']!r} in {d['lang']!r}")

        self.n.tecla("l", CTRL)
        self.n.esperar("window.__dichos.filter(d => !d.callar).length > %d" % len(dichos), que="speech turned off")
        self.assertEqual(self.dichos()[-1]["texto"], "Dejar de leer en voz alta")
        antes = len(self.dichos())
        self.clic("Juego", "Mirar")
        self.assertEqual(len(self.dichos()), antes, "nothing more is said once speech is off")


if __name__ == "__main__":
    unittest.main()
