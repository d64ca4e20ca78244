# make play     installs what the game needs, builds the game alone and starts it
# make test     installs the rest too, builds everything and runs the whole test suite
# make web      builds the game for a web browser into build-web/, a folder any web server can serve
# make web-play builds it and serves it on this machine, printing the address
# make package  builds the Debian package into build-paquete/ and checks it with lintian
# make          builds everything into build/
BUILD := build
JOBS  := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all play test package clean bench web web-play

all: web
	@tools/instalar-dependencias todo
	@cmake -S . -B $(BUILD) -DGARROFO_PRUEBAS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# Debian's emscripten runs its tools with the machine's Node.js, which must find Debian's modules.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs
web:
	@tools/instalar-dependencias web
	@$(EMSCRIPTEN_ENV) emcmake cmake -S . -B build-wasm -DGARROFO_PRUEBAS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build build-wasm -j $(JOBS)

web-play: web
	tools/servir-web build-web

# The tests stay out of this build: the game alone is a few dozen files.
play:
	@tools/instalar-dependencias juego
	@cmake -S . -B $(BUILD) -DGARROFO_PRUEBAS=OFF >/dev/null
	cmake --build $(BUILD) --target garrofo3 -j $(JOBS)
	$(BUILD)/garrofo3

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package:
	@tools/instalar-dependencias todo
	tools/empaquetar build-paquete

clean:
	rm -rf $(BUILD) build-paquete build-bench build-wasm build-web

# Measures the game in release mode beside a bare Qt window on its own X server (build-bench/),
# then the browser's page in headless Chromium beside an empty page.
bench: web
	@tools/instalar-dependencias todo
	@cmake -S . -B $(BUILD) -DGARROFO_PRUEBAS=ON >/dev/null
	@cmake --build $(BUILD) --target recorrido_en_json -j $(JOBS) >/dev/null
	@r=0; bench/medir || r=1; BANCO_RECORRIDO=$(BUILD)/tests/web/recorrido_en_json bench/web/medir || r=1; exit $$r
