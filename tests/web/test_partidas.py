"""The "Partidas" window in the browser: opened from the title menu once autosaves exist, it lists
`partida` and every autosave, newest first, each with its scene, when it was written and what the
monk carries; an autosave is deleted only when its question is answered "Sí", and the deletion
outlives a reload; `partida` is never deleted from here; "Cargar" loads the entry picked."""
import json
import re
import shutil
import unittest

from jugadas import comprobar, jugar_con_raton, jugar_el_recorrido
from pagina import LISTO, PruebaWeb, recorrido, ventana
from test_capturas import disposicion

LISTA = ventana("Partidas") + " #lista"
FECHA = re.compile(r"(\d\d)/(\d\d)/(\d{4}) (\d\d):(\d\d)\. ")


class Partidas(PruebaWeb):
    def lugar(self):
        """The scene on show, by the name the game gives the scene picture."""
        return self.n.evaluar("document.querySelector('#Juego #Image1').getAttribute('aria-label')")

    def filas(self):
        """Each entry of the list: its text (title, a line, detail), whether it is picked, and
        the picture it shows."""
        return self.n.evaluar(f"[...document.querySelectorAll({json.dumps(LISTA + ' li')})].map(li => ({{"
                              " texto: li.querySelector('span').textContent,"
                              " elegida: li.getAttribute('aria-selected') === 'true',"
                              " dibujo: li.querySelector('img').getAttribute('src') }))")

    def textos(self):
        return [f["texto"] for f in self.filas()]

    def sin_fecha(self, texto):
        """The entry's text with its date checked and taken out: written during this test, in the
        browser's local time, to the minute."""
        m = FECHA.search(texto)
        self.assertIsNotNone(m, f"no date in {texto!r}")
        dia, mes, anio, hora, minuto = (int(g) for g in m.groups())
        # The minute it names began before the write, and after the minute the test began in.
        cuando = self.n.evaluar(f"new Date({anio}, {mes - 1}, {dia}, {hora}, {minuto}).getTime()")
        ahora = self.n.evaluar("Date.now()")
        self.assertTrue(self.inicio - 60000 < cuando <= ahora, f"{texto!r}: not written during the test, "
                        f"{(ahora - cuando) / 60000:.1f} minutes ago")
        return texto[:m.start()] + texto[m.end():]

    def boton(self, control):
        """(on show, enabled) of one of the window's buttons."""
        selector = f"{ventana('Partidas')} #{control}"
        return self.n.visible(selector), not self.n.evaluar(f"document.querySelector({json.dumps(selector)}).disabled")

    def elegir(self, fila):
        self.n.clic(f"{LISTA} li:nth-child({fila + 1})")
        self.n.esperar(f"document.querySelector({json.dumps(LISTA + ' li:nth-child(%d)' % (fila + 1))})"
                       ".getAttribute('aria-selected') === 'true'", que=f"row {fila} picked")

    def abrir_partidas(self):
        self.n.esperar_visible("#Primero #Partidas")
        self.assertEqual(self.ventanas_en_pantalla(), ["Primero"], "the title menu's button is not the window")
        self.clic("Primero", "Partidas")
        self.esperar_ventana("Partidas")
        self.assertEqual(self.ventanas_en_pantalla(), ["Primero", "Partidas"])

    def borrar(self, respuesta):
        """"Borrar", its question answered with `respuesta` ("Si" or "No"); the question's text."""
        self.clic("Partidas", "Borrar")
        self.n.esperar_visible("#pregunta")
        pregunta = self.n.texto("#pregunta-texto")
        self.n.clic(f"#pregunta #{respuesta}")
        self.n.esperar("document.getElementById('pregunta').hidden", que="the question answered")
        return pregunta

    def test_la_lista_borrar_con_pregunta_y_cargar(self):
        datos, partidas = recorrido()
        shutil.rmtree(partidas, True)
        pasos = datos["pasos"]
        escenas = {int(n): "art/" + e["archivo"] for n, e in disposicion()["escenas"].items()}
        self.inicio = self.n.evaluar("Date.now()")
        jugar = lambda paso: jugar_con_raton(self, paso)

        # A first game: its autosave, last written on entering the sixth move's scene.
        self.abrir()
        self.clic("Primero", "jugar")
        self.esperar_ventana("Juego")
        jugar_el_recorrido(self, pasos[:6], jugar)
        primera = (self.lugar(), pasos[5])
        # Two finds in that scene (no autosave), then `partida` from the menu.
        jugar_el_recorrido(self, pasos[6:8], jugar)
        guardada = (self.lugar(), pasos[7])
        self.clic("Juego", "PalMenu")
        self.esperar_ventana("Primero")
        self.clic("Primero", "Guardar")
        self.assertEqual(self.esperar_mensaje()[1].strip(), "Partida guardada.")
        self.aceptar()
        # `partida` loaded is another game: its autosave is a file of its own.
        self.clic("Primero", "Cargar")
        self.esperar_ventana("Juego")
        jugar_el_recorrido(self, pasos[8:9], jugar)
        segunda = (self.lugar(), pasos[8])
        self.assertNotEqual(primera[0], segunda[0], "each game's autosave in a scene of its own")

        self.clic("Juego", "PalMenu")
        self.esperar_ventana("Primero")
        self.abrir_partidas()

        def texto(lugar, paso, titulo=""):
            lleva = paso["despues"]["inventario"]
            return f"{lugar}{titulo}\n" + ("Lleva: " + ", ".join(lleva) + "." if lleva else "No lleva nada.")

        esperado = [texto(*segunda), texto(*guardada, " (partida guardada)"), texto(*primera)]
        filas = self.filas()
        self.assertEqual([self.sin_fecha(f["texto"]) for f in filas], esperado, "newest first")
        self.assertEqual([f["elegida"] for f in filas], [True, False, False], "the newest is picked")
        self.assertEqual([f["dibujo"] for f in filas], [escenas[segunda[1]["despues"]["escena"]],
                         escenas[guardada[1]["despues"]["escena"]], escenas[primera[1]["despues"]["escena"]]],
                         "each entry shows its scene")
        self.n.esperar(f"[...document.querySelectorAll({json.dumps(LISTA + ' img')})]"
                       ".every(i => i.complete && i.naturalWidth > 0)", que="the entries' pictures drawn")
        self.assertEqual(self.boton("Cargar"), (True, True))
        self.assertEqual(self.boton("Borrar"), (True, True))

        # `partida` is never deleted from here.
        self.elegir(1)
        self.assertEqual(self.boton("Borrar"), (True, False))
        self.assertEqual(self.boton("Cargar"), (True, True))

        # "No" deletes nothing; the question names the entry whole.
        self.elegir(0)
        antes = self.textos()
        pregunta = self.borrar("No")
        self.assertEqual(pregunta, "¿Borrar la partida guardada automáticamente «"
                         + antes[0].replace("\n", ". ", 1) + "»?")
        self.assertEqual(self.textos(), antes)
        self.assertTrue(self.en_pantalla("Partidas"))

        # "Sí" deletes it, from the browser's storage too: a reload does not bring it back.
        self.assertEqual(self.borrar("Si"), pregunta)
        self.n.esperar(f"document.querySelectorAll({json.dumps(LISTA + ' li')}).length === 2", que="the entry gone")
        self.assertEqual(self.textos(), antes[1:])
        self.esperar_almacen()
        self.n.recargar(LISTO)
        self.esperar_ventana("Primero")
        self.abrir_partidas()
        self.assertEqual(self.textos(), antes[1:], "the deletion outlives a reload")

        # "Cargar" loads the entry picked: the first game, where its autosave left it.
        self.elegir(1)
        self.clic("Partidas", "Cargar")
        self.esperar_ventana("Juego")
        self.esperar_oculta("Partidas")
        self.assertEqual(self.ventanas_en_pantalla(), ["Juego"])
        comprobar(self, primera[1], [])
        self.assertEqual(self.lugar(), primera[0])


if __name__ == "__main__":
    unittest.main()
