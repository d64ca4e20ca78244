"""A headless Chromium driven through the DevTools protocol: real mouse, touch and key events,
pictures, downloads, the file chooser, scripts run before a page's own, and a record of every
error the page shows (console errors, uncaught exceptions, failed requests) so that a test can
fail on any of them. Debian's python3-websocket; nothing downloaded."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

CHROMIUM = os.environ.get("GARROFO_CHROMIUM", "/usr/bin/chromium")

# A generous deadline for anything the page does, for a loaded machine.
PLAZO = float(os.environ.get("GARROFO_PLAZO", "60"))


class ErrorDelNavegador(Exception):
    pass


# Keys by their DOM name: code and Windows key code, as a real keyboard sends them.
_TECLAS = {
    "Enter": ("Enter", 13, "\r"), "Tab": ("Tab", 9, None), "Escape": ("Escape", 27, None),
    " ": ("Space", 32, " "), "ArrowLeft": ("ArrowLeft", 37, None), "ArrowUp": ("ArrowUp", 38, None),
    "ArrowRight": ("ArrowRight", 39, None), "ArrowDown": ("ArrowDown", 40, None),
    "Home": ("Home", 36, None), "End": ("End", 35, None), "PageUp": ("PageUp", 33, None),
    "PageDown": ("PageDown", 34, None), "Delete": ("Delete", 46, None), "Backspace": ("Backspace", 8, None),
    "F1": ("F1", 112, None), "F11": ("F11", 122, None), "NumpadEnter": ("NumpadEnter", 13, "\r"),
    "+": ("Equal", 187, "+"), "=": ("Equal", 187, "="), "-": ("Minus", 189, "-"),
}
# Modifier bits of the protocol.
ALT, CTRL, META, SHIFT = 1, 2, 4, 8


def _tecla(key, mods):
    """(key, code, windowsVirtualKeyCode, text) of a key name: a DOM key name, a letter or a digit."""
    if key in _TECLAS:
        code, vk, texto = _TECLAS[key]
        return ("Enter" if key == "NumpadEnter" else key), code, vk, texto
    if len(key) == 1 and key.isalpha():
        letra = key.upper()
        k = letra if mods & SHIFT else letra.lower()
        return k, "Key" + letra, ord(letra), k
    if len(key) == 1 and key.isdigit():
        return key, "Digit" + key, ord(key), key
    raise ValueError(f"unknown key {key!r}")


class Navegador:
    """One Chromium with a profile of its own (IndexedDB persists across reloads within it) and
    one page. Use as a context manager; `errores` holds every error seen so far."""

    def __init__(self, ancho=1024, alto=768, perfil=None, argumentos=()):
        if not os.access(CHROMIUM, os.X_OK):
            raise ErrorDelNavegador(f"no {CHROMIUM}: Debian's chromium is installed by tools/instalar-dependencias todo")
        self._perfil_propio = perfil is None
        self.perfil = perfil or tempfile.mkdtemp(prefix="garrofo-chromium-")
        self.descargas = tempfile.mkdtemp(prefix="garrofo-descargas-")
        self.errores = []
        self.bytes_recibidos = 0  # on the wire, per Network.loadingFinished
        self.respuestas = {}      # requestId -> url
        self.recibidos = {}       # url -> bytes on the wire
        self._id = 0
        self._eventos = []
        port_file = os.path.join(self.perfil, "DevToolsActivePort")
        if os.path.exists(port_file):
            os.remove(port_file)
        fd, registro = tempfile.mkstemp(prefix="garrofo-chromium-", suffix=".log")
        self._log = os.fdopen(fd, "w")
        self._registro = registro
        self.proceso = subprocess.Popen(
            [CHROMIUM, "--headless=new", "--no-sandbox", "--remote-debugging-port=0",
             f"--user-data-dir={self.perfil}", "--no-first-run", "--no-default-browser-check",
             "--disable-gpu", "--disable-dev-shm-usage", "--disable-extensions",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-features=Translate,MediaRouter,OptimizationHints",
             "--password-store=basic", "--use-mock-keychain", "--mute-audio",
             f"--window-size={ancho},{alto}", *argumentos, "about:blank"],
            stdout=self._log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        try:
            self._conectar(port_file, ancho, alto)
        except BaseException:
            self.cerrar()
            raise

    def _conectar(self, port_file, ancho, alto):
        limite = time.monotonic() + PLAZO
        while True:
            if os.path.exists(port_file):
                with open(port_file) as f:
                    lineas = f.read().split("\n")
                if len(lineas) >= 2 and lineas[1]:
                    break
            if self.proceso.poll() is not None:
                raise ErrorDelNavegador(f"chromium ended with {self.proceso.returncode} before listening: {self.registro()}")
            if time.monotonic() > limite:
                raise ErrorDelNavegador("chromium never wrote DevToolsActivePort")
            time.sleep(0.05)
        self.puerto = int(lineas[0])
        self._ws = websocket.create_connection(f"ws://127.0.0.1:{self.puerto}{lineas[1]}",
                                               timeout=PLAZO, suppress_origin=True)
        # The page: the first target, attached in flat mode so that one socket carries both.
        objetivos = self.enviar("Target.getTargets")["targetInfos"]
        pagina = next(t for t in objetivos if t["type"] == "page")
        self._sesion = self.enviar("Target.attachToTarget", targetId=pagina["targetId"], flatten=True)["sessionId"]
        for dominio in ("Page", "Runtime", "Log", "Network", "DOM"):
            self.orden(f"{dominio}.enable")
        self.orden("Page.setLifecycleEventsEnabled", enabled=True)
        # The page has the focus, as the front window of a desktop would: keys reach it.
        self.orden("Emulation.setFocusEmulationEnabled", enabled=True)
        self.enviar("Browser.setDownloadBehavior", behavior="allowAndName", downloadPath=self.descargas, eventsEnabled=True)
        self.tamano(ancho, alto)

    # ---- the protocol

    def enviar(self, metodo, sesion=None, **params):
        """A command and its result; events meanwhile are kept."""
        self._id += 1
        mensaje = {"id": self._id, "method": metodo, "params": params}
        if sesion:
            mensaje["sessionId"] = sesion
        self._ws.send(json.dumps(mensaje))
        mio = self._id
        limite = time.monotonic() + PLAZO
        while True:
            respuesta = self._recibir(limite)
            if respuesta.get("id") == mio:
                if "error" in respuesta:
                    raise ErrorDelNavegador(f"{metodo}: {respuesta['error']}")
                return respuesta.get("result", {})
            if respuesta is not None and "method" in respuesta:
                self._evento(respuesta)

    def orden(self, metodo, **params):
        """A command to the page."""
        return self.enviar(metodo, sesion=self._sesion, **params)

    def _recibir(self, limite):
        restante = limite - time.monotonic()
        if restante <= 0:
            raise ErrorDelNavegador("no answer from chromium in time")
        self._ws.settimeout(restante)
        try:
            return json.loads(self._ws.recv())
        except websocket.WebSocketTimeoutException:
            raise ErrorDelNavegador("no answer from chromium in time") from None

    def _evento(self, e):
        metodo, p = e["method"], e.get("params", {})
        if metodo == "Runtime.consoleAPICalled" and p.get("type") in ("error", "assert"):
            self.errores.append("console." + p["type"] + ": " + " ".join(_texto_de(a) for a in p.get("args", [])))
        elif metodo == "Runtime.exceptionThrown":
            d = p.get("exceptionDetails", {})
            texto = d.get("exception", {}).get("description") or d.get("text", "")
            self.errores.append(f"uncaught: {texto} at {d.get('url', '')}:{d.get('lineNumber', '')}")
        elif metodo == "Log.entryAdded" and p.get("entry", {}).get("level") == "error":
            en = p["entry"]
            self.errores.append(f"log ({en.get('source')}): {en.get('text')} {en.get('url', '')}")
        elif metodo == "Network.requestWillBeSent":
            self.respuestas[p["requestId"]] = p["request"]["url"]
        elif metodo == "Network.loadingFailed":
            if not p.get("canceled"):
                url = self.respuestas.get(p["requestId"], "?")
                self.errores.append(f"request failed: {url} {p.get('errorText')}")
        elif metodo == "Network.responseReceived":
            estado = p["response"].get("status", 0)
            if estado >= 400:
                self.errores.append(f"HTTP {estado}: {p['response'].get('url')}")
        elif metodo == "Network.loadingFinished":
            n = int(p.get("encodedDataLength", 0))
            self.bytes_recibidos += n
            url = self.respuestas.get(p["requestId"], "?")
            self.recibidos[url] = self.recibidos.get(url, 0) + n
        self._eventos.append(e)

    def bombear(self, segundos=0.0):
        """Reads the events that have come, for at most `segundos`."""
        limite = time.monotonic() + segundos
        while True:
            restante = max(limite - time.monotonic(), 0.001)
            self._ws.settimeout(restante)
            try:
                e = json.loads(self._ws.recv())
            except websocket.WebSocketTimeoutException:
                return
            if "method" in e:
                self._evento(e)
            if time.monotonic() >= limite:
                return

    def eventos(self, metodo):
        return [e["params"] for e in self._eventos if e["method"] == metodo]

    # ---- the page

    def evaluar(self, expresion, esperar_promesa=True):
        """The value of a JavaScript expression, by value; an exception in it is raised here."""
        r = self.orden("Runtime.evaluate", expression=expresion, returnByValue=True,
                       awaitPromise=esperar_promesa, userGesture=True)
        if "exceptionDetails" in r:
            d = r["exceptionDetails"]
            raise ErrorDelNavegador(f"{expresion[:80]}: {d.get('exception', {}).get('description') or d.get('text')}")
        return r["result"].get("value")

    def esperar(self, expresion, plazo=PLAZO, que=None):
        """Polls until the expression is truthy; returns its value. Fails saying what it waited for."""
        limite = time.monotonic() + plazo
        ultimo = None
        while True:
            try:
                ultimo = self.evaluar(expresion)
            except ErrorDelNavegador as e:
                ultimo = e
            if ultimo and not isinstance(ultimo, ErrorDelNavegador):
                return ultimo
            if time.monotonic() > limite:
                raise ErrorDelNavegador(f"waited {plazo:.0f} s for {que or expresion}; last: {ultimo!r}; "
                                        f"errors: {self.errores}")
            self.bombear(0.02)

    def ir(self, url, condicion=None, plazo=PLAZO):
        """Navigates and, given one, waits for the condition."""
        r = self.orden("Page.navigate", url=url)
        if r.get("errorText"):
            raise ErrorDelNavegador(f"{url}: {r['errorText']}")
        if condicion:
            self.esperar(condicion, plazo)

    def recargar(self, condicion=None, plazo=PLAZO):
        self.orden("Page.reload", ignoreCache=False)
        if condicion:
            # The old page may still answer the condition before the new one stands.
            self.bombear(0.1)
            self.esperar(condicion, plazo)

    def antes_de_cargar(self, js):
        """A script run in every new document before the page's own."""
        self.orden("Page.addScriptToEvaluateOnNewDocument", source=js)

    def tamano(self, ancho, alto, escala=1):
        self.orden("Emulation.setDeviceMetricsOverride", width=ancho, height=alto,
                   deviceScaleFactor=escala, mobile=False)

    # ---- elements

    def rect(self, selector):
        """The element's border box in CSS pixels of the viewport: {x, y, width, height}; None
        when there is no such element."""
        return self.evaluar(
            f"(() => {{ const e = document.querySelector({json.dumps(selector)}); if (!e) return null;"
            " const r = e.getBoundingClientRect();"
            " return {x: r.left, y: r.top, width: r.width, height: r.height}; })()")

    def visible(self, selector):
        """Whether the element exists, is not hidden (itself or an ancestor) and has a size."""
        return bool(self.evaluar(f"({_VISIBLE})(document.querySelector({json.dumps(selector)}))"))

    def esperar_visible(self, selector, plazo=PLAZO):
        self.esperar(f"({_VISIBLE})(document.querySelector({json.dumps(selector)}))", plazo,
                     que=f"{selector} on show")

    def texto(self, selector):
        return self.evaluar(f"(() => {{ const e = document.querySelector({json.dumps(selector)});"
                            " return e ? e.textContent : null; })()")

    def punto_en(self, selector, dx=None, dy=None):
        """A viewport point in the element: its centre, or (dx, dy) CSS pixels from its top-left."""
        self.evaluar(f"document.querySelector({json.dumps(selector)})?.scrollIntoView({{block: 'nearest'}})")
        r = self.rect(selector)
        if r is None:
            raise ErrorDelNavegador(f"no element {selector}")
        if r["width"] <= 0 or r["height"] <= 0:
            raise ErrorDelNavegador(f"{selector} has no size: {r}")
        x = r["x"] + (r["width"] / 2 if dx is None else dx)
        y = r["y"] + (r["height"] / 2 if dy is None else dy)
        return x, y

    def elemento_en(self, x, y):
        """'#id' path of the element hit at the point, innermost first, up to the document."""
        return self.evaluar(f"(() => {{ let e = document.elementFromPoint({x}, {y}); const v = [];"
                            " for (; e; e = e.parentElement) v.push(e.id ? '#' + e.id : e.tagName.toLowerCase());"
                            " return v; })()")

    # ---- input

    def clic_en(self, x, y, boton="left", veces=1):
        """A real press and release at the viewport point, after moving there."""
        self.orden("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.orden("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button=boton, buttons=1, clickCount=veces)
        self.orden("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button=boton, buttons=0, clickCount=veces)

    def clic(self, selector, dx=None, dy=None, veces=1):
        """Clicks the element at its centre, or at (dx, dy) from its top-left. Fails when another
        element covers the point."""
        x, y = self.punto_en(selector, dx, dy)
        arriba = self.evaluar(f"(() => {{ const e = document.elementFromPoint({x}, {y});"
                              f" const o = document.querySelector({json.dumps(selector)});"
                              " return !!e && (e === o || o.contains(e)); })()")
        if not arriba:
            raise ErrorDelNavegador(f"{selector} is covered at ({x:.1f}, {y:.1f}) by {self.elemento_en(x, y)}")
        self.clic_en(x, y, veces=veces)

    def tocar_en(self, x, y):
        """A finger's tap at the viewport point: touch start and end, and what a browser makes of
        them (pointer events, then the mouse events and the click of a tap)."""
        self.orden("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.orden("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tocar(self, selector, dx=None, dy=None):
        self.tocar_en(*self.punto_en(selector, dx, dy))

    def tecla(self, key, mods=0, soltar=True):
        """A press (and release) of a key as a keyboard sends it: keydown with its text (so a
        keypress follows for printing keys), keyup."""
        k, code, vk, texto = _tecla(key, mods)
        if mods & ~SHIFT:
            texto = None  # Ctrl or Alt chords type nothing
        comun = dict(key=k, code=code, windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk, modifiers=mods,
                     isKeypad=code.startswith("Numpad"))
        if texto:
            self.orden("Input.dispatchKeyEvent", type="keyDown", text=texto, unmodifiedText=texto, **comun)
        else:
            self.orden("Input.dispatchKeyEvent", type="rawKeyDown", **comun)
        if soltar:
            self.orden("Input.dispatchKeyEvent", type="keyUp", **comun)

    def soltar_tecla(self, key, mods=0):
        k, code, vk, _ = _tecla(key, mods)
        self.orden("Input.dispatchKeyEvent", type="keyUp", key=k, code=code, windowsVirtualKeyCode=vk,
                   nativeVirtualKeyCode=vk, modifiers=mods)

    # ---- files

    def captura(self, ruta, recorte=None):
        """The page (or a clip {x, y, width, height} in CSS pixels) as PNG; returns the bytes."""
        params = {"format": "png"}
        if recorte:
            params["clip"] = dict(recorte, scale=1)
        datos = base64.b64decode(self.orden("Page.captureScreenshot", **params)["data"])
        if ruta:
            with open(ruta, "wb") as f:
                f.write(datos)
        return datos

    def esperar_descarga(self, nombre, antes=0, plazo=PLAZO):
        """The bytes of the next download after the first `antes` (from `descargas_hechas`), once
        complete; it must be offered under the name `nombre`."""
        limite = time.monotonic() + plazo
        while True:
            hechas = [e for e in self.eventos("Browser.downloadProgress") if e["state"] == "completed"]
            if len(hechas) > antes:
                guid = hechas[antes]["guid"]
                nombres = [e["suggestedFilename"] for e in self.eventos("Browser.downloadWillBegin")
                           if e["guid"] == guid]
                if nombres != [nombre]:
                    raise ErrorDelNavegador(f"the download is offered as {nombres}, not {nombre!r}")
                ruta = os.path.join(self.descargas, guid)
                with open(ruta, "rb") as f:
                    datos = f.read()
                os.remove(ruta)
                return datos
            if time.monotonic() > limite:
                raise ErrorDelNavegador(f"no download {nombre} in {plazo:.0f} s "
                                        f"(begun: {self.eventos('Browser.downloadWillBegin')})")
            self.bombear(0.05)

    def descargas_hechas(self):
        self.bombear(0)
        return len([e for e in self.eventos("Browser.downloadProgress") if e["state"] == "completed"])

    def esperar_selector_de_fichero(self, antes=0, plazo=PLAZO):
        """Until the page has opened a file chooser (after `antes` of them), intercepted."""
        limite = time.monotonic() + plazo
        while len(self.eventos("Page.fileChooserOpened")) <= antes:
            if time.monotonic() > limite:
                raise ErrorDelNavegador("the page opened no file chooser")
            self.bombear(0.05)

    def elegir_fichero(self, selector, ruta):
        """Sets the file of an <input type=file> as the chooser would, and fires its change."""
        doc = self.orden("DOM.getDocument", depth=0)["root"]["nodeId"]
        nodo = self.orden("DOM.querySelector", nodeId=doc, selector=selector)["nodeId"]
        if not nodo:
            raise ErrorDelNavegador(f"no element {selector}")
        self.orden("DOM.setFileInputFiles", nodeId=nodo, files=[os.path.abspath(ruta)])

    # ---- measures

    def metricas(self):
        self.orden("Performance.enable")
        return {m["name"]: m["value"] for m in self.orden("Performance.getMetrics")["metrics"]}

    # ---- the end

    def cerrar(self):
        try:
            if getattr(self, "_ws", None):
                try:
                    self.enviar("Browser.close")
                except Exception:
                    pass
                self._ws.close()
                self._ws = None
        finally:
            try:
                self.proceso.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proceso.kill()
                self.proceso.wait()
            self._log.close()
            if self._perfil_propio:
                shutil.rmtree(self.perfil, ignore_errors=True)
            shutil.rmtree(self.descargas, ignore_errors=True)
            try:
                os.remove(self._registro)
            except OSError:
                pass

    def registro(self):
        """Chromium's own output so far, for failure messages."""
        try:
            with open(self._registro) as f:
                return f.read()[-4000:]
        except OSError:
            return ""

    def __enter__(self):
        return self

    def __exit__(self, *a):
        self.cerrar()


# Whether an element is on show: neither it nor an ancestor hidden, and it has a size.
_VISIBLE = ("(e => { if (!e) return false;"
            " for (let a = e; a; a = a.parentElement) if (a.hidden || getComputedStyle(a).display === 'none') return false;"
            " const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0"
            " && getComputedStyle(e).visibility !== 'hidden'; })")


def _texto_de(arg):
    if "value" in arg:
        return str(arg["value"])
    return arg.get("description", arg.get("type", ""))
