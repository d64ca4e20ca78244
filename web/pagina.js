// What only the page can do for the game: read and write the browser's storage, speak, take a
// file in and hand one out, go full screen, and send every press and key to the program by the
// names of its windows and controls. Everything else is the program's (garrofo3.js).
"use strict";

// The saved games live in IndexedDB, whose writes finish some time after they start: a page
// reloaded or closed meanwhile would lose the last one. So the whole folder (a few small files) is
// also kept, synchronously, in localStorage from the start of each write until IndexedDB has it,
// and put back at the next visit if it is still there.
var PENDIENTE = "garrofo3.partidas-sin-guardar";

function carpetaEnTexto(carpeta) {
  var ficheros = {};
  (function recorrer(dir) {
    FS.readdir(dir).forEach(function (n) {
      if (n === "." || n === "..") return;
      var ruta = dir + "/" + n, st = FS.stat(ruta);
      if (FS.isDir(st.mode)) return recorrer(ruta);
      var bytes = FS.readFile(ruta), binario = "";
      for (var i = 0; i < bytes.length; i++) binario += String.fromCharCode(bytes[i]);
      ficheros[ruta] = { datos: btoa(binario), modo: st.mode, cuando: st.mtime.getTime() };
    });
  })(carpeta);
  return ficheros;
}

function ponerCarpeta(carpeta, ficheros) {
  (function vaciar(dir) {
    FS.readdir(dir).forEach(function (n) {
      if (n === "." || n === "..") return;
      var ruta = dir + "/" + n;
      if (FS.isDir(FS.stat(ruta).mode)) vaciar(ruta); else FS.unlink(ruta);
    });
  })(carpeta);
  Object.keys(ficheros).forEach(function (ruta) {
    var f = ficheros[ruta], binario = atob(f.datos), bytes = new Uint8Array(binario.length);
    for (var i = 0; i < binario.length; i++) bytes[i] = binario.charCodeAt(i);
    var partes = ruta.split("/");
    for (var j = 2; j < partes.length; j++) {
      var dir = partes.slice(0, j).join("/");
      if (!FS.analyzePath(dir).exists) FS.mkdir(dir, 448);
    }
    FS.writeFile(ruta, bytes);
    FS.chmod(ruta, f.modo);
    FS.utime(ruta, f.cuando, f.cuando);
  });
}

// Opened at once, while the program is still on its way: IndexedDB is ready sooner when the
// program asks for the saved games.
try { indexedDB.open("/garrofo").onsuccess = function (e) { e.target.result.close(); }; } catch (e) { /* no storage */ }

var Module = {
  preRun: [function () {
    // The saved games: read from IndexedDB before the title menu asks for them.
    FS.mkdir("/garrofo");
    FS.mount(IDBFS, {}, "/garrofo");
    addRunDependency("almacen");
    FS.syncfs(true, function (error) {
      if (error) console.warn("No se han podido leer las partidas guardadas:", error);
      var pendiente = null;
      try { pendiente = JSON.parse(localStorage.getItem(PENDIENTE)); } catch (e) { /* none */ }
      if (pendiente) ponerCarpeta("/garrofo", pendiente);
      removeRunDependency("almacen");
      if (pendiente) garrofoPagina.guardarAlmacen();
    });
  }],
};

var garrofoPagina = (function () {
  var PREFERENCIAS = "garrofo3.preferencias";

  function leerPreferencias() {
    try { return JSON.parse(localStorage.getItem(PREFERENCIAS)) || {}; } catch (e) { return {}; }
  }

  // ---- the saved games: one write at a time, and one more if anything changed meanwhile
  var escribiendo = false, otraVez = false;
  function guardarAlmacen() {
    try { localStorage.setItem(PENDIENTE, JSON.stringify(carpetaEnTexto("/garrofo"))); } catch (e) { /* full or private */ }
    if (escribiendo) { otraVez = true; return; }
    escribiendo = true;
    FS.syncfs(false, function (error) {
      escribiendo = false;
      if (error) console.warn("No se han podido guardar las partidas en el navegador:", error);
      if (otraVez) { otraVez = false; guardarAlmacen(); return; }
      if (!error) try { localStorage.removeItem(PENDIENTE); } catch (e) { /* none */ }
    });
  }

  // ---- speech
  var vozEs = null, sinVozDicho = false;
  function elegirVoz() {
    if (!window.speechSynthesis) return null;
    var voces = speechSynthesis.getVoices();
    return voces.find(function (v) { return /^es\b/i.test(v.lang); }) || voces[0] || null;
  }
  function sinVoz() {
    if (sinVozDicho) return;
    sinVozDicho = true;
    Module.sinVoz(Module.textoSinVoz());
  }
  function decir(texto, cortar) {
    if (!window.speechSynthesis) { sinVoz(); return; }
    vozEs = vozEs || elegirVoz();
    if (!vozEs) {
      // The voices may come a moment after the page: one wait, then the notice.
      setTimeout(function () {
        vozEs = elegirVoz();
        if (vozEs) decir(texto, cortar); else sinVoz();
      }, 1500);
      return;
    }
    sinVozDicho = false;
    if (cortar) speechSynthesis.cancel();
    var u = new SpeechSynthesisUtterance(texto);
    u.lang = vozEs.lang || "es-ES";
    u.voice = vozEs;
    speechSynthesis.speak(u);
  }

  // ---- keys by the names the table of actions uses
  var NOMBRES = {
    ArrowRight: "Right", ArrowLeft: "Left", ArrowUp: "Up", ArrowDown: "Down", Escape: "Esc", " ": "Space",
    PageUp: "PgUp", PageDown: "PgDown", Delete: "Del", Home: "Home", End: "End", Tab: "Tab",
  };
  function nombreDeTecla(e) {
    var k = e.key;
    if (k === "Enter") k = e.code === "NumpadEnter" ? "Enter" : "Return";
    else if (NOMBRES[k]) k = NOMBRES[k];
    else if (/^[a-zñ]$/i.test(k)) k = k.toUpperCase();
    else if (k.length !== 1 && !/^F\d+$/.test(k)) return null;
    var n = "";
    if (e.ctrlKey) n += "Ctrl+";
    if (e.altKey) n += "Alt+";
    if (e.shiftKey) n += "Shift+";
    return n + k;
  }

  // ---- presses: the window and the control they fall on, at CSS pixels of the 1x layout
  function donde(e) {
    var control = e.target.closest && e.target.closest(".control, .cerrar, [data-control]");
    if (!control) return null;
    var marco = control.closest(".marco");
    var id = control.dataset.control || control.id;
    var r = control.getBoundingClientRect();
    var escala = r.width ? control.offsetWidth / r.width : 1;
    var fila = e.target.closest("li");
    return {
      ventana: marco ? marco.dataset.ventana : "",
      control: id,
      x: (e.clientX - r.left) * escala,
      y: (e.clientY - r.top) * escala,
      indice: fila ? Number(fila.dataset.indice) : -1,
    };
  }
  function enviar(e, tipo) {
    var d = donde(e);
    if (d) Module.evento(d.ventana, d.control, tipo, d.x, d.y, d.indice);
  }

  function escuchar() {
    var escenario = document.getElementById("escenario");
    escenario.addEventListener("pointerdown", function (e) {
      // The keyboard goes to the game, also when the page sits in a frame.
      window.focus();
      if (e.button !== 0) return;
      enviar(e, e.pointerType === "touch" ? "toque" : "pulsar");
    });
    escenario.addEventListener("pointermove", function (e) { if (e.pointerType !== "touch") enviar(e, "mover"); });
    escenario.addEventListener("click", function (e) { enviar(e, "clic"); });
    escenario.addEventListener("dblclick", function (e) { enviar(e, "doble"); });
    escenario.addEventListener("focusin", function (e) {
      if (e.target.tagName === "BUTTON" && !e.target.hidden) Module.evento("", e.target.textContent, "foco", 0, 0, -1);
    });
    document.addEventListener("keydown", function (e) {
      var n = nombreDeTecla(e);
      if (n && Module.tecla(n, e.repeat, false)) e.preventDefault();
    });
    document.addEventListener("keyup", function (e) {
      var n = nombreDeTecla(e);
      if (n && Module.tecla(n, false, true)) e.preventDefault();
    });
    function medir() { Module.pagina(innerWidth, innerHeight, !!document.fullscreenElement); }
    addEventListener("resize", medir);
    document.addEventListener("fullscreenchange", medir);
    document.addEventListener("visibilitychange", function () { if (document.hidden) Module.alIrse(); });
    addEventListener("pagehide", function () { Module.alIrse(); });
    addEventListener("gamepadconnected", empezarAMirarMandos);
    addEventListener("gamepaddisconnected", empezarAMirarMandos);
    // A pad already in hand when the page came.
    if (navigator.getGamepads && Array.prototype.some.call(navigator.getGamepads(), function (p) { return p && p.connected; }))
      empezarAMirarMandos();
    document.getElementById("importar-fichero").addEventListener("change", function (e) {
      var f = e.target.files[0];
      e.target.value = "";
      if (!f) return;
      f.arrayBuffer().then(function (b) { Module.importar(new Uint8Array(b)); });
    });
    medir();
  }

  // ---- the pad: read on each animation frame while one is connected, never when none is
  var mando = null, pulsados = [], antes = 0, leyendo = false;
  function leerMando(ahora) {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [], pad = null;
    for (var i = 0; i < pads.length && !pad; i++) if (pads[i] && pads[i].connected) pad = pads[i];
    if (!pad) {
      leyendo = false;
      if (mando !== null) { mando = null; Module.mandoFuera(); }
      return;
    }
    if (mando !== pad.index + ":" + pad.id) {
      mando = pad.index + ":" + pad.id;
      pulsados = [];
      antes = 0;
      Module.mandoDentro(pad.id, pad.mapping === "standard");
    }
    if (pad.mapping === "standard") {
      for (var b = 0; b < pad.buttons.length; b++) {
        var p = !!pad.buttons[b].pressed;
        if (p !== !!pulsados[b]) { pulsados[b] = p; Module.boton(b, p); }
      }
      // A tenth of a second at most: a frame long delayed does not throw the pointer across.
      var segundos = antes ? Math.min((ahora - antes) / 1000, 0.1) : 0;
      Module.stick(pad.axes[0] || 0, pad.axes[1] || 0, segundos);
    }
    antes = ahora;
    requestAnimationFrame(leerMando);
  }
  function empezarAMirarMandos() {
    if (leyendo) return;
    leyendo = true;
    requestAnimationFrame(leerMando);
  }

  var nota = 0;
  return {
    preferencias: function () {
      var p = leerPreferencias();
      return { zoom: p.zoom, voz: !!p.voz, velocidad: p.velocidad, iman: p.iman, ancho: innerWidth, alto: innerHeight };
    },
    // Written only when the player changes one.
    guardarPreferencia: function (clave, valor) {
      var p = leerPreferencias();
      p[clave] = valor;
      try { localStorage.setItem(PREFERENCIAS, JSON.stringify(p)); } catch (e) { /* private browsing */ }
    },
    guardarAlmacen: guardarAlmacen,
    // Whether the saved games are all in IndexedDB (the tests wait on it).
    almacenAlDia: function () { return !escribiendo && localStorage.getItem(PENDIENTE) === null; },
    descargar: function (nombre, bytes) {
      var url = URL.createObjectURL(new Blob([bytes.slice()], { type: "application/octet-stream" }));
      var a = document.createElement("a");
      a.href = url;
      a.download = nombre;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
    },
    // The buttons on show of the window or box `selector`, in the page's order.
    botonesDe: function (selector) {
      var caja = document.querySelector(selector);
      if (!caja) return [];
      return Array.prototype.filter.call(caja.querySelectorAll("button"), function (b) {
        return b.offsetParent !== null && !b.disabled && !b.classList.contains("cerrar");
      });
    },
    elegirFichero: function () { document.getElementById("importar-fichero").click(); },
    decir: decir,
    // Speech turned on: a browser still without a voice says so again.
    prepararVoz: function () { sinVozDicho = false; },
    callar: function () { if (window.speechSynthesis) speechSynthesis.cancel(); },
    hablando: function () {
      return !!window.speechSynthesis && (speechSynthesis.speaking || speechSynthesis.pending);
    },
    cambiarPantallaCompleta: function () {
      if (document.fullscreenElement) document.exitFullscreen();
      else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(function () {});
    },
    apagarNota: function () {
      clearTimeout(nota);
      nota = setTimeout(function () { document.getElementById("nota").hidden = true; }, 1500);
    },
    listo: function () {
      escuchar();
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
      requestAnimationFrame(function () { document.documentElement.dataset.garrofo = "listo"; });
    },
  };
})();

// For the tests and the curious: where the game stands.
var garrofo = { estado: function () { return Module.estado(); } };
