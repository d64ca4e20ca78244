"""The whole game tapped with a finger, on a page smaller than the game window, which the page
shows smaller: every tap is mapped back through a zoom that is not a whole number."""
import shutil
import unittest

from jugadas import jugar_con_dedo, jugar_el_recorrido
from pagina import PruebaWeb, recorrido


class Tactil(PruebaWeb):
    ancho, alto = 800, 500

    def test_de_jugar_a_fin_con_el_dedo(self):
        datos, partidas = recorrido()
        shutil.rmtree(partidas, True)
        self.abrir()
        self.tocar("Primero", "jugar")
        self.esperar_ventana("Juego")
        self.esperar_quieto()
        escala = self.escala()
        self.assertLess(escala, 1, "the page shows the game smaller than it is")
        self.assertNotEqual(escala, round(escala))
        jugar_el_recorrido(self, datos["pasos"], lambda paso: jugar_con_dedo(self, paso))
        self.assertEqual(self.ventanas_en_pantalla(), [])


if __name__ == "__main__":
    unittest.main()
