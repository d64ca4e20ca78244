"""The driver itself, on a page of its own: every kind of error a page can show is recorded (or
the game's tests would pass over them), and mouse, touch, keys, downloads, the file chooser,
scripts before the page and IndexedDB across a reload work as the game's tests rely on."""
import os
import tempfile
import unittest

from cdp import CTRL, Navegador
from pagina import LISTO, MANDOS_FALSOS
from servidor import Servidor

CARPETA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "conductor")


class Conductor(unittest.TestCase):
    def setUp(self):
        self.servidor = Servidor(CARPETA)
        self.addCleanup(self.servidor.cerrar)
        self.n = Navegador(640, 480)
        self.addCleanup(self.n.cerrar)
        self.n.antes_de_cargar("window.inyectado = true;")
        self.n.antes_de_cargar(MANDOS_FALSOS)
        self.n.ir(self.servidor.url("index.html"), LISTO)

    def test_cada_clase_de_error_queda_anotada(self):
        casos = {"consola": "console.error: un error", "excepcion": "uncaught: Error: sin atrapar",
                 "peticion": "HTTP 404", "red": "request failed"}
        self.n.bombear(0.2)
        self.assertEqual(self.n.errores, [], "a clean page shows none")
        for caso, esperado in casos.items():
            with self.subTest(caso):
                self.n.errores.clear()
                self.n.evaluar(f"errar.{caso}()")
                for _ in range(50):
                    self.n.bombear(0.1)
                    if any(esperado in e for e in self.n.errores):
                        break
                self.assertTrue(any(esperado in e for e in self.n.errores), self.n.errores)

    def test_raton_dedo_y_teclas_llegan_como_de_verdad(self):
        self.n.clic("#zona")
        self.n.clic("#zona", dx=5, dy=7)
        self.n.tocar("#zona", dx=20, dy=10)
        self.n.tecla("ArrowRight")
        self.n.tecla("l", CTRL)
        self.n.tecla("NumpadEnter")
        self.n.tecla("5")
        self.assertEqual(self.n.evaluar("vistos"), [
            ["mousedown", 100, 50, True], ["click", 100, 50, True],
            ["mousedown", 5, 7, True], ["click", 5, 7, True],
            # A tap is followed by the mouse events a page that knows no touch relies on.
            ["touchstart", 20, 10, True], ["mousedown", 20, 10, True], ["click", 20, 10, True],
            ["keydown", "ArrowRight", "ArrowRight", 39, False, False, 0],
            ["keydown", "l", "KeyL", 76, True, False, 0],
            ["keydown", "Enter", "NumpadEnter", 13, False, False, 3],
            ["keydown", "5", "Digit5", 53, False, False, 0],
        ])

    def test_descarga_fichero_guiones_previos_e_indexeddb(self):
        self.assertTrue(self.n.evaluar("antes"), "the injected script ran before the page's")
        self.assertEqual(self.n.evaluar("navigator.getGamepads()"), [None, None, None, None])
        self.n.evaluar("__mandos[1] = {id: 'mando', index: 1, connected: true, buttons: [{pressed: true, value: 1}], axes: []}")
        self.assertEqual(self.n.evaluar("navigator.getGamepads()[1].buttons[0].pressed"), True)
        hechas = self.n.descargas_hechas()
        self.n.evaluar("descargar()")
        self.assertEqual(self.n.esperar_descarga("partida", antes=hechas), b"datos")

        with tempfile.NamedTemporaryFile(suffix=".bin") as f:
            f.write(b"contenido")
            f.flush()
            self.n.elegir_fichero("#fichero", f.name)
            self.n.esperar("vistos.some(v => v[0] === 'fichero')")
        self.assertIn(["fichero", "contenido"], self.n.evaluar("vistos"))

        self.assertTrue(self.n.evaluar("guardar('sigue')"))
        self.n.recargar(LISTO)
        self.assertEqual(self.n.evaluar("leer()"), "sigue")
        self.assertEqual(self.n.evaluar("vistos"), [], "a new document after the reload")
        self.assertEqual(self.n.errores, [])


if __name__ == "__main__":
    unittest.main()
