"""A static web server for the browser tests: one folder on 127.0.0.1 at a free port, in a thread
of the test's own, `.wasm` as application/wasm. Optionally gzip-compressed as a web server would
send it, so that the bytes on the wire are those of a real deployment."""
import functools
import gzip
import http.server
import io
import os
import threading

TIPOS = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".svg": "image/svg+xml",
    ".json": "application/json",
    ".data": "application/octet-stream",
}
COMPRIMIBLES = (".wasm", ".js", ".mjs", ".html", ".css", ".svg", ".json", ".data", ".txt")


class _Manejador(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TIPOS}
    comprimir = False
    comprimidos = None  # path -> (mtime, gzip bytes): compressed once, as a server stores them

    def log_message(self, *a):
        pass

    def end_headers(self):
        # Every run fetches afresh: the bench measures a first visit.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def send_head(self):
        if not self.comprimir or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        ruta = self.translate_path(self.path)
        if os.path.isdir(ruta):
            ruta = os.path.join(ruta, "index.html")
        if not ruta.endswith(COMPRIMIBLES) or not os.path.isfile(ruta):
            return super().send_head()
        mtime = os.stat(ruta).st_mtime_ns
        guardado = self.comprimidos.get(ruta)
        if guardado and guardado[0] == mtime:
            datos = guardado[1]
        else:
            with open(ruta, "rb") as f:
                datos = gzip.compress(f.read(), compresslevel=9, mtime=0)
            self.comprimidos[ruta] = (mtime, datos)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(ruta))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(datos)))
        self.end_headers()
        return io.BytesIO(datos)


class Servidor:
    """Serves `carpeta` while it lives: `url(ruta)` is a file's address."""

    def __init__(self, carpeta, comprimir=False):
        manejador = type("Manejador", (_Manejador,), {"comprimir": comprimir, "comprimidos": {}})
        self._httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(manejador, directory=os.path.abspath(carpeta)))
        self._httpd.daemon_threads = True
        self.puerto = self._httpd.server_address[1]
        self._hilo = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._hilo.start()

    def url(self, ruta=""):
        return f"http://127.0.0.1:{self.puerto}/{ruta}"

    def cerrar(self):
        self._httpd.shutdown()
        self._httpd.server_close()
        self._hilo.join()

    def __enter__(self):
        return self

    def __exit__(self, *a):
        self.cerrar()
