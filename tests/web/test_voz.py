"""Reading aloud in the browser: Ctrl L turns it on, and every text the game's core says for the
same events reaches speechSynthesis, in order and in Spanish (recorded by a stand-in). A browser
without a voice to read with says so once for each Ctrl L, and the game goes on."""
import shutil
import unittest

from jugadas import comprobar, jugar_con_raton
from pagina import LISTO, PruebaWeb, con_voz, recorrido
from cdp import CTRL, ErrorDelNavegador

SIN_VOZ = "No se puede leer en voz alta: este navegador no tiene ninguna voz. Ctrl+L vuelve a intentarlo."


# The recording stand-in left with no voice; `window.__vistas` counts the page's looks for one.
SIN_VOCES = ("(() => { let n = 0; Object.defineProperty(window, '__vistas', {get: () => n});"
             " speechSynthesis.getVoices = () => { n++; return []; }; })();")
SIN_SINTESIS = "Object.defineProperty(window, 'speechSynthesis', {value: undefined, configurable: true});"

# Every ask of the game's for speech, counted in `window.__pedidos`.
CONTAR_PEDIDOS = """(() => { let n = 0; const decir = garrofoPagina.decir;
  Object.defineProperty(window, '__pedidos', {get: () => n, configurable: true});
  garrofoPagina.decir = function () { n++; return decir.apply(this, arguments); }; return true; })()"""
# Each ask without a voice looks for one at once and once more a moment later (voices may come
# late): every ask has had its answer when the looks are twice the asks.
RESPONDIDOS = "window.__pedidos > 0 && window.__vistas === 2 * window.__pedidos"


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


    def test_sin_voz_un_aviso_por_cada_ctrl_l_y_el_juego_sigue(self):
        datos, partidas = recorrido()
        shutil.rmtree(partidas, True)
        # A browser without speechSynthesis says so at once; one without voices after a wait for
        # them.
        casos = (("no speechSynthesis", SIN_SINTESIS, "true"), ("no voice", SIN_VOCES, RESPONDIDOS))
        for que, sustituto, respondidos in casos:
            with self.subTest(que):
                guion = self.n.orden("Page.addScriptToEvaluateOnNewDocument", source=sustituto)["identifier"]
                try:
                    # A first visit.
                    self.abrir()
                    self.n.evaluar("localStorage.clear(); true")
                    self.n.recargar(LISTO)
                    self.esperar_ventana("Primero")
                    self.clic("Primero", "jugar")
                    self.esperar_ventana("Juego")
                    self.esperar_quieto()
                    self.n.evaluar(CONTAR_PEDIDOS)
                    # Turned on, with more to say before the voices are given up on; and again, as
                    # the notice offers.
                    for intento in ("first", "second"):
                        self.n.tecla("l", CTRL)
                        self.n.tecla("2")
                        try:
                            caja = self.esperar_mensaje()
                        except ErrorDelNavegador as e:
                            self.fail(f"no notice for the {intento} Ctrl+L: {e}")
                        self.assertEqual(caja, ("Aviso", SIN_VOZ), f"{intento} Ctrl+L")
                        self.n.esperar(respondidos, que="every ask for speech answered")
                        self.n.tecla("Enter")
                        self.assertIsNone(self.mensaje(), f"one notice for the {intento} Ctrl+L")
                    self.assertEqual(self.dichos(), [], "nothing said")

                    # The game goes on, by key and by click.
                    self.n.tecla("2")
                    self.assertEqual(self.n.texto("#Juego #acciones").strip(), "Mirar")
                    paso = datos["pasos"][0]
                    jugar_con_raton(self, paso)
                    comprobar(self, paso, [])

                    # The next visit does not try again by itself.
                    self.n.recargar(LISTO)
                    self.esperar_ventana("Primero")
                    self.assertIsNone(self.mensaje(), "a notice as the page comes")
                    self.assertFalse(self.n.evaluar("window.__vistas"), "the page looked for a voice as it came")
                finally:
                    self.n.orden("Page.removeScriptToEvaluateOnNewDocument", identifier=guion)

if __name__ == "__main__":
    unittest.main()
