# make play     installs what the game needs, builds the game alone and starts it
# make test     installs the rest too, builds everything and runs the whole test suite
# make package  builds the Debian package into build-paquete/ and checks it with lintian
# make          builds everything into build/
BUILD := build
JOBS  := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all play test package clean bench

all:
	@tools/instalar-dependencias todo
	@cmake -S . -B $(BUILD) -DGARROFO_PRUEBAS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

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
	rm -rf $(BUILD) build-paquete build-bench

# Measures the game in release mode beside a bare Qt window on its own X server (build-bench/).
bench:
	@tools/instalar-dependencias todo
	@bench/medir
