"""The game window in the browser against the desktop's, at two sizes of the browser window: every
control where the layout table puts it (within a pixel of the 1x layout times the page's zoom),
and the scene's picture as the desktop draws it from the same SVG (tools/svgshot), away from
whatever lies over it."""
import json
import os
import subprocess
import tempfile
import shutil
import unittest


import imagen_png
from pagina import PruebaWeb, ayudante

FUENTES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# At 1x, and at 2x: the page starts at the largest zoom step that leaves room round the game.
TAMANOS = ((1024, 768), (2400, 1800))
# Placed by the game as the monk walks, not by the table.
MOVILES = {"Image3"}
# How far two rasterisers of one SVG may stray: the mean difference per channel, and the share of
# pixels that differ clearly (edges drawn a little differently).
MEDIA_MAXIMA, DISTINTOS_MAXIMO = 5.0, 0.015


def disposicion():
    r = subprocess.run([ayudante(), "--disposicion"], capture_output=True, text=True, timeout=60, check=True)
    return json.loads(r.stdout)


def svgshot():
    ruta = os.environ.get("GARROFO_SVGSHOT")
    if not ruta or not os.access(ruta, os.X_OK):
        raise AssertionError("GARROFO_SVGSHOT must name the built svgshot (tools/svgshot.cpp)")
    return ruta


def escena_distinta(n):
    return n % 12 + 1


class Capturas(PruebaWeb):
    def rects(self, ventana):
        """Every element with an id inside the window, on show: id -> rect relative to the window."""
        return self.n.evaluar(f"""(() => {{
            const v = document.getElementById('{ventana}'), o = v.getBoundingClientRect(), r = {{}};
            for (const e of v.querySelectorAll('[id]')) {{
                let oculto = false;
                for (let a = e; a && a !== v; a = a.parentElement)
                    if (a.hidden || getComputedStyle(a).display === 'none' || getComputedStyle(a).visibility === 'hidden') oculto = true;
                const b = e.getBoundingClientRect();
                if (!oculto && b.width > 0 && b.height > 0)
                    r[e.id] = {{x: b.left - o.left, y: b.top - o.top, ancho: b.width, alto: b.height,
                               vx: b.left, vy: b.top}};
            }}
            return r; }})()""")

    def esperar_tamano_estable(self):
        anterior = None
        for _ in range(100):
            self.n.evaluar("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
            ahora = self.n.rect("#Juego")
            if ahora == anterior:
                return ahora
            anterior = ahora
        self.fail("the game window never settled")

    def comparar_disposicion(self, ventana, tabla, escala, que):
        rects = self.rects(ventana)
        ventana_rect = self.n.rect(f"#{ventana}")
        margen = max(1.0, escala)
        self.assertAlmostEqual(ventana_rect["width"], tabla["ancho"] * escala, delta=margen, msg=f"{que}: width of {ventana}")
        self.assertAlmostEqual(ventana_rect["height"], tabla["alto"] * escala, delta=margen, msg=f"{que}: height of {ventana}")
        vistos = 0
        for c in tabla["controles"]:
            r = rects.get(c["nombre"])
            if r is None or c["nombre"] in MOVILES:
                continue
            vistos += 1
            donde = f"{que}: {ventana} #{c['nombre']}"
            self.assertAlmostEqual(r["x"], c["x"] * escala, delta=margen, msg=f"{donde} left")
            self.assertAlmostEqual(r["y"], c["y"] * escala, delta=margen, msg=f"{donde} top")
            if c["tipo"] != "Imagen":
                self.assertAlmostEqual(r["ancho"], c["ancho"] * escala, delta=margen, msg=f"{donde} width")
                self.assertAlmostEqual(r["alto"], c["alto"] * escala, delta=margen, msg=f"{donde} height")
        return vistos, rects

    def dibujo_del_escritorio(self, archivo, clip, ruta):
        """The desktop's drawing of a picture at the clip's size."""
        with tempfile.TemporaryDirectory() as run:
            subprocess.run([svgshot(), os.path.join(FUENTES, "scenes", "art", archivo), ruta,
                            str(clip["width"]), str(clip["height"])], check=True, timeout=60,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=run))
        with open(ruta, "rb") as f:
            return imagen_png.leer(f.read())

    def test_la_ventana_del_juego_como_en_el_escritorio(self):
        tablas = disposicion()
        carpeta = os.environ.get("GARROFO_CAPTURAS") or tempfile.mkdtemp(prefix="garrofo-capturas-")
        if "GARROFO_CAPTURAS" not in os.environ:
            self.addCleanup(shutil.rmtree, carpeta, True)
        escalas = []
        for ancho, alto in TAMANOS:
            que = f"{ancho}x{alto}"
            # The page picks its zoom as it starts, from the room it has.
            self.n.tamano(ancho, alto)
            self.abrir()
            titulo = tablas["ventanas"]["Primero"]
            escala_del_menu = self.n.rect("#Primero")["width"] / titulo["ancho"]
            vistos, _ = self.comparar_disposicion("Primero", titulo, escala_del_menu, f"{que}, title menu")
            self.assertGreaterEqual(vistos, 10, "the title menu's controls bear their names")
            self.clic("Primero", "jugar")
            self.esperar_ventana("Juego")
            self.esperar_quieto()
            escena = tablas["escenas"][str(self.estado()["pantalla"])]
            juego = tablas["ventanas"]["Juego"]
            self.esperar_tamano_estable()
            escala = self.escala()
            self.assertAlmostEqual(escala, escala_del_menu, delta=0.01, msg=f"{que}: one zoom for every window")
            escalas.append(escala)
            vistos, rects = self.comparar_disposicion("Juego", juego, escala, que)
            self.assertGreaterEqual(vistos, 12, f"{que}: the game window's controls bear their names")
            imagen = rects["Image1"]
            self.assertAlmostEqual(imagen["ancho"], escena["ancho"] * escala, delta=max(1, escala), msg=f"{que}: the scene's width")
            self.assertAlmostEqual(imagen["alto"], escena["alto"] * escala, delta=max(1, escala), msg=f"{que}: the scene's height")

            # The browser's picture of the scene, and the desktop's drawing of the same SVG at that size.
            clip = {k: round(imagen[v]) for k, v in (("x", "vx"), ("y", "vy"))}
            clip["width"], clip["height"] = round(imagen["ancho"]), round(imagen["alto"])
            navegador = imagen_png.leer(self.n.captura(os.path.join(carpeta, f"navegador-{que}.png"), clip))
            escritorio = self.dibujo_del_escritorio(escena["archivo"], clip, os.path.join(carpeta, f"escritorio-{que}.png"))
            # The comparison can tell scenes apart: another scene's drawing is far off.
            otra = tablas["escenas"][str(escena_distinta(self.estado()["pantalla"]))]
            ajena = self.dibujo_del_escritorio(otra["archivo"], clip, os.path.join(carpeta, f"otra-{que}.png"))
            h = min(p.shape[0] for p in (navegador, escritorio, ajena))
            w = min(p.shape[1] for p in (navegador, escritorio, ajena))
            navegador, escritorio, ajena = (p[:h, :w].copy() for p in (navegador, escritorio, ajena))
            # Away from every other element over the picture (the monk, the list, the actors...).
            for nombre, r in rects.items():
                if nombre == "Image1":
                    continue
                x0, y0 = max(0, int(r["vx"] - clip["x"]) - 1), max(0, int(r["vy"] - clip["y"]) - 1)
                x1, y1 = max(0, int(r["vx"] - clip["x"] + r["ancho"]) + 2), max(0, int(r["vy"] - clip["y"] + r["alto"]) + 2)
                for p in (navegador, escritorio, ajena):
                    p[y0:y1, x0:x1] = 0
            media, distintos = imagen_png.diferencia(navegador, escritorio)
            _, distintos_de_otra = imagen_png.diferencia(navegador, ajena)
            self.assertGreater(distintos_de_otra, 4 * DISTINTOS_MAXIMO, f"{que}: another scene passes for this one")
            self.assertLessEqual(media, MEDIA_MAXIMA, f"{que}: the scene differs from the desktop's drawing "
                                 f"(pictures kept in {carpeta} while the test runs)")
            self.assertLessEqual(distintos, DISTINTOS_MAXIMO, f"{que}: share of pixels clearly different")
        self.assertGreater(escalas[1], escalas[0], "a larger browser window shows the game larger")


if __name__ == "__main__":
    unittest.main()
