"""The game's page as the browser tests see it: where the built page is, the walkthrough from the
native helper, stand-ins run before the page (speech, gamepads), and a test case that serves the
page, opens it in Chromium and fails on any error the page showed.

Each window is the element whose id is its name, `hidden` when not on show; each control inside
it bears its control's name from the layout tables (vista/disposicion_*.cpp). A control may bear a
window's name too (the title menu's button "Partidas"), so a window is found as the client area of
its frame on the page's stage (`ventana`), never by its id alone."""
import json
import os
import shutil
import subprocess
import tempfile
import unittest

from cdp import _VISIBLE, Navegador
from servidor import Servidor

VENTANAS = ("Primero", "Juego", "LibroAbierto", "CajaFuerte", "YasTa", "Partidas")
# The game window's client area at zoom 1, in CSS pixels.
ANCHO_JUEGO, ALTO_JUEGO = 703, 519


def ventana(nombre):
    """The selector of a window's own element."""
    return f"#escenario > .marco > #{nombre}"


def carpeta_web():
    """The built page's folder; a failure, never a skip, when it has not been built."""
    carpeta = os.environ.get("GARROFO_WEB") or os.path.join(os.path.dirname(__file__), "..", "..", "build-web")
    indice = os.path.join(carpeta, "index.html")
    if not os.path.isfile(indice):
        raise AssertionError(f"{indice} does not exist: build the page first (`make web`)")
    return carpeta


def ayudante():
    ruta = os.environ.get("GARROFO_RECORRIDO")
    if not ruta or not os.access(ruta, os.X_OK):
        raise AssertionError("GARROFO_RECORRIDO must name the built recorrido_en_json (tests/web/CMakeLists.txt)")
    return ruta


def recorrido():
    """(the walkthrough as the helper prints it, the folder of its saved games); the caller
    removes the folder."""
    programa = ayudante()
    carpeta = tempfile.mkdtemp(prefix="garrofo-partidas-")
    r = subprocess.run([programa, carpeta], capture_output=True, text=True, timeout=120)
    if r.returncode != 0:
        shutil.rmtree(carpeta, ignore_errors=True)
        raise AssertionError(f"recorrido_en_json failed: {r.stderr}")
    return json.loads(r.stdout), carpeta


def con_voz():
    r = subprocess.run([ayudante(), "--voz"], capture_output=True, text=True, timeout=120)
    if r.returncode != 0:
        raise AssertionError(f"recorrido_en_json --voz failed: {r.stderr}")
    return json.loads(r.stdout)


# Speech recorded instead of spoken: every utterance's text and language, in `window.__dichos`,
# each ending at once as an engine's would.
VOZ_GRABADA = r"""
(() => {
  const dichos = [];
  class Enunciado extends EventTarget {
    constructor(text = '') { super(); this.text = String(text); this.lang = ''; this.voice = null;
      this.rate = 1; this.pitch = 1; this.volume = 1; this.onstart = null; this.onend = null; this.onerror = null; }
  }
  const avisar = (u, tipo) => { const e = new Event(tipo); try { u['on' + tipo]?.(e); } finally { u.dispatchEvent(e); } };
  const voces = [{name: 'Grabadora', lang: 'es-ES', default: true, localService: true, voiceURI: 'grabadora'}];
  const sintesis = Object.assign(new EventTarget(), {
    speaking: false, pending: false, paused: false, onvoiceschanged: null,
    speak(u) { dichos.push({texto: u.text, lang: u.lang || document.documentElement.lang || ''});
      setTimeout(() => { avisar(u, 'start'); avisar(u, 'end'); }, 0); },
    cancel() { dichos.push({callar: true}); },
    pause() {}, resume() {}, getVoices() { return voces; },
  });
  Object.defineProperty(window, 'speechSynthesis', {value: sintesis, configurable: true});
  Object.defineProperty(window, 'SpeechSynthesisUtterance', {value: Enunciado, configurable: true, writable: true});
  Object.defineProperty(window, '__dichos', {value: dichos});
})();
"""

# Gamepads the test moves: `window.__mandos` is what navigator.getGamepads() returns; a test sets
# an entry to {id, index, connected, mapping, buttons: [{pressed, value}], axes: [], timestamp}.
MANDOS_FALSOS = r"""
(() => {
  const mandos = [null, null, null, null];
  Object.defineProperty(window, '__mandos', {value: mandos});
  Object.defineProperty(Navigator.prototype, 'getGamepads', {value: function () { return mandos.slice(); }, configurable: true});
})();
"""

LISTO = "document.documentElement.dataset.garrofo === 'listo'"

# True once IndexedDB (emscripten's IDBFS of /garrofo) holds every file of the game's folder as
# the folder holds it, and no file the folder no longer has.
ALMACEN_AL_DIA = r"""
new Promise(listo => {
  const ficheros = {};
  const recorrer = d => { for (const n of FS.readdir(d)) { if (n === '.' || n === '..') continue;
    const r = d + '/' + n, st = FS.stat(r);
    if (FS.isDir(st.mode)) recorrer(r); else ficheros[r] = FS.readFile(r); } };
  recorrer('/garrofo');
  const q = indexedDB.open('/garrofo');
  q.onerror = () => listo(false);
  q.onsuccess = () => {
    const db = q.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); return listo(false); }
    const t = db.transaction('FILE_DATA'), almacen = t.objectStore('FILE_DATA');
    const todo = almacen.getAll(), claves = almacen.getAllKeys();
    t.oncomplete = () => {
      db.close();
      const guardados = {};
      claves.result.forEach((ruta, i) => { if (FS.isFile(todo.result[i].mode)) guardados[ruta] = todo.result[i].contents; });
      // IDBFS may keep the bytes as signed ones.
      const iguales = (v, bytes) => !!v && v.length === bytes.length
        && new Uint8Array(v.buffer, v.byteOffset, v.length).every((b, i) => b === bytes[i]);
      listo(Object.keys(guardados).length === Object.keys(ficheros).length
            && Object.entries(ficheros).every(([ruta, bytes]) => iguales(guardados[ruta], bytes)));
    };
    t.onerror = () => { db.close(); listo(false); };
  };
})
"""


class PruebaWeb(unittest.TestCase):
    """Serves the built page, opens Chromium with speech and gamepads stood in for, and fails any
    test after which the page has shown an error."""

    ancho, alto = 1024, 768

    def setUp(self):
        self.carpeta = carpeta_web()
        self.servidor = Servidor(self.carpeta)
        self.addCleanup(self.servidor.cerrar)
        self.n = Navegador(self.ancho, self.alto)
        self.addCleanup(self.n.cerrar)
        self.n.antes_de_cargar(VOZ_GRABADA)
        self.n.antes_de_cargar(MANDOS_FALSOS)
        # Runs before the cleanups above, so the browser is still there to be read.
        self.addCleanup(self.sin_errores)

    def sin_errores(self):
        self.n.bombear(0.1)
        self.assertEqual(self.n.errores, [], "the page showed errors")

    # ---- the page

    def abrir(self):
        self.n.ir(self.servidor.url("index.html"), LISTO)
        self.esperar_ventana("Primero")

    def estado(self):
        return self.n.evaluar("window.garrofo.estado()")

    def esperar_quieto(self, que=""):
        """Until the monk stands and no timer of the game is pending."""
        self.n.esperar("window.garrofo.estado().quieto", que=f"the game at rest {que}")

    def esperar_almacen(self):
        """Until every file of the game's folder is in the browser's storage byte for byte (the
        page writes it there after the game, asynchronously)."""
        self.n.esperar(ALMACEN_AL_DIA, que="the game's files in IndexedDB")

    def en_pantalla(self, nombre):
        return self.n.visible(ventana(nombre))

    def esperar_ventana(self, nombre):
        self.n.esperar_visible(ventana(nombre))

    def esperar_oculta(self, nombre):
        self.n.esperar(f"!({_VISIBLE})(document.querySelector({json.dumps(ventana(nombre))}))",
                       que=f"{nombre} off the screen")

    def ventanas_en_pantalla(self):
        return [v for v in VENTANAS if self.en_pantalla(v)]

    def clic(self, nombre, control, **kw):
        selector = f"{ventana(nombre)} #{_css(control)}"
        self.n.esperar_visible(selector)
        self.n.clic(selector, **kw)

    def tocar(self, nombre, control):
        selector = f"{ventana(nombre)} #{_css(control)}"
        self.n.esperar_visible(selector)
        self.n.tocar(selector)

    def inventario(self):
        return self.n.evaluar("[...document.querySelectorAll('#Juego #objetos option, #Juego #objetos [role=option]')]"
                              ".map(o => o.textContent.trim())")

    def clic_en_lista(self, entrada):
        indice = self.inventario().index(entrada)
        self.n.clic(f"#Juego #objetos :is(option, [role=option]):nth-child({indice + 1})")

    def escala(self):
        """CSS pixels per pixel of the game's 1x layout."""
        return self.n.rect("#Juego")["width"] / ANCHO_JUEGO

    def punto_de_escena(self, puntos):
        """The viewport point, at the middle of its pixel, of the first of the scene points
        (twips from the picture's corner) that no element over the picture covers."""
        r = self.n.rect("#Juego #Image1")
        z = self.escala()
        for x, y in puntos:
            px, py = r["x"] + (x / 15 + 0.5) * z, r["y"] + (y / 15 + 0.5) * z
            camino = self.n.elemento_en(px, py)
            if "#Image1" in camino:
                return px, py
        self.fail(f"every point offered is covered: {puntos} (first hits {self.n.elemento_en(r['x'] + puntos[0][0] / 15 * z, r['y'] + puntos[0][1] / 15 * z)})")

    def clic_en_escena(self, puntos):
        self.n.clic_en(*self.punto_de_escena(puntos))

    def tocar_en_escena(self, puntos):
        self.n.tocar_en(*self.punto_de_escena(puntos))

    def tocar_en_lista(self, entrada):
        indice = self.inventario().index(entrada)
        self.n.tocar(f"#Juego #objetos :is(option, [role=option]):nth-child({indice + 1})")

    def mensaje(self):
        """(title, text) of the message box on show, or None."""
        if not self.n.visible("#mensaje"):
            return None
        return self.n.texto("#mensaje-titulo"), self.n.texto("#mensaje-texto")

    def esperar_mensaje(self):
        self.n.esperar_visible("#mensaje")
        return self.mensaje()

    def aceptar(self):
        self.n.clic("#mensaje #Aceptar")
        self.n.esperar(f"!({_VISIBLE})(document.getElementById('mensaje'))", que="the box closed")

    # ---- saved games

    def exportar(self):
        """From the game window: "Menú", "Guardar" and its box, "Exportar", back with "Jugar";
        the exported file's bytes."""
        self.clic("Juego", "PalMenu")
        self.esperar_ventana("Primero")
        self.clic("Primero", "Guardar")
        titulo, texto = self.esperar_mensaje()
        self.assertEqual(texto.strip(), "Partida guardada.", titulo)
        self.aceptar()
        hechas = self.n.descargas_hechas()
        self.clic("Primero", "Exportar")
        datos = self.n.esperar_descarga("partida", antes=hechas)
        self.clic("Primero", "jugar")
        self.esperar_ventana("Juego")
        return datos

    def importar(self, ruta):
        """"Importar" on the title menu, and the file given to the chooser it opens."""
        self.n.orden("Page.setInterceptFileChooserDialog", enabled=True)
        try:
            abiertos = len(self.n.eventos("Page.fileChooserOpened"))
            self.clic("Primero", "Importar")
            self.n.esperar_selector_de_fichero(abiertos)
            self.n.elegir_fichero("#importar-fichero", ruta)
        finally:
            self.n.orden("Page.setInterceptFileChooserDialog", enabled=False)


def _css(nombre):
    """A control name as a CSS id selector ("Label2(3)" has parentheses)."""
    return "".join(c if c.isalnum() or c in "-_" else "\\" + c for c in nombre)
