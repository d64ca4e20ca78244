"""A saved game from the desktop, imported into the browser: it loads and is played on to the
end. A damaged file is refused with a box that says so, and leaves both the game in play and the
stored save as they were."""
import os
import shutil
import tempfile
import unittest

from jugadas import comprobar, jugar_con_raton, jugar_el_recorrido
from pagina import PruebaWeb, recorrido

# The desktop's save after the safe is opened.
HITO = 23


class Importar(PruebaWeb):
    def setUp(self):
        super().setUp()
        self.datos, self.partidas = recorrido()
        self.addCleanup(shutil.rmtree, self.partidas, True)

    def partida(self, n):
        with open(os.path.join(self.partidas, f"partida-{n}"), "rb") as f:
            return f.read()

    def fichero(self, nombre, datos):
        carpeta = tempfile.mkdtemp(prefix="garrofo-importar-")
        self.addCleanup(shutil.rmtree, carpeta, True)
        ruta = os.path.join(carpeta, nombre)
        with open(ruta, "wb") as f:
            f.write(datos)
        return ruta

    def exportar_desde_el_menu(self):
        hechas = self.n.descargas_hechas()
        self.clic("Primero", "Exportar")
        return self.n.esperar_descarga("partida", antes=hechas)

    def test_una_partida_del_escritorio_se_carga_y_se_juega_hasta_el_final(self):
        pasos = self.datos["pasos"]
        hito = next(p for p in pasos if p["n"] == HITO)
        self.abrir()
        self.importar(self.fichero("partida", self.partida(HITO)))
        # Imported, it is loaded at once, and it is the one saved game.
        self.esperar_ventana("Juego")
        self.assertIsNone(self.mensaje())
        self.assertFalse(self.en_pantalla("Primero"))
        comprobar(self, hito, [])
        self.clic("Juego", "PalMenu")
        self.esperar_ventana("Primero")
        self.assertEqual(self.exportar_desde_el_menu(), self.partida(HITO), "the stored save is the imported file")
        self.clic("Primero", "jugar")
        self.esperar_ventana("Juego")

        jugar_el_recorrido(self, [p for p in pasos if p["n"] > HITO], lambda paso: jugar_con_raton(self, paso))
        self.assertEqual(self.ventanas_en_pantalla(), [])

    def test_un_fichero_estropeado_se_rechaza_y_nada_cambia(self):
        buena = self.partida(HITO)
        estropeados = {
            "cortada": buena[: len(buena) // 2],
            "basura": b"\x00\xffesto no es una partida\r\n",
            "vacia": b"",
            "un número de más": buena.replace(b"#TRUE#", b"#TRUE#,7", 1),
            "enorme": b'"Biblia"\r\n' * 8000,
        }
        pasos = self.datos["pasos"]
        self.abrir()
        self.clic("Primero", "jugar")
        self.esperar_ventana("Juego")
        jugar_el_recorrido(self, pasos[:2], lambda paso: jugar_con_raton(self, paso))
        guardada = self.exportar()
        self.assertEqual(guardada, self.partida(2))
        estado, inventario = self.estado(), self.inventario()

        for nombre, datos in estropeados.items():
            with self.subTest(nombre):
                self.clic("Juego", "PalMenu")
                self.esperar_ventana("Primero")
                self.importar(self.fichero("partida", datos))
                titulo, texto = self.esperar_mensaje()
                self.assertEqual(self.n.evaluar("document.getElementById('mensaje').getAttribute('role')"), "alertdialog")
                self.assertEqual(titulo.strip(), "Error")
                self.assertTrue(texto.startswith("No se ha importado la partida: "), texto)
                self.assertTrue(texto.endswith("La partida guardada sigue como estaba."), texto)
                self.aceptar()
                self.assertTrue(self.en_pantalla("Primero"))
                self.assertFalse(self.en_pantalla("Juego"))
                self.assertEqual(self.exportar_desde_el_menu(), guardada, "the stored save is untouched")
                self.clic("Primero", "jugar")
                self.esperar_ventana("Juego")
                self.esperar_quieto()
                self.assertEqual(self.estado(), estado, "the game in play is untouched")
                self.assertEqual(self.inventario(), inventario)


if __name__ == "__main__":
    unittest.main()
