"""The whole game in the browser, from "Jugar" to "Fin", clicked at the elements, at 1x and at 2x;
the saved game exported at milestones ("Menú", "Guardar", "Exportar", back with "Jugar") matches
byte for byte what the game's core writes after the same moves."""
import os
import shutil
import unittest

from jugadas import jugar_con_raton, jugar_el_recorrido
from pagina import PruebaWeb, recorrido


class Recorrido(PruebaWeb):
    zoom = 1.0  # the zoom the page takes in a window of this size

    def test_de_jugar_a_fin_con_el_raton_y_las_partidas_exportadas(self):
        datos, partidas = recorrido()
        self.addCleanup(shutil.rmtree, partidas, True)
        self.abrir()
        self.clic("Primero", "jugar")
        self.esperar_ventana("Juego")
        self.assertFalse(self.en_pantalla("Primero"))
        self.esperar_quieto()
        self.assertEqual(self.escala(), self.zoom)
        self.assertEqual(self.inventario(), ["Biblia"])

        exportadas = []

        def exportar(paso):
            if "partida" not in paso:
                return
            with open(os.path.join(partidas, paso["partida"]), "rb") as f:
                esperado = f.read()
            self.assertEqual(self.exportar(), esperado, f"the save exported after {paso['descripcion']}")
            self.esperar_quieto()
            self.assertEqual(self.estado()["pantalla"], paso["despues"]["escena"], "back in the game after saving")
            exportadas.append(paso["n"])

        jugar_el_recorrido(self, datos["pasos"], lambda paso: jugar_con_raton(self, paso), exportar)
        self.assertEqual(exportadas, [p["n"] for p in datos["pasos"] if "partida" in p])
        self.assertEqual(self.ventanas_en_pantalla(), [], "nothing on show after Fin")



class RecorridoA2x(Recorrido):
    """Twice the size, where every press is divided back before the game sees it."""
    ancho, alto = 2400, 1800
    zoom = 2.0


if __name__ == "__main__":
    unittest.main()
