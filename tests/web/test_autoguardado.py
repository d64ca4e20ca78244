"""The autosave outlives a reload of the page (IndexedDB in the same profile), and "Continuar"
on the title menu goes on from it."""
import shutil
import unittest

from jugadas import comprobar, jugar_con_raton, jugar_el_recorrido
from pagina import LISTO, PruebaWeb, recorrido


class Autoguardado(PruebaWeb):
    def test_recargar_la_pagina_y_continuar(self):
        datos, partidas = recorrido()
        shutil.rmtree(partidas, True)
        pasos = datos["pasos"][:5]  # to the hall upstairs, four changes of scene and a find
        self.abrir()
        self.assertFalse(self.n.visible("#Primero #Continuar"), "a new profile has nothing to go on from")
        self.clic("Primero", "jugar")
        self.esperar_ventana("Juego")
        jugar_el_recorrido(self, pasos, lambda paso: jugar_con_raton(self, paso))

        # At once: the last autosave may still be on its way to IndexedDB, and must not be lost.
        self.n.recargar(LISTO)
        self.esperar_ventana("Primero")
        self.assertFalse(self.en_pantalla("Juego"))
        self.n.esperar_visible("#Primero #Continuar")
        self.assertTrue(self.n.visible("#Primero #Partidas"), "Partidas lists the autosave")
        self.clic("Primero", "Continuar")
        self.esperar_ventana("Juego")
        comprobar(self, pasos[-1], [])

        # And the game goes on from there.
        jugar_el_recorrido(self, datos["pasos"][5:8], lambda paso: jugar_con_raton(self, paso))


if __name__ == "__main__":
    unittest.main()
